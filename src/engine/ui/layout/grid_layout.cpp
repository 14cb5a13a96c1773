/*
 * Measures and places a grid of equal cells. Measuring turns the number of children and the
 * constraint into a count of cells per axis, and that into a length with padding and spacing. The
 * layout system finishes the horizontal axis before it starts the vertical one, and the grid
 * relies on it: the horizontal pass only sizes the children, while the vertical pass, with the
 * node's width and height both set, works out columns and rows and places the children on both
 * axes.
 */
#include "engine/ui/layout/grid_layout.h"

#include <climits>

#include "engine/node.h"

namespace zirra {
namespace {

// Rounds up, so a part-filled line counts: 7 children in lines of 3 need 3 lines. A divisor of 0
// or less returns `a` instead of dividing.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : a / b + (a % b != 0 ? 1 : 0);
}

}  // namespace

void GridLayout::SetCellSize(Vec2 size) {
    if (cellSize_ == size) return;
    cellSize_ = size;
    SetDirty();
}

void GridLayout::SetSpacing(Vec2 spacing) {
    if (spacing_ == spacing) return;
    spacing_ = spacing;
    SetDirty();
}

void GridLayout::SetStartCorner(Corner corner) {
    if (corner_ == corner) return;
    corner_ = corner;
    SetDirty();
}

void GridLayout::SetStartAxis(Axis axis) {
    if (startAxis_ == axis) return;
    startAxis_ = axis;
    SetDirty();
}

void GridLayout::SetConstraint(Constraint constraint, int count) {
    // Clamped before the comparison, so that asking for 0 when 1 is set changes nothing, and the
    // divisions by this count never meet a zero.
    count = std::max(1, count);
    if (constraint_ == constraint && constraintCount_ == count) return;
    constraint_ = constraint;
    constraintCount_ = count;
    SetDirty();
}

int GridLayout::CellsThatFit(Axis axis, float space) const {
    const int i = Index(axis);
    const float step = cellSize_[i] + spacing_[i];
    // Cells that take no space all fit. The clamps in `SetLayout` bring this huge count back down
    // to the children there are.
    if (step <= 0) return INT_MAX;
    // The last cell needs no spacing after it; the small margin keeps an exact fit from rounding down.
    return std::max(1, int(std::floor((space - padding().along(axis) + spacing_[i] + 0.001f) / step)));
}

void GridLayout::CalculateLayoutInput(Axis axis) {
    const int count = int(layoutChildren().size());
    const int i = Index(axis);
    int minCells = 1, preferredCells = 1;
    if (axis == Axis::Horizontal) {
        switch (constraint_) {
            case Constraint::FixedColumnCount:
                minCells = preferredCells = constraintCount_;
                break;
            case Constraint::FixedRowCount:
                minCells = preferredCells = CeilDiv(count, constraintCount_);
                break;
            case Constraint::Flexible:
                // Prefers a roughly square grid: 7 children ask for 3 columns. The minimum stays
                // at one column, since a flexible grid can wrap.
                preferredCells = int(std::ceil(std::sqrt(float(count))));
                break;
        }
    } else {
        switch (constraint_) {
            case Constraint::FixedColumnCount:
                minCells = CeilDiv(count, constraintCount_);
                break;
            case Constraint::FixedRowCount:
                minCells = constraintCount_;
                break;
            case Constraint::Flexible:
                // The width is already the one set in this pass, so the height follows from the
                // columns that really fit.
                minCells = CeilDiv(count, CellsThatFit(Axis::Horizontal, node().size().x));
                break;
        }
        preferredCells = minCells;
    }
    // The last cell has no spacing after it: 3 cells of 100 with spacing 10 and padding 20 give 20
    // + 330 - 10 = 340.
    auto span = [&](int cells) { return padding().along(axis) + (cellSize_[i] + spacing_[i]) * cells - spacing_[i]; };
    SetLayoutInput(axis, span(minCells), span(preferredCells), -1);
}

void GridLayout::SetLayout(Axis axis) {
    const auto& children = layoutChildren();
    const int count = int(children.size());
    if (axis == Axis::Horizontal) {
        // Sizes first; both axes are placed together once the height is known.
        for (Node* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // The clamps below need an upper bound of at least 1, which an empty grid would not give them.
    if (count == 0) return;

    int columns = 1, rows = 1;
    switch (constraint_) {
        case Constraint::FixedColumnCount:
            columns = constraintCount_;
            rows = std::max(1, CeilDiv(count, columns));
            break;
        case Constraint::FixedRowCount:
            rows = constraintCount_;
            columns = std::max(1, CeilDiv(count, rows));
            break;
        case Constraint::Flexible:
            columns = CellsThatFit(Axis::Horizontal, node().size().x);
            rows = CellsThatFit(Axis::Vertical, node().size().y);
            break;
    }

    const bool byRows = startAxis_ == Axis::Horizontal;
    const int perLine = std::max(1, byRows ? columns : rows);
    const int lines = CeilDiv(count, perLine);
    // Columns beyond the children do not count towards the aligned block: 2 children in 4 fixed
    // columns, filled by rows, use 2 columns, and those 2 are what gets centred.
    const int usedColumns = byRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, lines);
    const int usedRows = byRows ? std::clamp(rows, 1, lines) : std::clamp(rows, 1, count);

    const Vec2 required{usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x,
                        usedRows * cellSize_.y + (usedRows - 1) * spacing_.y};
    const Vec2 start{StartOffset(Axis::Horizontal, required.x), StartOffset(Axis::Vertical, required.y)};
    const bool fromRight = corner_ == Corner::UpperRight || corner_ == Corner::LowerRight;
    const bool fromBottom = corner_ == Corner::LowerLeft || corner_ == Corner::LowerRight;

    for (int k = 0; k < count; ++k) {
        int column = byRows ? k % perLine : k / perLine;
        int row = byRows ? k / perLine : k % perLine;
        // Mirrors the cell index within the used columns, so with 3 of them the first child goes
        // to column 2.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        SetChildAlongAxis(*children[k], Axis::Horizontal, start.x + (cellSize_.x + spacing_.x) * column, cellSize_.x);
        SetChildAlongAxis(*children[k], Axis::Vertical, start.y + (cellSize_.y + spacing_.y) * row, cellSize_.y);
    }
}

}  // namespace zirra
