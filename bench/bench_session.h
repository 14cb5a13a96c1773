#pragma once

// The whole game over a fresh data folder and a simulated clock, without a window, for the benchmarks of a real
// scene: a frame of it is update, layout and the batching of its draw list, at 60 frames a second. A session is
// driven by hand; a played game goes through the test tool's driver, as a player's taps and drags would.

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "engine/clock.h"
#include "framework/work/worker.h"
#include "platform/draw_list.h"
#include "scenes/session.h"

namespace zirra::bench {

// A fresh data folder for one benchmark's game: `name` tells the benchmarks apart, the process id the runs.
inline std::filesystem::path FreshDataFolder(const std::string& name) {
    auto data = std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    return data;
}

// Removes a game's data folder once its session is gone; a background job may still be writing into it.
inline void RemoveDataFolder(const std::filesystem::path& data) {
    while (Worker::RunningCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::filesystem::remove_all(data);
}

struct BenchSession {
    ManualClock clock;
    std::filesystem::path data;
    std::unique_ptr<Session> session;
    DrawList list;

    // `name` tells the data folders of the benchmarks apart; the session is made but not booted.
    BenchSession(const std::string& name, WallTime start) : clock(start), data(FreshDataFolder(name)) {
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
        RemoveDataFolder(data);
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

// The game played through the test tool's driver over a fresh data folder, on 17 March 2027 at ten. Every frame's
// work (update, layout and batching, in milliseconds of this thread's time) is kept while `measuring`.
struct PlayedGame {
    std::filesystem::path data;
    std::vector<double> frameMs;
    size_t mostDrawCalls = 0;
    bool measuring = false;
    std::unique_ptr<drive::Driver> driver;

    // `name` tells the data folders apart; `scene` is empty to start as the game does.
    explicit PlayedGame(const std::string& name, const std::string& scene = {}) : data(FreshDataFolder(name)) {
        drive::DriveOptions options;
        options.dataDir = data;
        options.now = "2027-03-17T10:00:00";
        options.scene = scene;
        options.onFrame = [this](double ms, size_t drawCalls) {
            if (!measuring) return;
            frameMs.push_back(ms);
            mostDrawCalls = std::max(mostDrawCalls, drawCalls);
        };
        driver = std::make_unique<drive::Driver>(options);
    }
    ~PlayedGame() {
        driver.reset();
        RemoveDataFolder(data);
    }
    PlayedGame(const PlayedGame&) = delete;
    PlayedGame& operator=(const PlayedGame&) = delete;

    // One driver command; false when it could not be carried out.
    bool Do(const std::string& line, nlohmann::json& answer) {
        std::string error;
        const auto command = drive::ParseCommand(line);
        return command && driver->Run(*command, answer, error);
    }
    bool Do(const std::string& line) {
        nlohmann::json answer;
        return Do(line, answer);
    }
    nlohmann::json View() {
        nlohmann::json view;
        Do("view", view);
        return view;
    }
    // The node at `path` in window pixels (left, top, width, height), if it shows.
    std::optional<std::array<int, 4>> Rect(const std::string& path) {
        const nlohmann::json view = View();
        for (const auto& node : view["nodes"])
            if (node["path"] == path) return node["rect"].get<std::array<int, 4>>();
        return std::nullopt;
    }
    // A tap on the middle of the node at `path`; false when it does not show.
    bool Press(const std::string& path) {
        const auto r = Rect(path);
        return r && Do(fmt::format("tap {} {}", (*r)[0] + (*r)[2] / 2, (*r)[1] + (*r)[3] / 2));
    }
};

}  // namespace zirra::bench
