#pragma once

// A word-blocks board: rows of letter tiles under gravity. Row 0 is the bottom row and columns count from the
// left; NUL is an empty cell. In every column the letters rest on row 0 without gaps. Play keeps the board's
// size: rows and columns emptied by found words stay as empty cells.

#include <string>
#include <vector>

namespace zirra::wordblocks {

struct BoardData {
    static constexpr char Empty = '\0';

    int rows = 0;
    int cols = 0;
    std::vector<std::vector<char>> board;  // board[row][col]

    char At(int row, int col) const { return board[size_t(row)][size_t(col)]; }
    char& At(int row, int col) { return board[size_t(row)][size_t(col)]; }
    bool Contains(int row, int col) const { return row >= 0 && row < rows && col >= 0 && col < cols; }

    // The board's shape agrees with its counts, and every column rests on row 0 without gaps.
    bool IsWellFormed() const;
    // The board's letters, sorted: one per tile.
    std::string Letters() const;

    bool operator==(const BoardData&) const = default;
};

// A board of `rows` x `cols` empty cells.
BoardData EmptyBoard(int rows, int cols);

}  // namespace zirra::wordblocks
