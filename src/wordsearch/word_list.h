#pragma once

// The words of the active board beside the grid, each marked once found. Every item of a level shares one
// background colour from a table of 24, picked by the level and the play mode so that consecutive levels differ.
// The rows are laid out by `WordListRows`: a row ends after the item that makes it reach the average row width.

#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "wordsearch/board.h"

namespace zirra::wordsearch {

// The colour key of the level: the sum's remainder by 24; a negative sum gives key 0.
int WordListColorKey(int activeLevelIndex, int gameMode, int levelChallenge, int dayOfMonth);
Color WordListColor(int key);

struct WordListLayout {
    float width = 0;                         // without padding
    std::vector<std::pair<int, int>> cells;  // column and row of each item
};
// The widest row and where each item stands, for items of the given widths, a gap in canvas units and the rows
// to aim for.
WordListLayout WordListRows(const std::vector<float>& widths, float spacing, int rows);

class WordList final : public Component {
public:
    struct Item {
        std::string word;  // as the board holds it
        bool found = false;
        Color background;
    };

    // Read when a board is set up.
    int colorKey = 0;

    void Initialize() { items_.clear(); }
    void Setup(const Board& board);
    void Clear() { items_.clear(); }
    void SetWordFound(const std::string& word);
    const std::vector<Item>& items() const { return items_; }

private:
    std::vector<Item> items_;
};

}  // namespace zirra::wordsearch
