#pragma once

// The difficulty rows of random boards and the letters that fill their empty cells, as the content ships them.

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "wordsearch/board.h"

namespace zirra::wordsearch {

// The rows a player picks for a theme's random board, from easy to expert; the board takes the row's most words.
inline constexpr std::array<int, 4> kThemeDifficultyRows = {1, 2, 5, 11};

struct Difficulties {
    std::vector<DifficultyInfo> rows;
    std::string characters;  // the filler letters; empty when the file names none
};

// "difficulties.json" of `folder`: {"difficulties": [{"boardRowSize", "boardColumnSize", "maxWords",
// "maxWordLength"}, ...], "characters": "ABC..."}. A row with a size, a count or a length below 1, a board over 20
// cells a side, or a filler that is not upper-case A to Z, is logged with the file and the row, and the whole file
// is refused: nothing is loaded.
Difficulties LoadDifficulties(const std::filesystem::path& folder);

}  // namespace zirra::wordsearch
