#pragma once

// The word-connect content table: the packs in play order, each with its name, colour, background and
// categories, and each category with its name, prize and range of level files.

#include <filesystem>

#include "wordconnect/level.h"

namespace zirra::wordconnect {

// Reads `folder`/packs.json and the level files it names from `folder`/levels/NNN.json, and builds the level
// objects. A table that cannot be read gives no packs, with the reason logged; a level file that cannot be read
// keeps its place and cannot be played.
PackList ReadPackTable(const std::filesystem::path& folder);

// The table's JSON text read into packs, level files left to the caller. Nothing is made and the reason is given
// when the text is not a table.
bool ParsePackTable(std::string_view text, PackList& packs, std::string* error = nullptr);

// The name of a level's file by its game number: 1 is "001.json".
std::string LevelFileName(int gameLevelNumber);

}  // namespace zirra::wordconnect
