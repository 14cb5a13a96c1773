/*
 * Holds the progress on one level (found words, hint flags per word, extra words and the state of
 * each cell) and moves it to and from JSON. A record made from a level starts with its word cells
 * hidden; WriteWord and WriteLetter then put letters into them. A record read by FromJson is not
 * yet matched to a level, and Fits tells whether it belongs to a given one. The order of the hint
 * words is kept in a list beside the map, so that ToJson can write them in that order.
 */
#include "wordconnect/level_save_data.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace zirra::wordconnect {

LevelSaveData::LevelSaveData(const LevelData& level) {
    for (const WordData& word : level.Words()) {
        // The test has to precede the next line, which inserts the key; the other way round no
        // word would reach the order list. A word that occurs twice shares one set of flags.
        if (!hintIndicesUsed.contains(word.Word)) hintOrder.push_back(word.Word);
        hintIndicesUsed[word.Word].assign(word.Word.size(), false);
    }
    characterGrid.assign(size_t(std::max(0, level.BoardRows())),
                         std::vector<char>(size_t(std::max(0, level.BoardCols())), NoCell));
    // Every cell starts as NoCell and those under a word become Hidden. The indexes are not
    // checked here: parsing has already refused words that leave the board.
    for (const WordData& word : level.Words())
        for (int i = 0; i < word.Length(); ++i) characterGrid[size_t(word.RowOf(i))][size_t(word.ColOf(i))] = Hidden;
}

namespace {

const nlohmann::json& ArrayOf(const nlohmann::json& json, const char* key) {
    // The fallback is static because a reference to it is returned, and callers loop over it after
    // this function has ended.
    static const nlohmann::json empty = nlohmann::json::array();
    if (!json.is_object()) return empty;
    auto it = json.find(key);
    return it != json.end() && it->is_array() ? *it : empty;
}

}  // namespace

LevelSaveData LevelSaveData::FromJson(const nlohmann::json& savedData) {
    // Unusable input never stops the reading; bad entries are left out or replaced, and an input
    // that is not an object gives an empty record.
    LevelSaveData record;
    for (const auto& word : ArrayOf(savedData, "found_words"))
        if (word.is_string()) record.foundWords.push_back(word.get<std::string>());
    for (const auto& entry : ArrayOf(savedData, "hint_indices")) {
        if (!entry.is_object() || !entry.contains("key") || !entry["key"].is_string()) continue;
        const std::string word = entry["key"].get<std::string>();
        // If a key is repeated, the word keeps its first place in the order while the later flags
        // replace the earlier ones.
        if (!record.hintIndicesUsed.contains(word)) record.hintOrder.push_back(word);
        auto& flags = record.hintIndicesUsed[word];
        flags.clear();
        // Anything but a boolean counts as false instead of being skipped, so the number of flags,
        // which Fits compares, stays the same.
        for (const auto& flag : ArrayOf(entry, "value")) flags.push_back(flag.is_boolean() && flag.get<bool>());
    }
    for (const auto& row : ArrayOf(savedData, "character_grid")) {
        auto& line = record.characterGrid.emplace_back();
        // The empty line stays in the grid, so the rows after it keep their row numbers.
        if (!row.is_array()) continue;
        // A code outside one byte cannot be a letter of ours; it reads as a cell no level has, so the record
        // does not fit.
        for (const auto& code : row) {
            int value = code.is_number_integer() ? code.get<int>() : -1;
            line.push_back(value >= 0 && value < 128 ? char(value) : char(0x7F));
        }
    }
    if (savedData.is_object())
        if (auto it = savedData.find("extra_words"); it != savedData.end() && it->is_number_integer())
            record.extraWords = it->get<int>();
    return record;
}

