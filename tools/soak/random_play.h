#pragma once

// A player who presses anything: taps on what takes a tap (and now and then anywhere), drags, the back key,
// pausing, clock jumps both ways, scene changes and restarts, all drawn from one seed so that a failure repeats.
// After every input it checks what must always hold; every so often it finds its way back to the home screen.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "platform/log.h"

namespace zirra::soak {

struct RandomPlayOptions {
    uint64_t seed = 1;
    long inputs = 1000;
    std::filesystem::path dataDir;  // empty: a fresh folder of its own, removed afterwards
    // Inputs between two walks back to the home screen.
    int homeEvery = 250;
    bool verbose = false;
    // Restarts of the game among the inputs (off where a caller measures time across the run).
    bool restarts = true;
    // Errors that the caller expects (a file it damaged, a disk it filled); any other logged error is a failure.
    std::function<bool(const std::string&)> tolerated;
    // Each time the game starts, with its world, before its first frame.
    std::function<void(World& world)> onStart;
    // The scene the game starts in; empty for the game's own first scene.
    std::string scene;
    // The time the game starts at, ISO, UTC.
    std::string now = "2027-03-17T10:00:00";
};

class RandomPlay {
public:
    explicit RandomPlay(RandomPlayOptions options);
    ~RandomPlay();

    // Plays `inputs` inputs; false, with `failure` saying what and at which input, when something broke.
    bool Run();
    // Starts the game and checks it; `Play` then goes on from there.
    bool Begin();
    // Plays `inputs` more inputs; each returns false on a failure as `Run` does.
    bool Play(long inputs);
    // Quits the game as a player would, and checks how it went.
    bool Quit();
    const std::string& failure() const { return failure_; }
    World* world() const { return world_; }
    drive::Driver& driver() { return *driver_; }
    long inputsDone() const { return done_; }
    // Inputs played by every play of this process so far; safe to read on any thread.
    static long InputsPlayed() { return played_.load(); }

private:
    void Start();
    bool Step();
    bool Check(const std::string& what);
    bool WalkHome();
    nlohmann::json Do(const std::string& line);
    std::vector<nlohmann::json> Tappable();

    RandomPlayOptions options_;
    bool ownFolder_ = false;
    std::mt19937_64 random_;
    LogCapture log_;
    World* world_ = nullptr;
    std::unique_ptr<drive::Driver> driver_;
    std::atomic<long> done_ = 0;
    static inline std::atomic<long> played_ = 0;
    std::string last_;  // the last input, for the report
    std::string failure_;
};

}  // namespace zirra::soak
