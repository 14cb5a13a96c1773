#pragma once

// The whole game over a fresh data folder and a simulated clock, without a window, for the benchmarks of a real
// scene: a frame of it is update, layout and the batching of its draw list, at 60 frames a second.

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "engine/clock.h"
#include "framework/work/worker.h"
#include "platform/draw_list.h"
#include "scenes/session.h"

namespace zirra::bench {

struct BenchSession {
    ManualClock clock;
    std::filesystem::path data;
    std::unique_ptr<Session> session;
    DrawList list;

    // `name` tells the data folders of the benchmarks apart; the session is made but not booted.
    BenchSession(const std::string& name, WallTime start)
        : clock(start), data(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(data);
        // As the program makes it before a session starts.
        std::filesystem::create_directories(data / "files");
        SessionSetup setup;
        setup.clock = &clock;
        setup.dataDir = data;
        setup.contentDir = FindContent();
        session = std::make_unique<Session>(std::move(setup));
    }
    ~BenchSession() {
        session.reset();
        // A background job may still be writing into the folder.
        while (Worker::RunningCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::filesystem::remove_all(data);
    }
    BenchSession(const BenchSession&) = delete;
    BenchSession& operator=(const BenchSession&) = delete;

    void Frame() {
        clock.Advance(std::chrono::duration<double>(1 / 60.0));
        session->Frame(1 / 60.0);
        session->Draw(list);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
};

}  // namespace zirra::bench