nlohmann::ordered_json LevelSaveData::ToJson() const {
    nlohmann::ordered_json json;
    json["found_words"] = foundWords;
    auto hints = nlohmann::ordered_json::array();
    auto write = [&](const std::string& word, const std::vector<bool>& flags) {
        nlohmann::ordered_json entry;
        entry["key"] = word;
        entry["value"] = flags;
        hints.push_back(std::move(entry));
    };
    for (const std::string& word : hintOrder)
        if (auto it = hintIndicesUsed.find(word); it != hintIndicesUsed.end()) write(word, it->second);
    // Words set by hand without a place in the order follow, so that none is lost.
    for (const auto& [word, flags] : hintIndicesUsed)
        if (std::find(hintOrder.begin(), hintOrder.end(), word) == hintOrder.end()) write(word, flags);
    json["hint_indices"] = std::move(hints);
    auto grid = nlohmann::ordered_json::array();
    for (const auto& row : characterGrid) {
        auto line = nlohmann::ordered_json::array();
        // Where char is signed, a byte above 127 would come out negative without the cast.
        for (char c : row) line.push_back(int(static_cast<unsigned char>(c)));
        grid.push_back(std::move(line));
    }
    json["character_grid"] = std::move(grid);
    json["extra_words"] = extraWords;
    return json;
}

bool LevelSaveData::Fits(const LevelData& level) const {
    if (!level.IsPlayable() || extraWords < 0) return false;
    // A solved copy of the level serves as the pattern: its keys, flag counts and grid size must
    // match, and its letters are the only ones a saved cell may show.
    LevelSaveData solved(level);
    for (const WordData& word : level.Words()) solved.WriteWord(word);
    // Equal sizes, together with each expected word being found below, mean that there are no
    // surplus words either.
    if (hintIndicesUsed.size() != solved.hintIndicesUsed.size()) return false;
    for (const auto& [word, flags] : solved.hintIndicesUsed) {
        auto it = hintIndicesUsed.find(word);
        if (it == hintIndicesUsed.end() || it->second.size() != flags.size()) return false;
    }
    if (characterGrid.size() != solved.characterGrid.size()) return false;
    for (size_t r = 0; r < characterGrid.size(); ++r) {
        if (characterGrid[r].size() != solved.characterGrid[r].size()) return false;
        for (size_t c = 0; c < characterGrid[r].size(); ++c) {
            char saved = characterGrid[r][c], letter = solved.characterGrid[r][c];
            // Where the solution has A, a saved A or Hidden passes and B does not; where it has no
            // cell, only NoCell passes.
            if (saved != letter && (letter == NoCell || saved != Hidden)) return false;
        }
    }
    return true;
}

bool LevelSaveData::IsFound(std::string_view word) const {
    // The match is exact, case included, so callers must use the spelling that was passed to
    // AddFound.
    return std::find(foundWords.begin(), foundWords.end(), word) != foundWords.end();
}

void LevelSaveData::AddFound(std::string_view word) {
    if (!IsFound(word)) foundWords.emplace_back(word);
}

const char* LevelSaveData::At(int row, int col) const {
    if (row < 0 || col < 0 || row >= int(characterGrid.size())) return nullptr;
    const auto& line = characterGrid[size_t(row)];
    // Each row is measured by itself, since rows read from a save can differ in length.
    return col < int(line.size()) ? &line[size_t(col)] : nullptr;
}

bool LevelSaveData::IsHidden(int row, int col) const {
    const char* cell = At(row, col);
    return cell && *cell == Hidden;
}

bool LevelSaveData::IsCompleteOnGrid(const WordData& word) const {
    // Only Hidden cells count against the word, so crossing words can complete it without its
    // being found. A cell outside the grid is not hidden either, and an empty word is complete.
    for (int i = 0; i < word.Length(); ++i)
        if (IsHidden(word.RowOf(i), word.ColOf(i))) return false;
    return true;
}

void LevelSaveData::WriteWord(const WordData& word) {
    for (int i = 0; i < word.Length(); ++i) WriteLetter(word, i);
}

void LevelSaveData::WriteLetter(const WordData& word, int i) {
    // A position outside the word or the grid is ignored, so nothing is written out of range.
    if (i < 0 || i >= word.Length() || !At(word.RowOf(i), word.ColOf(i))) return;
    characterGrid[size_t(word.RowOf(i))][size_t(word.ColOf(i))] = word.Word[size_t(i)];
}

}  // namespace zirra::wordconnect
