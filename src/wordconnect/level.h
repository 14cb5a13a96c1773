#pragma once

// A word-connect level: the letters on the wheel and the words of its crossword, each with its start cell, its
// direction and the letters that carry coins. It is made from its file's text at start and parsed on first use;
// a file that is empty, is not a level or whose words leave the board or disagree where they cross is refused,
// logged once, and leaves the level empty and unplayable.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace zirra::wordconnect {

struct WordData {
    std::string Word;                // one letter per board cell
    bool AwardCoins = false;         // kept from the file; no rule acts on it
    bool IsVerticalOnBoard = false;  // true: runs down from its start cell; false: runs to the right
    int BoardRowStartIndex = 0;      // row 0 is the top row
    int BoardColStartIndex = 0;      // column 0 is the left column
    int BoardRowEndIndex = 0;
    int BoardColEndIndex = 0;
    std::vector<int> CoinIndices;  // letter positions whose cells carry a coin

    int Length() const { return int(Word.size()); }
    // The cell of letter `i`.
    int RowOf(int i) const { return BoardRowStartIndex + (IsVerticalOnBoard ? i : 0); }
    int ColOf(int i) const { return BoardColStartIndex + (IsVerticalOnBoard ? 0 : i); }
    bool Contains(int row, int col) const {
        return BoardRowStartIndex <= row && row <= BoardRowEndIndex && BoardColStartIndex <= col &&
               col <= BoardColEndIndex;
    }
};

class LevelData {
public:
    // `source` names the file in log lines.
    explicit LevelData(std::string levelFileContents, std::string source = {});

    // Parses the stored text, once whatever the outcome.
    void ParseLevelFile() const;
    bool IsLoaded() const { return isLoaded_; }
    // Parsed and not refused: only such a level can be started.
    bool IsPlayable() const;

    const std::string& Id() const;
    const std::string& Letters() const;
    // In level order: shorter words first, then alphabetical.
    const std::vector<WordData>& Words() const;
    int BoardRows() const;
    int BoardCols() const;
    const std::string& Source() const { return source_; }

    // The first word, in level order, equal to `word` ignoring case; none when no word matches.
    const WordData* GetLevelWordData(std::string_view word) const;
    // The first word of the direction whose cells hold (row, col); none otherwise.
    const WordData* GetLevelWordData(bool isVertical, int row, int col) const;
    // The first word of either direction whose cells hold (row, col), and the letter's position in it.
    const WordData* GetLevelWordData(int row, int col, int& letterIndex) const;

    // Where the level stands in the game; set when the levels are built, never parsed.
    int PackIndex = 0;
    int CategoryIndex = 0;
    int LevelIndex = 0;
    int GameLevelNumber = 0;      // 1-based over the whole game
    int PackLevelNumber = 0;      // 1-based within the pack
    int CategoryLevelNumber = 0;  // LevelIndex + 1

private:
    std::string levelFileContents_;
    std::string source_;
    mutable bool isLoaded_ = false;
    mutable bool playable_ = false;
    mutable std::string id_;
    mutable std::string letters_;
    mutable std::vector<WordData> words_;
    mutable int boardRows_ = 0;
    mutable int boardCols_ = 0;
};

// A level file of the content table; `text` is empty when the file could not be read.
struct LevelFile {
    std::string name;
    std::string text;
};

struct CategoryInfo {
    std::string displayName;
    int coinsAwarded = 0;               // paid, times the coin multiplier, when the last level is first completed
    std::vector<LevelFile> levelFiles;  // in play order
    std::vector<std::shared_ptr<LevelData>> LevelDatas;  // one per level file, built at start
};

struct PackInfo {
    std::string packName;
    Color color;                                               // white when made
    std::string background;                                    // art file of the picture behind its levels
    std::vector<std::shared_ptr<CategoryInfo>> categoryInfos;  // in play order
};

using PackList = std::vector<std::shared_ptr<PackInfo>>;

class LevelSaveData;

// The level being played, with what it belongs to and its progress.
struct ActiveLevel {
    std::shared_ptr<PackInfo> packInfo;
    std::shared_ptr<CategoryInfo> categoryInfo;
    std::shared_ptr<LevelData> levelData;
    std::shared_ptr<LevelSaveData> levelSaveData;
};

// Lower case of ASCII letters; other bytes stay.
std::string ToLower(std::string_view text);

}  // namespace zirra::wordconnect
