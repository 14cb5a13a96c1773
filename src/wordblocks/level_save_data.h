#pragma once

// The progress of one word-blocks level, shared while it is played by the manager, the controller and the grid,
// each writing into it directly so that a save at any moment holds the level as the player sees it; and the
// description of one hint kind.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "wordblocks/board_data.h"

namespace zirra::wordblocks {

struct HintInfo {
    std::string id;  // the game acts on "shuffle", "letter" and "tile"
    int startAmount = 0;
    int cost = 0;  // coins per use once the stock is empty
};

struct LevelSaveData {
    std::vector<std::string> wordsInLevel;  // the level's words when the record was made, in level order
    std::set<std::string> foundLevelWords;
    std::set<std::string> foundExtraWords;
    std::map<std::string, int> letterHints;  // word -> last letter index revealed
    std::map<std::string, int> tileHints;    // word -> last letter index marked
    std::optional<BoardData> boardData;      // none before the first board and after completion

    // The level words not found yet, in level order.
    std::vector<std::string> UnfoundWords() const;
    bool AllWordsFound() const { return UnfoundWords().empty(); }
    // Whether the board can carry on the level: well formed, and its tiles are exactly the letters of the words
    // not found yet. A board that fails this could not be cleared.
    bool BoardFits() const;
    // Back to the start of the level; the extra words found stay, so that they are not paid again.
    void Restart();
};

}  // namespace zirra::wordblocks
