/*
 * Stateless helpers that treat each axis on its own; the spring's velocity lives with the caller.
 */
#include "engine/ui/controls/scroll_math.h"

#include <algorithm>
#include <cmath>

namespace zirra {

Vec2 OverscrollOffset(const Rect& view, const Rect& content, Vec2 delta, bool horizontal, bool vertical) {
    constexpr float kSlack = 0.001f;  // canvas units: rounding, not straying
    Vec2 offset{0, 0};
    const bool axes[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        const float min = content.min()[axis] + delta[axis], max = content.max()[axis] + delta[axis];
        // With a view from 0 to 100, content moved to 10..210 gives minOffset -10 and must go back
        // by 10; moved to -110..90 it gives maxOffset 10.
        const float minOffset = view.min()[axis] - min, maxOffset = view.max()[axis] - max;
        if (minOffset < -kSlack)
            offset[axis] = minOffset;
        else if (maxOffset > kSlack)
            offset[axis] = maxOffset;
    }
    return offset;
}

Rect FitContentBounds(const Rect& view, Rect content, Vec2 pivot) {
    // Content 60 wide in a view of 100 with pivot 0.5 moves its left edge 20 outwards and becomes
    // 100 wide.
    if (content.width < view.width) {
        content.x -= (view.width - content.width) * pivot.x;
        content.width = view.width;
    }
    if (content.height < view.height) {
        content.y -= (view.height - content.height) * pivot.y;
        content.height = view.height;
    }
    return content;
}

float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // A pull of 100 in a view of 1000 shows as (1 - 1 / 1.055) * 1000, about 52.
    const float shown = (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return std::copysign(shown, overStretch);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    smoothTime = std::max(1e-4f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays between 0 and 1 for any positive x, so a long frame cannot
    // make the spring blow up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace zirra
