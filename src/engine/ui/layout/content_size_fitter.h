#pragma once

// Sizes its own node to the node's minimum or preferred layout size on each axis (a label as wide as its text, a
// list as tall as its rows). An unconstrained axis keeps its size.

#include "engine/component.h"
#include "engine/ui/layout/layout_source.h"

namespace zirra {

class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit fit(Axis axis) const { return fit_[Index(axis)]; }
    void SetFit(Axis axis, Fit fit);
    void SetFit(Fit horizontal, Fit vertical);

    void SetLayout(Axis axis) override;
    bool controlsSelf() const override { return true; }

protected:
    void OnEnable() override;

private:
    Fit fit_[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

}  // namespace zirra
