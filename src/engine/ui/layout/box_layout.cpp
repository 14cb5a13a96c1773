/*
 * Places children in a row or column: along_ is the axis they follow, the other is the one they
 * share. CalculateLayoutInput adds up child sizes along the first and takes the largest across the
 * second, and SetLayout reads the totals back to share out the space along the first. The totals
 * for that axis must therefore be calculated before it is laid out, and both passes take child
 * sizes from SizesOf so that they agree.
 */
#include "engine/ui/layout/box_layout.h"

#include "engine/node.h"
#include "engine/ui/layout/layout_query.h"

namespace zirra {

void BoxLayout::SetSpacing(float spacing) {
    if (spacing_ == spacing) return;
    spacing_ = spacing;
    SetDirty();
}

void BoxLayout::SetControlChildSize(Axis axis, bool control) {
    if (control_[Index(axis)] == control) return;
    control_[Index(axis)] = control;
    SetDirty();
}

void BoxLayout::SetControlChildSize(bool width, bool height) {
    SetControlChildSize(Axis::Horizontal, width);
    SetControlChildSize(Axis::Vertical, height);
}

void BoxLayout::SetChildForceExpand(Axis axis, bool expand) {
    if (expand_[Index(axis)] == expand) return;
    expand_[Index(axis)] = expand;
    SetDirty();
}

void BoxLayout::SetChildForceExpand(bool width, bool height) {
    SetChildForceExpand(Axis::Horizontal, width);
    SetChildForceExpand(Axis::Vertical, height);
}

BoxLayout::ChildSizes BoxLayout::SizesOf(const Node& child, Axis axis) const {
    ChildSizes s;
    if (control_[Index(axis)]) {
        s = {LayoutMinSize(child, axis), LayoutPreferredSize(child, axis), LayoutFlexibleSize(child, axis)};
    } else {
        // An uncontrolled child has one fixed size. Forced expansion can still give it a larger
        // slot, but it is then only aligned within that slot, not resized.
        const float own = child.sizeDelta()[Index(axis)];
        s = {own, own, 0};
    }
    if (expand_[Index(axis)]) s.flexible = std::max(s.flexible, 1.f);
    return s;
}

void BoxLayout::CalculateLayoutInput(Axis axis) {
    const float pad = padding().along(axis);
    const bool across = axis != along_;
    float min = pad, preferred = pad, flexible = 0;
    for (const Node* child : layoutChildren()) {
        const ChildSizes s = SizesOf(*child, axis);
        if (across) {
            min = std::max(min, s.min + pad);
            preferred = std::max(preferred, s.preferred + pad);
            flexible = std::max(flexible, s.flexible);
        } else {
            min += s.min + spacing_;
            preferred += s.preferred + spacing_;
            flexible += s.flexible;
        }
    }
    if (!across && !layoutChildren().empty()) {
        // The loop adds spacing after every child, one more than there are gaps: three children
        // have two.
        min -= spacing_;
        preferred -= spacing_;
    }
    // Raising preferred to at least min keeps the interpolation in SetLayout from running
    // backwards.
    SetLayoutInput(axis, min, std::max(min, preferred), flexible);
}

void BoxLayout::SetLayout(Axis axis) {
    const float size = node().size()[Index(axis)];
    const float inner = size - padding().along(axis);
    const bool control = control_[Index(axis)];
    const float align = AlignmentOnAxis(axis);

    if (axis != along_) {
        for (Node* child : layoutChildren()) {
            const ChildSizes s = SizesOf(*child, axis);
            // With 100 inside the padding, a child of minimum 20 and preferred 60 takes 60, or the
            // full 100 if it is flexible.
            const float space = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, space);
            if (control)
                SetChildAlongAxis(*child, axis, start, space);
            else
                SetChildAlongAxis(*child, axis, start + (space - child->sizeDelta()[Index(axis)]) * align);
        }
        return;
    }

    const float totalMin = MinSize(axis), totalPreferred = PreferredSize(axis), totalFlexible = FlexibleSize(axis);
    float position = padding().start(axis);
    float perFlexible = 0;
    const float surplus = size - totalPreferred;
    if (surplus > 0) {
        // With nothing flexible, the surplus shifts the whole group by the alignment. Otherwise it
        // is divided by weight: 60 spare over weights 1 and 2 gives 20 and 40.
        if (totalFlexible == 0)
            position = StartOffset(axis, totalPreferred - padding().along(axis));
        else if (totalFlexible > 0)
            perFlexible = surplus / totalFlexible;
    }
    // Between the minimum and the preferred sizes the children grow together.
    const float towardPreferred =
        totalMin == totalPreferred ? 0 : std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.f, 1.f);
    for (Node* child : layoutChildren()) {
        const ChildSizes s = SizesOf(*child, axis);
        // Halfway between the total minimum and preferred sizes, a child of minimum 20 and
        // preferred 60 gets 40. Below the total minimum the factor is 0, so children keep their
        // minimums and run past the end.
        const float childSize = s.min + (s.preferred - s.min) * towardPreferred + s.flexible * perFlexible;
        if (control)
            SetChildAlongAxis(*child, axis, position, childSize);
        else
            SetChildAlongAxis(*child, axis, position + (childSize - child->sizeDelta()[Index(axis)]) * align);
        position += childSize + spacing_;
    }
}

}  // namespace zirra
