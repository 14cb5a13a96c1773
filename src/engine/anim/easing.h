#pragma once

// The shapes of motion over time: each maps progress 0..1 to an eased 0..1 (back and elastic overshoot it).

namespace zirra {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
};

// `t` is clamped to 0..1; the result is 0 at 0 and 1 at 1.
float Eased(Ease ease, float t);

}  // namespace zirra
