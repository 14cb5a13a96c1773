#pragma once

// The two folders the game works in, handed to the world as services: where what must last is kept, and where
// the game's own content (word lists, levels, tables, art) is read from.

#include <filesystem>
#include <string>

namespace zirra {

// The persistent data folder. Its path has no trailing separator, as stored file paths built from it expect.
struct DataFolder {
    std::string path;
};

// Read only.
struct ContentFolder {
    std::filesystem::path path;
};

}  // namespace zirra
