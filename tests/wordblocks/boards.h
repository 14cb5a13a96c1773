#pragma once

// Boards written as the player sees them, top row first, '.' for an empty cell; and a solver that tells whether
// a board can be cleared by finding its words one after another.

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "wordblocks/board_data.h"
#include "wordblocks/selectable_words.h"

namespace zirra::wordblocks {

inline void PrintTo(const BoardData& board, std::ostream* os) {
    for (int r = board.rows - 1; r >= 0; --r) {
        *os << (r == board.rows - 1 ? "" : "/");
        for (int c = 0; c < board.cols; ++c) *os << (board.At(r, c) ? board.At(r, c) : '.');
    }
}
inline void PrintTo(const SelectableWord& word, std::ostream* os) {
    *os << ToString(word);
}

inline BoardData Board(const std::vector<std::string>& topFirst) {
    BoardData board = EmptyBoard(int(topFirst.size()), topFirst.empty() ? 0 : int(topFirst[0].size()));
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) {
            const char letter = topFirst[size_t(board.rows - 1 - r)][size_t(c)];
            board.At(r, c) = letter == '.' ? BoardData::Empty : letter;
        }
    return board;
}

// Every run of tiles along a row or a column that reads the word in one of the two drag directions, as the
// cells of that drag.
inline std::vector<std::vector<CellPos>> PlacesOf(const BoardData& board, const std::string& word) {
    std::vector<std::vector<CellPos>> places;
    const int length = int(word.size());
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c)
            for (auto [dr, dc] : {std::pair{0, 1}, std::pair{1, 0}}) {
                std::vector<CellPos> cells;
                std::string letters;
                for (int i = 0; i < length && board.Contains(r + dr * i, c + dc * i); ++i) {
                    const char letter = board.At(r + dr * i, c + dc * i);
                    if (letter == BoardData::Empty) break;
                    cells.push_back({r + dr * i, c + dc * i});
                    letters.push_back(letter);
                }
                if (int(cells.size()) != length) continue;
                if (letters == word) places.push_back(cells);
                std::reverse(letters.begin(), letters.end());
                std::reverse(cells.begin(), cells.end());
                if (letters == word && length > 1) places.push_back(cells);
            }
    return places;
}

// Whether some order of dragging the words empties the board.
inline bool Clearable(const BoardData& board, const std::vector<std::string>& words) {
    if (words.empty()) return board.Letters().empty();
    for (const std::string& word : words) {
        for (const auto& cells : PlacesOf(board, word)) {
            BoardData next = board;
            RemoveFoundWord(next, cells);
            if (auto span = ShiftNeeded(next)) ShiftColumns(next, *span);
            std::vector<std::string> rest = words;
            rest.erase(std::find(rest.begin(), rest.end(), word));
            if (Clearable(next, rest)) return true;
        }
    }
    return false;
}

}  // namespace zirra::wordblocks
