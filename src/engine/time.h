#pragma once

// The frame loop's clocks. Scaled time stands still while `timeScale` is 0; unscaled time never does.

#include <cstdint>

namespace zirra {

struct Time {
    double time = 0;              // scaled seconds since the world began
    double unscaledTime = 0;      // seconds since the world began
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;  // seconds of this frame
    float timeScale = 1;
    float maximumDeltaTime = 1.f / 3;  // a longer frame (a stall, a minimised window) counts as this long
    int targetFrameRate = 60;
    // Frames wait for the screen's refresh when 1 or more; 0 draws as soon as a frame is ready.
    int vSyncCount = 1;
    uint64_t frameCount = 0;
};

}  // namespace zirra
