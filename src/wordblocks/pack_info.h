#pragma once

// The word-blocks packs: ordered groups of level files, numbered 1, 2, ... across the packs in list order.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "wordblocks/level_data.h"

namespace zirra::wordblocks {

struct LevelFile {
    std::string name;  // without extension
    std::string text;
};

struct PackInfo {
    std::string displayName;
    std::string color;                  // a palette colour, "#RRGGBB"
    std::vector<LevelFile> levelFiles;  // in play order
    // Set by `NumberLevels`.
    int FromLevelNumber = 0;
    int ToLevelNumber = -1;
    std::vector<std::shared_ptr<const LevelData>> LevelDatas;

    int NumLevelsInPack() const { return ToLevelNumber - FromLevelNumber + 1; }
};

// Gives every pack its level numbers and one level per file; a pack without files covers no number.
void NumberLevels(std::vector<PackInfo>& packs);

// The pack holding the level number and the level's index in it; false, both 0, beyond the last level.
bool GetPackAndLevel(const std::vector<PackInfo>& packs, int levelNumber, int& packIndex, int& levelIndex);

// The packs of the content folder: "packs.json" names each pack's range of level numbers and "levels/NNN.txt"
// holds each level. Bad content is logged with its file and key; a rejected table gives no packs, and a level
// file that cannot be read gives a level without words.
std::vector<PackInfo> LoadPacks(const std::filesystem::path& folder);

}  // namespace zirra::wordblocks
