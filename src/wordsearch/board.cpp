/*
 * Writes a word-search board as JSON text, reads it back with checks, and turns a word file into a
 * clean list. FromJson parses the text and gives it to Read, which goes from the size to the grid
 * and then to the placements, each step relying on the one before. A fault in the size, the listed
 * words, the grid or a placement rejects the whole board, while unusable entries in the saved
 * progress are only skipped.
 */
#include "wordsearch/board.h"

#include <algorithm>
#include <set>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace zirra::wordsearch {

WordDirection DirectionOf(int rowStep, int colStep) {
    for (int d = 0; d < kDirections; ++d)
        if (kRowStep[d] == rowStep && kColStep[d] == colStep) return WordDirection(d);
    // COUNT is the answer for a step that matches no entry of the two tables.
    return WordDirection::COUNT;
}

// Changes only a to z, whatever the locale; other bytes, such as those of multi-byte letters, pass
// through unchanged.
std::string ToUpper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return upper;
}

// A position off the board reads as BlankChar, so a caller may look past the edge. The column is
// tested against the row's own length, not `cols`, which also covers rows that are short or not
// filled yet.
char Board::At(int row, int col) const {
    if (row < 0 || col < 0 || row >= int(boardCharacters.size())) return BlankChar;
    const auto& line = boardCharacters[size_t(row)];
    return col < int(line.size()) ? line[size_t(col)] : BlankChar;
}

std::string Board::ToJson() const {
    nlohmann::ordered_json json;
    json["rows"] = rows;
    json["cols"] = cols;
    json["words"] = words;
    auto grid = nlohmann::ordered_json::array();
    for (const auto& row : boardCharacters) {
        auto line = nlohmann::ordered_json::array();
        // Made a one-character string because the JSON library would write a bare char as a
        // number, 65 for 'A'.
        for (char c : row) line.push_back(std::string(1, c));
        grid.push_back(std::move(line));
    }
    json["boardCharacters"] = std::move(grid);
    auto placements = nlohmann::ordered_json::array();
    for (const WordPlacement& p : wordPlacements) {
        nlohmann::ordered_json item;
        item["word"] = p.word;
        item["row"] = p.startingPosition.row;
        item["col"] = p.startingPosition.col;
        item["h"] = p.horizontalDirection;
        item["v"] = p.verticalDirection;
        placements.push_back(std::move(item));
    }
    json["wordPlacements"] = std::move(placements);
    // From here on fields are written only when set; -1 stands for no difficulty.
    if (difficultyIndex != -1) json["difficultyIndex"] = difficultyIndex;
    if (!foundWords.empty()) json["foundWords"] = foundWords;
    if (!letterHintsUsed.empty()) {
        auto hints = nlohmann::ordered_json::array();
        for (char c : letterHintsUsed) hints.push_back(std::string(1, c));
        json["letterHintsUsed"] = std::move(hints);
    }
    return json.dump();
}

