/*
 * Takes the frame's time off a running countdown and, at zero, stops it before calling onTimeUp.
 */
#include "wordsearch/countdown_timer.h"

#include "engine/time.h"

namespace zirra::wordsearch {

void CountdownTimer::Update() {
    if (!counting_) return;
    gameTime -= time().deltaTime;
    if (gameTime > 0) return;
    gameTime = 0;
    // Cleared before the callback, so a callback that adds time and starts the clock again is not
    // undone afterwards.
    counting_ = false;
    if (onTimeUp) onTimeUp();
}

}  // namespace zirra::wordsearch
