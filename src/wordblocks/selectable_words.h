#pragma once

// Where the unfound words can be read on the board right now, and which of them the letter and tile hints go
// to. Hints only ever go to words the player can read at that moment.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "wordblocks/board_data.h"
#include "wordblocks/grid_rules.h"

namespace zirra::wordblocks {

// One place where an unfound word can be read now.
struct SelectableWord {
    std::string word;
    int startRow = 0;  // the lowest, leftmost cell of its span
    int startCol = 0;
    bool isVertical = false;  // read along a column
    bool isReversed = false;  // reads right to left, or top to bottom
    bool operator==(const SelectableWord&) const = default;
};

// For logs.
std::string ToString(const SelectableWord& word);

// Scans the board rows from 0 and columns from 0, searching rightward and then upward from each cell that
// starts or ends an unfound word; each search records the first word it completes, forward before reversed,
// and each word is recorded at most once. A one-letter word is recorded at the first cell holding its letter.
std::vector<SelectableWord> UpdateSelectableWords(const BoardData& board, const std::vector<std::string>& unfound);

// The cell of the word's letter `i`.
CellPos GetHintTileRowCol(const SelectableWord& word, int i);

// The hint's target: of the selectable words, in list order, the one whose next index (0 without an entry,
// else its entry + 1) is smallest and still within the word; recorded in `hints`. None when every word is
// fully hinted or none is selectable.
struct HintTarget {
    std::string word;
    int index = 0;
};
std::optional<HintTarget> SelectHint(const std::vector<SelectableWord>& words, std::map<std::string, int>& hints);

// The cells that tile hints mark: letters 0 to k of every selectable word with tile-hint index k.
std::vector<CellPos> TileHintCells(const std::vector<SelectableWord>& words, const std::map<std::string, int>& hints);

}  // namespace zirra::wordblocks
