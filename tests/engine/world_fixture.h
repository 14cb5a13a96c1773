#pragma once

// A world on a clock that moves only when the test moves it, drawing from a fixed seed, stepped a frame at a time.

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/world.h"

namespace zirra::testing {

struct WorldFixture : ::testing::Test {
    static constexpr double kFrame = 1 / 60.0;

    ManualClock clock{WallTime{}};
    Random random;
    World world{clock, random};

    explicit WorldFixture(uint64_t seed = 1) : random(seed) {}
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(kFrame);
    }
};

}  // namespace zirra::testing
