#pragma once

// Lays the children out in cells of one size, row by row or column by column from a chosen corner. The number
// of columns (or rows) is fixed by `constraint`, or follows from the node's width (or height) when flexible.

#include "engine/ui/layout/layout_group.h"

namespace zirra {

class GridLayout : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size);
    Vec2 spacing() const { return spacing_; }
    void SetSpacing(Vec2 spacing);
    Corner startCorner() const { return corner_; }
    void SetStartCorner(Corner corner);
    // The axis along which consecutive children sit.
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis);
    Constraint constraint() const { return constraint_; }
    int constraintCount() const { return constraintCount_; }
    // `count` is at least 1.
    void SetConstraint(Constraint constraint, int count = 1);

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

private:
    // How many cells fit along an axis in `space`.
    int CellsThatFit(Axis axis, float space) const;

    Vec2 cellSize_{100, 100};
    Vec2 spacing_{0, 0};
    Corner corner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace zirra
