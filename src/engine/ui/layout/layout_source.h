#pragma once

// What a component reports about the size it would like, for the layouts that place its node. Text and images
// report what their content needs; `LayoutElement` overrides; a layout group reports what its children need.
//
// Sizes are in the parent's units (canvas units under a canvas). A negative value means "no opinion": the next
// source of lower priority, or the default (0 for every size), decides.

namespace zirra {

enum class Axis { Horizontal = 0, Vertical = 1 };

inline int Index(Axis axis) {
    return axis == Axis::Horizontal ? 0 : 1;
}

struct LayoutSource {
    virtual ~LayoutSource() = default;
    // Called before the sizes are read: the horizontal axis for every node of a layout first (children before
    // their parent), the vertical one after the widths have been set, so that a height may follow from a width.
    virtual void CalculateLayoutInput(Axis /*axis*/) {}
    virtual float MinSize(Axis /*axis*/) const { return -1; }
    virtual float PreferredSize(Axis /*axis*/) const { return -1; }
    // The share of the space left over that the node takes, relative to its siblings.
    virtual float FlexibleSize(Axis /*axis*/) const { return -1; }
    // Among a node's sources, the highest priority that has an opinion wins.
    virtual int LayoutPriority() const { return 0; }
};

// Something that sets rectangles during the layout pass: a group sets its children's, a fitter its own node's.
struct LayoutController {
    virtual ~LayoutController() = default;
    virtual void SetLayout(Axis axis) = 0;
    // Controllers of their own node run before those that place children.
    virtual bool controlsSelf() const { return false; }
};

}  // namespace zirra
