// The word-blocks save block: the progress, the hint stock, the extra-word letters and one record per level
// played, with its board in progress.

#include <fmt/format.h>

#include <algorithm>

#include "platform/log.h"
#include "wordblocks/game_state.h"

namespace zirra::wordblocks {
namespace {

constexpr char kEmptyCell = '-';

SaveList Entries(const std::map<std::string, int>& map) {
    SaveList entries;
    for (const auto& [key, value] : map) entries.push_back(SaveMap{{"key", key}, {"value", value}});
    return entries;
}

std::map<std::string, int> ReadEntries(const JsonValue& array) {
    std::map<std::string, int> map;
    for (const JsonValue& entry : array.Items()) map[entry["key"].AsString()] = entry["value"].AsInt();
    return map;
}

std::string Joined(const std::set<std::string>& words) {
    std::string text;
    for (const auto& word : words) text += (text.empty() ? "" : ",") + word;
    return text;
}

// The pieces of the text between commas; the empty text has none.
std::set<std::string> Split(const std::string& text) {
    std::set<std::string> words;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        if (end > start) words.insert(text.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

SaveMap BoardObject(const BoardData& board) {
    SaveList grid;
    for (const auto& row : board.board) {
        SaveList cells;
        for (char letter : row) cells.push_back(std::string(1, letter == BoardData::Empty ? kEmptyCell : letter));
        grid.push_back(std::move(cells));
    }
    return SaveMap{{"rows", board.rows}, {"cols", board.cols}, {"grid", std::move(grid)}};
}

// None when the board object does not describe a board: its grid must hold "rows" rows of "cols" cells, each
// one letter or the empty mark.
std::optional<BoardData> ReadBoard(const JsonValue& object) {
    BoardData board;
    board.rows = object["rows"].AsInt();
    board.cols = object["cols"].AsInt();
    for (const JsonValue& row : object["grid"].Items()) {
        std::vector<char> cells;
        for (const JsonValue& cell : row.Items()) {
            const std::string text = cell.AsString();
            if (text.size() != 1) return std::nullopt;
            cells.push_back(text[0] == kEmptyCell ? BoardData::Empty : text[0]);
        }
        board.board.push_back(std::move(cells));
    }
    if (!board.IsWellFormed()) return std::nullopt;
    return board;
}

}  // namespace

SaveMap GameState::Save() const {
    SaveList levels;
    for (const auto& [number, record] : levelSaveDatas) {
        if (!record) continue;
        SaveList words;
        for (const auto& word : record->wordsInLevel) words.push_back(word);
        SaveMap level{{"level_number", number},
                      {"words_in_level", std::move(words)},
                      {"found_words", Joined(record->foundLevelWords)},
                      {"found_extra_words", Joined(record->foundExtraWords)},
                      {"letter_hints", Entries(record->letterHints)},
                      {"tile_hints", Entries(record->tileHints)}};
        if (record->boardData) level["board_data"] = BoardObject(*record->boardData);
        levels.push_back(std::move(level));
    }
    return SaveMap{{"last_level_completed", LastCompletedLevel},
                   {"extra_letters", NumExtraWordLettersFound},
                   {"hint_amounts", Entries(HintAmounts)},
                   {"level_save_data", std::move(levels)}};
}

void GameState::LoadSaveData(bool exists, const JsonValue& saveData) {
    LastCompletedLevel = 0;
    NumExtraWordLettersFound = 0;
    HintAmounts.clear();
    levelSaveDatas.clear();
    if (exists) {
        // A damaged number is held far above any pack's levels, where the next level's number still fits.
        LastCompletedLevel = std::clamp(saveData["last_level_completed"].AsInt(), 0, kMostLevels);
        NumExtraWordLettersFound = std::max(0, saveData["extra_letters"].AsInt());
        HintAmounts = ReadEntries(saveData["hint_amounts"]);
        for (const JsonValue& object : saveData["level_save_data"].Items()) {
            auto record = std::make_shared<LevelSaveData>();
            record->foundLevelWords = Split(object["found_words"].AsString());
            record->foundExtraWords = Split(object["found_extra_words"].AsString());
            record->letterHints = ReadEntries(object["letter_hints"]);
            record->tileHints = ReadEntries(object["tile_hints"]);
            for (const JsonValue& word : object["words_in_level"].Items())
                record->wordsInLevel.push_back(word.AsString());
            const int number = object["level_number"].AsInt();
            if (object.Contains("board_data")) {
                record->boardData = ReadBoard(object["board_data"]);
                if (!record->boardData)
                    LogWarning("[GameManager] The saved board of level {} is malformed and will be made anew", number);
            }
            levelSaveDatas[number] = std::move(record);
        }
    }
    // A first run, or a hint added since the save was written, starts with the hint's first stock.
    for (const HintInfo& info : hintInfos)
        if (!exists || !HintAmounts.contains(info.id)) HintAmounts[info.id] = info.startAmount;
}

}  // namespace zirra::wordblocks
