#pragma once

// Lays the children out in a row (`HorizontalLayout`) or a column (`VerticalLayout`), from the top-left.
//
// With `controlChildSize` on an axis the layout sets the children's sizes there from their layout sizes: each
// gets its minimum, more towards its preferred size as space allows, and a share of what is left by its
// flexible size. Without it a child keeps its own size and is only placed. `childForceExpand` counts every child
// as flexible on that axis, so that the children fill the space. Across the line, each child fills or is
// aligned within the space inside the padding.

#include "engine/ui/layout/layout_group.h"

namespace zirra {

class BoxLayout : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    bool controlChildSize(Axis axis) const { return control_[Index(axis)]; }
    void SetControlChildSize(Axis axis, bool control);
    void SetControlChildSize(bool width, bool height);
    bool childForceExpand(Axis axis) const { return expand_[Index(axis)]; }
    void SetChildForceExpand(Axis axis, bool expand);
    void SetChildForceExpand(bool width, bool height);

    void CalculateLayoutInput(Axis axis) override;
    void SetLayout(Axis axis) override;

protected:
    explicit BoxLayout(Axis along) : along_(along) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const Node& child, Axis axis) const;

    Axis along_;
    float spacing_ = 0;
    bool control_[2] = {true, true};
    bool expand_[2] = {true, true};
};

class HorizontalLayout : public BoxLayout {
public:
    HorizontalLayout() : BoxLayout(Axis::Horizontal) {}
};

class VerticalLayout : public BoxLayout {
public:
    VerticalLayout() : BoxLayout(Axis::Vertical) {}
};

}  // namespace zirra