namespace {

// Gives false in every case, so that a failed check can report and return in one statement.
// `error` may be null when the caller does not want the reason.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

// A missing value, or one that is not an integer such as "2" or 2.0, reads as 0. Left-out rows
// therefore fail the size test, while a placement without "row" starts in row 0 and one without
// "h" has no sideways step.
int IntOf(const nlohmann::json& json, const char* key) {
    auto it = json.find(key);
    return it != json.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// Reads the document into `board`; false with the reason when it is not a sound board.
bool Read(const nlohmann::json& json, Board& board, std::string* error) {
    if (!json.is_object()) return Fail(error, "the board is not a JSON object");
    board.rows = IntOf(json, "rows");
    board.cols = IntOf(json, "cols");
    // Settled first because the grid and the placements are measured against these numbers: a
    // board that passes has 1 to 64 rows of 1 to 64 cells.
    if (board.rows <= 0 || board.cols <= 0 || board.rows > 64 || board.cols > 64)
        return Fail(error, "the board's size is not one that can be played");
    auto array = [&](const char* key) -> const nlohmann::json* {
        auto it = json.find(key);
        return it != json.end() && it->is_array() ? &*it : nullptr;
    };
    // A missing list of words or placements counts as empty; only the grid must be there.
    if (auto* words = array("words"))
        for (auto& w : *words) {
            if (!w.is_string()) return Fail(error, "a word is not a text");
            board.words.push_back(ToUpper(w.get<std::string>()));
        }
    auto* grid = array("boardCharacters");
    if (!grid || int(grid->size()) != board.rows) return Fail(error, "the grid does not have the board's rows");
    for (auto& line : *grid) {
        if (!line.is_array() || int(line.size()) != board.cols)
            return Fail(error, "a row of the grid does not have the board's columns");
        std::vector<char> row;
        for (auto& letter : line) {
            if (!letter.is_string() || letter.get<std::string>().empty())
                return Fail(error, "a cell of the grid holds no letter");
            // Only the first byte is kept, so "ab" becomes 'A'. The test above guarantees that
            // there is one.
            row.push_back(ToUpper(letter.get<std::string>())[0]);
        }
        board.boardCharacters.push_back(std::move(row));
    }
    if (auto* placements = array("wordPlacements"))
        for (auto& p : *placements) {
            if (!p.is_object() || !p.contains("word") || !p["word"].is_string())
                return Fail(error, "a placement has no word");
            Board::WordPlacement placement;
            // Kept as the file spells it; upper case is used only for the comparison with the
            // grid.
            placement.word = p["word"].get<std::string>();
            placement.startingPosition = Cell(IntOf(p, "row"), IntOf(p, "col"));
            placement.horizontalDirection = IntOf(p, "h");
            placement.verticalDirection = IntOf(p, "v");
            const int h = placement.horizontalDirection, v = placement.verticalDirection;
            if (h < -1 || h > 1 || v < -1 || v > 1 || (h == 0 && v == 0))
                return Fail(error, "the placement of " + placement.word + " has no direction");
            // Its letters, blanks aside, must lie in the grid and be the grid's letters.
            int i = 0;
            for (char c : ToUpper(placement.word)) {
                if (c == ' ') continue;
                const int r = placement.startingPosition.row + i * v, col = placement.startingPosition.col + i * h;
                // Must come before the grid is read below, which indexes without a check of its
                // own.
                if (r < 0 || col < 0 || r >= board.rows || col >= board.cols)
                    return Fail(error, "the placement of " + placement.word + " leaves the grid");
                if (board.boardCharacters[size_t(r)][size_t(col)] != c)
                    return Fail(error, "the placement of " + placement.word + " disagrees with the grid");
                ++i;
            }
            board.wordPlacements.push_back(std::move(placement));
        }
    if (auto it = json.find("difficultyIndex"); it != json.end())
        board.difficultyIndex = it->is_number_integer() ? it->get<int>() : -1;
    // Only words of the list count as found, so that a damaged save cannot complete the board early. Looked up in
    // a set: a damaged file may hold long lists of both.
    const std::set<std::string_view> listed(board.words.begin(), board.words.end());
    // `listed` holds views into board.words, so that list must not change while this loop runs.
    if (auto* found = array("foundWords"))
        for (auto& w : *found) {
            // Upper-cased as the list was, so a saved "cat" matches "CAT".
            const std::string word = w.is_string() ? ToUpper(w.get<std::string>()) : std::string();
            if (listed.contains(word))
                board.foundWords.insert(word);
            else
                LogWarning("[Board] a found word that is not on the board's list is left out: {}", w.dump());
        }
    if (auto* hints = array("letterHintsUsed"))
        for (auto& h : *hints)
            if (h.is_string() && !h.get<std::string>().empty()) board.letterHintsUsed.insert(h.get<std::string>()[0]);
    return true;
}

}  // namespace

std::optional<Board> Board::FromJson(std::string_view text, std::string* error) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        Fail(error, "the board is not valid JSON");
        return std::nullopt;
    }
    Board board;
    // A board that fails halfway is already partly filled; it is dropped here and the caller gets
    // none.
    if (!Read(json, board, error)) return std::nullopt;
    return board;
}

// Copies the puzzle without its progress: found words, used letter hints and the difficulty stay
// as in a new Board. A new field that belongs to the puzzle has to be added here too.
Board Board::Copy() const {
    Board copy;
    copy.rows = rows;
    copy.cols = cols;
    copy.words = words;
    copy.wordPlacements = wordPlacements;
    copy.boardCharacters = boardCharacters;
    return copy;
}

// Gives the words upper-cased, in the order of their first appearance. With a maxLength of 3,
// "cat\r\nDog\nCAT\nbird\n" gives CAT and DOG: the carriage return is cut, the second CAT is a
// repeat, "bird" is too long, and the empty piece after the last line break is dropped.
std::vector<std::string> ParseWordFile(std::string_view text, int maxLength) {
    std::vector<std::string> result;
    std::set<std::string> accepted;
    size_t start = 0;
    // The last piece ends at text.size(), which puts `start` one past it and ends the loop. A
    // `start` equal to the size is still valid for substr and gives an empty piece.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view piece = text.substr(start, end - start);
        while (!piece.empty() && (piece.back() == '\r' || piece.back() == '\n')) piece.remove_suffix(1);
        std::string word = ToUpper(piece);
        // The insert stands last, so only words that passed the other tests enter the set. It
        // stores a copy, which leaves `word` free to be moved into the result.
        if (!word.empty() && int(word.size()) <= maxLength && accepted.insert(word).second)
            result.push_back(std::move(word));
        start = end + 1;
    }
    return result;
}

}  // namespace zirra::wordsearch
