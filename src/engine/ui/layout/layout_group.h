#pragma once

// The base of the layouts that place a node's children: padding, child alignment, the children that take part
// (active ones, less those that ignore layout) and the arithmetic every layout shares.
//
// Positions along an axis are measured inward from the node's top-left corner (x rightwards, y downwards), as a
// list is read; `SetChildAlongAxis` turns them into the child's anchors and anchored position.

#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/ui/layout/layout_source.h"

namespace zirra {

// Where content smaller than its space sits: rows top to bottom, columns left to right.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Inward margins in the node's units.
struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    float along(Axis axis) const { return axis == Axis::Horizontal ? horizontal() : vertical(); }
    float start(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    const Padding& padding() const { return padding_; }
    void SetPadding(Padding padding);
    Alignment childAlignment() const { return alignment_; }
    void SetChildAlignment(Alignment alignment);

    float MinSize(Axis axis) const override { return totals_[Index(axis)].min; }
    float PreferredSize(Axis axis) const override { return totals_[Index(axis)].preferred; }
    float FlexibleSize(Axis axis) const override { return totals_[Index(axis)].flexible; }

    // The children that take part, gathered at the start of each layout pass.
    const std::vector<Node*>& layoutChildren() const { return children_; }
    void GatherChildren();

    // Asks for this group to be laid out again before the next drawing.
    void SetDirty();

    // 0 for the start of the axis (left, top), 0.5 for the middle, 1 for the end.
    float AlignmentOnAxis(Axis axis) const;
    // Where content of `requiredSpaceWithoutPadding` starts along `axis` so that it sits as aligned.
    float StartOffset(Axis axis, float requiredSpaceWithoutPadding) const;
    // Records this group's own sizes along an axis, for its parent and its fitter.
    void SetLayoutInput(Axis axis, float min, float preferred, float flexible);
    // Places a child with its left (or top) edge `position` in from this node's left (or top) edge, and sizes it.
    void SetChildAlongAxis(Node& child, Axis axis, float position, float size);
    // The same, keeping the child's own size.
    void SetChildAlongAxis(Node& child, Axis axis, float position);

    // What the layout system remembers of the last pass, to tell whether anything changed since.
    bool ChangedSinceLayout() const;
    void RememberLayout();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t Signature() const;

    struct Totals {
        float min = 0, preferred = 0, flexible = -1;
    };
    Padding padding_;
    Alignment alignment_ = Alignment::UpperLeft;
    Totals totals_[2];
    std::vector<Node*> children_;
    uint64_t signature_ = 0;
    Vec2 laidOutSize_{-1, -1};
    bool laidOut_ = false;
};

}  // namespace zirra
