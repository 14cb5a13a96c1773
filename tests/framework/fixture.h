/*
 * Gives each test its own world on a manual clock with a fixed random seed, so runs repeat and
 * time moves as Frames steps it. Clock, storage and log belong to the fixture, not the world, so a
 * test can swap in another NewWorld and still find what the former one saved.
 */
#pragma once

// A world with a memory save storage and a captured log, stepped frame by frame.

#include <gtest/gtest.h>

#include "engine/world.h"
#include "framework/save/memory_save_storage.h"
#include "platform/log.h"

namespace zirra {

struct FrameworkFixture : ::testing::Test {
    LogCapture log;
    ManualClock clock{WallTime{std::chrono::hours{24 * 365 * 50}}};
    Random random{1};
    MemorySaveStorage storage;
    std::unique_ptr<World> world = NewWorld();

    std::unique_ptr<World> NewWorld() {
        auto w = std::make_unique<World>(clock, random);
        w->services().Provide<SaveStorage>(&storage);
        return w;
    }
    void Frames(int n, double seconds = 1 / 60.0) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frame, by the same step the frame is given.
            clock.Advance(std::chrono::duration<double>(seconds));
            world->Frame(seconds);
        }
    }
    std::vector<std::string> Texts(LogLevel least = LogLevel::Warning) {
        std::vector<std::string> texts;
        for (auto& e : log.Take(least)) texts.push_back(e.text);
        return texts;
    }
};

}  // namespace zirra
