#pragma once

// Plays the game as a player would, on a simulated clock at 60 frames a second, as fast as the machine goes.
// Every input goes through the same queue as the window's; nothing reaches into the scenes.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/world.h"

#include "script.h"

namespace zirra::drive {

struct DriveOptions {
    std::filesystem::path dataDir;
    std::string now;  // ISO date and time, UTC; empty for the present
    uint64_t seed = 1;
    int width = 540, height = 960;
    std::string scene;  // empty: start as the game does
    // Scenes of a test's own, registered beside the game's before it boots.
    std::function<void(World&)> moreScenes;
    // Told after every frame what its update, layout and batching took, in milliseconds of this thread's time,
    // and how many draw calls it made. Only a run that asks for it batches every frame.
    std::function<void(double ms, size_t drawCalls)> onFrame;
};

class Driver {
public:
    explicit Driver(const DriveOptions& options);
    ~Driver();

    // Carries out one command; fills `answer` with what it adds beyond "ok" and "log".
    // Returns false with `error` set when the command cannot be carried out.
    bool Run(const Command& command, nlohmann::json& answer, std::string& error);
    // As closing the window: pause, then quit.
    void Quit();
    bool quit() const;

private:
    struct State;
    static void View(State& s, nlohmann::json& answer);
    static bool Shot(State& s, const std::string& file, std::string& error);
    std::unique_ptr<State> state_;
};

// Reads "2027-03-17T10:00:00" as UTC; false when it is not such a text.
bool ParseUtc(const std::string& text, std::chrono::system_clock::time_point& out);

}  // namespace zirra::drive
