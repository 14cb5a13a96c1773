#pragma once

// A drag over the tile grid as a straight selection along one row or one column: it starts at the first tile
// the pointer reaches, follows the pointer along the start's row or column, and stops before an empty cell. The
// grid feeds it the pointer's points in the grid's own units and plays what it reports.

#include <optional>
#include <string>
#include <vector>

#include "wordblocks/grid_rules.h"

namespace zirra::wordblocks {

// Where the grid's cells stand: square cells of `tileSize`, columns centred in an area of `height`.
struct GridGeometry {
    float tileSize = 0;
    int rows = 0;
    int cols = 0;
    float height = 0;
};

// How one step changed the selection.
struct SelectionStep {
    bool selecting = false;             // a selection has started
    std::vector<CellPos> justSelected;  // cells added by this step, to be drawn on top and pulse
    int before = 0;                     // cells selected before the step and after it: more plays
    int after = 0;                      // "tile-selected", fewer "tile-deselected"
};

// A finished selection: its letters and cells in drag order.
struct SelectedWord {
    std::string word;
    std::vector<CellPos> cells;
};

class DragSelection {
public:
    // A press, a drag or the point of a release.
    SelectionStep Update(const BoardData& board, const GridGeometry& grid, Vec2 point);
    // Ends the drag: the selection, if one was made, and a cleared state.
    std::optional<SelectedWord> Release(const BoardData& board, const GridGeometry& grid, Vec2 point);
    void Clear();

    bool selecting() const { return start_.has_value(); }
    const std::vector<CellPos>& cells() const { return cells_; }
    const std::string& word() const { return word_; }

private:
    std::optional<CellPos> start_;
    std::vector<CellPos> cells_;
    std::string word_;
};

}  // namespace zirra::wordblocks
