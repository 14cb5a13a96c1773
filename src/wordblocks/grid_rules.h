#pragma once

// How the tile grid's board changes and how a drag becomes a selection, as plain rules on the level's board; the
// grid's tiles follow the moves these give. Cells are named by row (0 at the bottom) and column (0 at the left).

#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "wordblocks/board_data.h"

namespace zirra::wordblocks {

struct CellPos {
    int row = 0;
    int col = 0;
    bool operator==(const CellPos&) const = default;
};

// A tile that moves from one cell to another.
struct TileMove {
    CellPos from;
    CellPos to;
    bool operator==(const TileMove&) const = default;
};

// Empties the found word's cells and lets every column it crossed fall by the word's height from the row above
// it. Gives the tiles' drops in the order they are made.
std::vector<TileMove> RemoveFoundWord(BoardData& board, const std::vector<CellPos>& positions);

// The block of columns on the bottom row, when an emptied column lies inside it and it must close up.
struct ShiftSpan {
    int first = 0;  // the first column with a tile on the bottom row
    int last = 0;   // the last one
};
std::optional<ShiftSpan> ShiftNeeded(const BoardData& board);

// Closes the block's empty columns: toward the right when more room lies right of the block than left of it,
// else toward the left. The board keeps its width; the freed columns stay empty at the edge. Gives the moves.
std::vector<TileMove> ShiftColumns(BoardData& board, ShiftSpan span);

// Which tile goes where in a re-deal: for each letter of the new board, rows from 0 and columns from 0, the
// first tile of that letter on the old board in the same order. None when the new board's letters are not the
// old board's: the old tiles cannot make it.
std::optional<std::vector<TileMove>> RedealMoves(const BoardData& from, const BoardData& to);

// A re-dealt board of another size than the grid's: the grid is built anew for it, so that its tiles stand centred
// and a press finds the tile it is on.
bool NeedsNewGrid(const BoardData& next, int gridRows, int gridCols);

// The edge of one cell: as large as the template tile, and small enough that the whole board fits the area.
float ActiveTileSize(Vec2 templateTile, Vec2 area, int rows, int cols);

// A cell's centre, from the centre of an area of height `areaHeight`: columns centred, row 0 on the bottom edge.
Vec2 GetCellPosition(int row, int col, float tileSize, int cols, float areaHeight);

// The cell whose square holds the point, borders included, rows from 0 and columns from 0 first.
std::optional<CellPos> CellUnder(Vec2 point, float tileSize, int rows, int cols, float areaHeight);
// The cell nearest the point, blank ones included; the first in that order on ties.
CellPos ClosestCell(Vec2 point, float tileSize, int rows, int cols, float areaHeight);

// Where a straight selection from `start` toward the point ends, given the cell nearest the point: in the
// start's column when the point lies more rows than columns away, else in its row.
CellPos ChooseEndCell(CellPos start, CellPos closest);

// The cells from `start` to `end`, both included, stopping before the first empty cell.
std::vector<CellPos> SelectionCells(const BoardData& board, CellPos start, CellPos end);
// Their letters, in that order.
std::string LettersAt(const BoardData& board, const std::vector<CellPos>& cells);

}  // namespace zirra::wordblocks
