/*
 * Validates a board's shape and gravity, lists its tiles and builds empty boards.
 */
#include "wordblocks/board_data.h"

#include <algorithm>

namespace zirra::wordblocks {

bool BoardData::IsWellFormed() const {
    // Comes first because `At` checks no bounds: the column scan below relies on these counts.
    if (rows <= 0 || cols <= 0 || board.size() != size_t(rows)) return false;
    for (const auto& row : board)
        if (row.size() != size_t(cols)) return false;
    for (int c = 0; c < cols; ++c) {
        // Set at the first empty cell going up. A column A, empty, B fails at row 2; a wholly
        // empty column passes.
        bool gap = false;
        for (int r = 0; r < rows; ++r) {
            if (At(r, c) == Empty) {
                gap = true;
            } else if (gap) {
                return false;  // a letter floating above an empty cell
            }
        }
    }
    return true;
}

std::string BoardData::Letters() const {
    std::string letters;
    for (const auto& row : board)
        for (char letter : row)
            if (letter != Empty) letters.push_back(letter);
    // Sorting drops positions, so boards with the same tiles in different places give equal
    // strings.
    std::sort(letters.begin(), letters.end());
    return letters;
}

BoardData EmptyBoard(int rows, int cols) {
    BoardData data;
    data.rows = rows;
    data.cols = cols;
    data.board.assign(size_t(rows), std::vector<char>(size_t(cols), BoardData::Empty));
    return data;
}

}  // namespace zirra::wordblocks
