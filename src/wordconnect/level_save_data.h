#pragma once

// The progress of one started level: the words found (level words and extra words), the letters revealed by
// hints, the board as the player has it and the extra words found. Its JSON form is the level's entry in the
// save block.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "wordconnect/level.h"

namespace zirra::wordconnect {

class LevelSaveData {
public:
    // What a grid cell holds besides a revealed letter.
    static constexpr char NoCell = '\0';
    static constexpr char Hidden = ' ';

    std::vector<std::string> foundWords;  // in the order found: level words as written, extra words as formed
    std::map<std::string, std::vector<bool>> hintIndicesUsed;  // level word -> one flag per letter
    std::vector<std::string> hintOrder;  // the words of `hintIndicesUsed` in level order, as they are written out
    std::vector<std::vector<char>> characterGrid;  // rows x columns of the level
    int extraWords = 0;

    LevelSaveData() = default;
    // A fresh record: nothing found, every letter cell hidden.
    explicit LevelSaveData(const LevelData& level);
    // A record read from its JSON form; missing keys read as empty.
    static LevelSaveData FromJson(const nlohmann::json& savedData);
    nlohmann::ordered_json ToJson() const;

    // Whether the record can be the progress of the level: its grid has the level's size, a cell exactly where a
    // word has a letter, and nothing there but a hidden cell or that letter; its hint flags are the level's words
    // with one flag per letter.
    bool Fits(const LevelData& level) const;

    bool IsFound(std::string_view word) const;
    // Adds the word to the found words when it is not among them yet.
    void AddFound(std::string_view word);
    // Whether the cell holds a letter not revealed yet; false off the grid.
    bool IsHidden(int row, int col) const;
    // No cell of the word is hidden.
    bool IsCompleteOnGrid(const WordData& word) const;
    // Writes the word's letters, or its letter `i`, into the grid.
    void WriteWord(const WordData& word);
    void WriteLetter(const WordData& word, int i);

private:
    // The grid's cell, or none off the grid.
    const char* At(int row, int col) const;
};

}  // namespace zirra::wordconnect
