#pragma once

// The soak tool's modes. Each returns the program's exit code: 0 when nothing broke, 1 with the seed (and round)
// that repeats a failure on stderr.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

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

// The save files and the preference store of a data folder, by path relative to it, with their bytes.
std::map<std::string, std::string> SavedFiles(const std::filesystem::path& dataDir);
// The coins a data folder's currency file holds; -1 when it holds none.
long SavedCoins(const std::filesystem::path& dataDir);
// A fresh empty folder for a run, named for it.
std::filesystem::path FreshFolder(const std::string& name, uint64_t seed);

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
