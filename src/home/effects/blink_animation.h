#pragma once

// Makes an image blink: its alpha falls from 1 to 0.5 and rises back once per 1 / `speedBlink` seconds, in white,
// for ever or for `maxCountBlink` blinks.

#include "engine/component.h"

namespace zirra {
class Image;
}

namespace zirra::home {

class BlinkAnimation final : public Component {
public:
    Ref<Image> BlinkImage;
    // 0 blinks for ever.
    int maxCountBlink = 0;
    float speedBlink = 1;
    float time = 0;
    int countBlink = 0;

    void ResetBlink();
    void CountBlink();

protected:
    void OnEnable() override { ResetBlink(); }
    void Update() override;
};

}  // namespace zirra::home
