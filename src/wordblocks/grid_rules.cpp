/*
 * Works out how letters move on a board and how a drag maps to cells, with no state beyond the
 * boards passed in. RemoveFoundWord drops the tiles above a word, ShiftNeeded looks for an emptied
 * column inside the block, and ShiftColumns closes the span it reports; the changes come back as
 * ordered moves for the tiles to follow. These rules rest on columns without holes, so a blank on
 * row 0 means an empty column. For a drag, ChooseEndCell straightens the line, SelectionCells
 * walks it and LettersAt reads it.
 */
#include "wordblocks/grid_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zirra::wordblocks {
namespace {

bool Blank(const BoardData& board, int row, int col) {
    return board.At(row, col) == BoardData::Empty;
}

// Moves the column's stack from row 0 up to its first empty cell by `amount` columns.
void ShiftColumn(BoardData& board, int col, int amount, std::vector<TileMove>& moves) {
    // Writes over the target cells without looking, so the target column must already be empty;
    // the order in which ShiftColumns visits the columns sees to that.
    for (int row = 0; row < board.rows && !Blank(board, row, col); ++row) {
        board.At(row, col + amount) = board.At(row, col);
        board.At(row, col) = BoardData::Empty;
        moves.push_back({{row, col}, {row, col + amount}});
    }
}

}  // namespace

std::vector<TileMove> RemoveFoundWord(BoardData& board, const std::vector<CellPos>& positions) {
    std::vector<TileMove> moves;
    if (positions.empty()) return moves;
    int minRow = std::numeric_limits<int>::max(), maxRow = -1;
    int minCol = std::numeric_limits<int>::max(), maxCol = -1;
    for (const CellPos& cell : positions) {
        // Cells off the board are skipped. If all of them are, minCol stays above maxCol and the
        // loop over the columns does nothing.
        if (!board.Contains(cell.row, cell.col)) continue;
        board.At(cell.row, cell.col) = BoardData::Empty;
        minRow = std::min(minRow, cell.row), maxRow = std::max(maxRow, cell.row);
        minCol = std::min(minCol, cell.col), maxCol = std::max(maxCol, cell.col);
    }
    // A word on rows 2 to 4 gives 3, so the tile on row 5 falls to row 2. A word lying along one
    // row gives 1 for each column it crosses.
    const int amount = maxRow - minRow + 1;
    for (int col = minCol; col <= maxCol; ++col) {
        // Goes upward so that each tile lands on a cell already emptied, by the word or by the
        // tile moved before it.
        for (int row = maxRow + 1; row < board.rows && !Blank(board, row, col); ++row) {
            board.At(row - amount, col) = board.At(row, col);
            board.At(row, col) = BoardData::Empty;
            moves.push_back({{row, col}, {row - amount, col}});
        }
    }
    return moves;
}

std::optional<ShiftSpan> ShiftNeeded(const BoardData& board) {
    if (board.rows == 0) return std::nullopt;
    int first = 0;
    while (first < board.cols && Blank(board, 0, first)) ++first;
    if (first == board.cols) return std::nullopt;
    int last = -1, gap = -1;
    for (int col = first + 1; col < board.cols; ++col) {
        if (!Blank(board, 0, col)) {
            last = col;
        } else if (gap == -1) {
            gap = col;
        }
    }
    // A bottom row of .A.B. has its first gap at 2 and its last tile at 3, so the span 1 to 3 must
    // close. In .AB.. the gap at 3 lies past the last tile at 2, and nothing moves.
    if (gap == -1 || gap >= last) return std::nullopt;
    return ShiftSpan{first, last};
}

std::vector<TileMove> ShiftColumns(BoardData& board, ShiftSpan span) {
    std::vector<TileMove> moves;
    // Compares the free columns on each side: with 6 columns and a span of 0 to 3 there are 2 on
    // the right and none on the left, so the block closes rightward. Equal room goes leftward.
    const bool rightward = board.cols - span.last > span.first + 1;
    const int step = rightward ? -1 : 1;
    int blanks = 0;
    // Starts at the side the block closes toward, so `blanks` is the distance each later column
    // has to move and its target is already clear. In A.B.C closing leftward, B moves by 1 and C
    // by 2.
    for (int col = rightward ? span.last : span.first; rightward ? col >= span.first : col <= span.last; col += step) {
        if (Blank(board, 0, col)) {
            ++blanks;
        } else if (blanks > 0) {
            ShiftColumn(board, col, rightward ? blanks : -blanks, moves);
        }
    }
    return moves;
}

