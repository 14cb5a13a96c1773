#pragma once

// The soak tool's modes. Each returns the program's exit code: 0 when nothing broke, 1 with the seed (and round)
// that repeats a failure on stderr.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace zirra {
class World;
}

namespace zirra::soak {

struct Args {
    std::string mode;
    long inputs = 2000;  // random play: inputs in all
    long rounds = 20;    // kills, or damaged files
    uint64_t seed = 1;
    int jobs = 1;  // random play: runs side by side, seeds seed, seed + 1, ..., sharing the inputs
    bool verbose = false;
};

int RandomMode(const Args& args);
int KillMode(const Args& args);
int DamageMode(const Args& args);
int FullDiskMode(const Args& args);

// The save files and the preference store of a data folder, by path relative to it, with their bytes: the word
// games' files, the preference store and the idle game's eleven files.
std::map<std::string, std::string> SavedFiles(const std::filesystem::path& dataDir);
// Whether a name in the data folder's top level is one of the idle game's files: "files" and its area's file name.
bool IdleFile(const std::string& name);

// What a player has gathered that a save must keep: the word games' coins and keys and the idle wallet's gold and
// gems, as the running game holds them or as a data folder holds them; none where there is none (a scene without
// that currency, or no file yet).
struct Progress {
    static constexpr int kCount = 4;
    static constexpr const char* kNames[kCount] = {"coins", "keys", "gold", "gems"};
    std::array<std::optional<double>, kCount> amounts;
};
Progress SavedProgress(const std::filesystem::path& dataDir);
Progress HeldProgress(const World* world);
// How often the game saves what `Progress` field `i` counts, with a frame more for the save to land: the word games
// every five seconds, the idle game every ten.
double SaveInterval(int i);
// A fresh empty folder for a run, named for it.
std::filesystem::path FreshFolder(const std::string& name, uint64_t seed);

// Ends the run with `message()` and exit code 1 when no input has been played for a minute: a frame that never ends
// is a failure too, and the message names what repeats it. `message` runs on the watchdog's own thread, so it reads
// only what is safe there (atomics, what does not change while the watchdog lives).
class Watchdog {
public:
    explicit Watchdog(std::function<std::string()> message);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

// A fresh folder that is removed with everything in it when the run ends, however it ends, so that runs that fail
// (or damage files into huge ones) leave nothing behind in the temporary folder.
class ScratchFolder {
public:
    ScratchFolder(const std::string& name, uint64_t seed) : path_(FreshFolder(name, seed)) {}
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    operator const std::filesystem::path&() const { return path_; }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace zirra::soak
