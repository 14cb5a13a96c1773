/*
 * Turns pointer points into a selection anchored at its first tile. Each step rebuilds the cells
 * and word from that anchor and compares them with the previous cells; a release applies its own
 * point the same way, then clears the state.
 */
#include "wordblocks/drag_selection.h"

#include <algorithm>

namespace zirra::wordblocks {

SelectionStep DragSelection::Update(const BoardData& board, const GridGeometry& grid, Vec2 point) {
    SelectionStep step;
    // Equal counts make the early return below report no change.
    step.before = step.after = int(cells_.size());
    if (!start_) {
        // The smaller counts keep `At` within the board when grid and board differ in size.
        auto under = CellUnder(point, grid.tileSize, std::min(grid.rows, board.rows), std::min(grid.cols, board.cols),
                               grid.height);
        if (!under || board.At(under->row, under->col) == BoardData::Empty) return step;
        start_ = under;
    }
    const CellPos closest = ClosestCell(point, grid.tileSize, std::min(grid.rows, board.rows),
                                        std::min(grid.cols, board.cols), grid.height);
    // Kept for the comparison below. Dragging back from three cells to two gives before 3, after 2
    // and nothing in `justSelected`.
    const std::vector<CellPos> previous = std::move(cells_);
    cells_ = SelectionCells(board, *start_, ChooseEndCell(*start_, closest));
    word_ = LettersAt(board, cells_);
    for (const CellPos& cell : cells_)
        if (std::find(previous.begin(), previous.end(), cell) == previous.end()) step.justSelected.push_back(cell);
    step.selecting = true;
    step.after = int(cells_.size());
    return step;
}

std::optional<SelectedWord> DragSelection::Release(const BoardData& board, const GridGeometry& grid, Vec2 point) {
    // Without an earlier press step, this can still start a selection at the release point.
    Update(board, grid, point);
    std::optional<SelectedWord> selected;
    if (start_) selected = SelectedWord{word_, cells_};
    Clear();
    return selected;
}

void DragSelection::Clear() {
    start_.reset();
    cells_.clear();
    word_.clear();
}

}  // namespace zirra::wordblocks
