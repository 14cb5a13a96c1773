#pragma once

// Counts down on the frame loop, in scaled seconds, and raises `onTimeUp` once when the time left reaches zero.

#include <functional>

#include "engine/component.h"

namespace zirra::wordsearch {

class CountdownTimer final : public Component {
public:
    double startTime = 0;  // seconds a restart counts down from
    double gameTime = 0;   // seconds left
    std::function<void()> onTimeUp;

    bool counting() const { return counting_; }
    void RestartTimer() {
        gameTime = startTime;
        counting_ = true;
    }
    void StartTimer() { counting_ = gameTime > 0; }
    void StopTimer() {
        counting_ = false;
        if (gameTime < 0) gameTime = 0;
    }
    void AddTime(double seconds) { gameTime += seconds; }

protected:
    void Update() override;

private:
    bool counting_ = false;
};

}  // namespace zirra::wordsearch
