#include <unistd.h>

#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "modes.h"

namespace zirra::soak {

namespace fs = std::filesystem;

std::map<std::string, std::string> SavedFiles(const fs::path& dataDir) {
    std::map<std::string, std::string> out;
    std::error_code error;
    for (const fs::path& folder : {dataDir, dataDir / "files" / "SaveFiles"}) {
        for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
             it.increment(error)) {
            if (!it->is_regular_file() || it->path().extension() != ".json") continue;
            std::ifstream in(it->path(), std::ios::binary);
            std::stringstream bytes;
            bytes << in.rdbuf();
            out[fs::relative(it->path(), dataDir).string()] = bytes.str();
        }
    }
    return out;
}

long SavedCoins(const fs::path& dataDir) {
    std::ifstream in(dataDir / "files" / "SaveFiles" / "currency.json");
    const auto json = nlohmann::json::parse(in, nullptr, false);
    if (!json.is_object() || !json.contains("amounts") || !json["amounts"].is_object()) return -1;
    const auto& coins = json["amounts"]["coins"];
    return coins.is_number_integer() ? coins.get<long>() : -1;
}

fs::path FreshFolder(const std::string& name, uint64_t seed) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("zirra-soak-{}-{}-{}", name, ::getpid(), seed);
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace zirra::soak
