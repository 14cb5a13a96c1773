/*
 * Drives an image's alpha from one timer that restarts after passing 1; enabling the component
 * starts the blinking afresh.
 */
#include "home/effects/blink_animation.h"

#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/world.h"

namespace zirra::home {

void BlinkAnimation::ResetBlink() {
    time = 0;
    countBlink = 0;
}

void BlinkAnimation::CountBlink() {
    if (maxCountBlink > 0) ++countBlink;
}

void BlinkAnimation::Update() {
    if (maxCountBlink != 0 && countBlink >= maxCountBlink) return;
    // The alpha is 0.8 at time 0.2, 0.5 at 0.5 and 0.7 at 0.7.
    if (Image* image = BlinkImage.get()) image->SetColor(colors::White.WithAlpha(time < 0.5f ? 1 - time : time));
    if (time > 1) {
        time = 0;
        CountBlink();
    }
    // Added after drawing, so a fresh start shows full alpha first.
    time += Component::time().deltaTime * speedBlink;
    world().KeepAwake();
}

}  // namespace zirra::home
