#pragma once

// A layout whose measuring and placing are functions, for arrangements the stock layouts do not make. It keeps
// the base's padding, alignment, start offsets and child placement for them to use.
//
//     auto& layout = node.Add<CustomLayout>();
//     layout.measure = [](CustomLayout& l, Axis axis) { l.SetLayoutInput(axis, min, preferred, -1); };
//     layout.arrange = [](CustomLayout& l, Axis axis) { for (Node* c : l.layoutChildren()) l.SetChildAlongAxis(...); };
//
// A subclass of `LayoutGroup` is the other way to the same end.

#include <functional>

#include "engine/ui/layout/layout_group.h"

namespace zirra {

class CustomLayout : public LayoutGroup {
public:
    // Along x for every layout first, then along y; either may be left empty.
    std::function<void(CustomLayout&, Axis)> measure;
    std::function<void(CustomLayout&, Axis)> arrange;

    void CalculateLayoutInput(Axis axis) override {
        if (measure) measure(*this, axis);
    }
    void SetLayout(Axis axis) override {
        if (arrange) arrange(*this, axis);
    }
};

}  // namespace zirra