std::optional<std::vector<TileMove>> RedealMoves(const BoardData& from, const BoardData& to) {
    // Equal letters on both boards keep the lookup below in range, since the lists are indexed
    // there without a check.
    if (from.Letters() != to.Letters()) return std::nullopt;
    // One list per byte value; the casts to uint8_t keep a negative char from indexing before the
    // start.
    std::vector<CellPos> tiles[256];
    for (int row = 0; row < from.rows; ++row)
        for (int col = 0; col < from.cols; ++col)
            if (!Blank(from, row, col)) tiles[uint8_t(from.At(row, col))].push_back({row, col});
    size_t next[256] = {};
    std::vector<TileMove> moves;
    for (int row = 0; row < to.rows; ++row) {
        for (int col = 0; col < to.cols; ++col) {
            if (Blank(to, row, col)) continue;
            const uint8_t letter = uint8_t(to.At(row, col));
            // The counter moves on with each use, so no old tile is dealt twice: with As in old
            // columns 0 and 3 of one row, the first new A takes column 0 and the second column 3.
            moves.push_back({tiles[letter][next[letter]++], {row, col}});
        }
    }
    return moves;
}

bool NeedsNewGrid(const BoardData& next, int gridRows, int gridCols) {
    return next.rows != gridRows || next.cols != gridCols;
}

float ActiveTileSize(Vec2 templateTile, Vec2 area, int rows, int cols) {
    // A template of 100 by 100 in an area of 600 by 800 with 8 rows and 8 columns gives 75, the
    // width being the tightest limit. The floor of 1 avoids dividing by zero on an empty board.
    return std::min(
        {templateTile.x, area.x / float(std::max(1, cols)), templateTile.y, area.y / float(std::max(1, rows))});
}

Vec2 GetCellPosition(int row, int col, float tileSize, int cols, float areaHeight) {
    // With tiles of 10 and 4 columns the centres stand at -15, -5, 5 and 15; in an area 100 high,
    // row 0 is centred at -45.
    return {tileSize * float(col) - tileSize * float(cols - 1) / 2,
            tileSize * float(row) + tileSize / 2 - areaHeight / 2};
}

std::optional<CellPos> CellUnder(Vec2 point, float tileSize, int rows, int cols, float areaHeight) {
    const float half = tileSize / 2;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const Vec2 at = GetCellPosition(row, col, tileSize, cols, areaHeight);
            if (std::abs(point.x - at.x) <= half && std::abs(point.y - at.y) <= half) return CellPos{row, col};
        }
    }
    return std::nullopt;
}

CellPos ClosestCell(Vec2 point, float tileSize, int rows, int cols, float areaHeight) {
    CellPos best;
    float bestDistance = std::numeric_limits<float>::max();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const Vec2 d = point - GetCellPosition(row, col, tileSize, cols, areaHeight);
            // Squared distances order the cells just as true ones would, without a square root.
            const float distance = d.x * d.x + d.y * d.y;
            if (distance < bestDistance) bestDistance = distance, best = {row, col};
        }
    }
    // With no rows or no columns this is still row 0, column 0, so the result alone does not prove
    // that such a cell exists.
    return best;
}

CellPos ChooseEndCell(CellPos start, CellPos closest) {
    if (closest.row == start.row || closest.col == start.col) return closest;
    // From row 0, column 0, a nearest cell at row 3, column 1 gives row 3, column 0. An even
    // diagonal such as row 2, column 2 stays in the row and gives row 0, column 2.
    if (std::abs(closest.row - start.row) > std::abs(closest.col - start.col)) return {closest.row, start.col};
    return {start.row, closest.col};
}

std::vector<CellPos> SelectionCells(const BoardData& board, CellPos start, CellPos end) {
    std::vector<CellPos> cells;
    // Each difference of comparisons is -1, 0 or 1, the step along that axis.
    const int dr = (end.row > start.row) - (end.row < start.row);
    const int dc = (end.col > start.col) - (end.col < start.col);
    if (dr != 0 && dc != 0) return cells;  // not a straight line
    for (CellPos cell = start;; cell.row += dr, cell.col += dc) {
        if (!board.Contains(cell.row, cell.col) || Blank(board, cell.row, cell.col)) break;
        cells.push_back(cell);
        // Also ends the walk when start and end are the same cell, where both steps are zero and
        // the loop would otherwise never leave it.
        if (cell == end) break;
    }
    return cells;
}

std::string LettersAt(const BoardData& board, const std::vector<CellPos>& cells) {
    std::string letters;
    for (const CellPos& cell : cells)
        if (board.Contains(cell.row, cell.col)) letters.push_back(board.At(cell.row, cell.col));
    return letters;
}

}  // namespace zirra::wordblocks
