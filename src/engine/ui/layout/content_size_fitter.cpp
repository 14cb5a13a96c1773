/*
 * Turns the fit chosen for each axis into a size delta on the fitter's own node during the layout
 * pass; a changed fit, or enabling the component, only marks the node dirty.
 */
#include "engine/ui/layout/content_size_fitter.h"

#include "engine/node.h"
#include "engine/ui/layout/layout_query.h"
#include "engine/ui/layout/layout_system.h"

namespace zirra {

void ContentSizeFitter::SetFit(Axis axis, Fit fit) {
    if (fit_[Index(axis)] == fit) return;
    fit_[Index(axis)] = fit;
    if (isActiveAndEnabled()) LayoutSystem::MarkDirty(node());
}

void ContentSizeFitter::SetFit(Fit horizontal, Fit vertical) {
    SetFit(Axis::Horizontal, horizontal);
    SetFit(Axis::Vertical, vertical);
}

void ContentSizeFitter::SetLayout(Axis axis) {
    const Fit fit = fit_[Index(axis)];
    if (fit == Fit::Unconstrained) return;
    Node& n = node();
    const float size = fit == Fit::MinSize ? LayoutMinSize(n, axis) : LayoutPreferredSize(n, axis);
    const int i = Index(axis);
    const float parentSize = n.parent() ? n.parent()->size()[i] : 0;
    Vec2 delta = n.sizeDelta();
    // The size delta adds to the span between the anchors: a wanted width of 300 with anchors 0
    // and 1 in a parent 400 wide gives -100.
    delta[i] = size - parentSize * (n.anchorMax()[i] - n.anchorMin()[i]);
    n.SetSizeDelta(delta);
}

void ContentSizeFitter::OnEnable() {
    LayoutSystem::MarkDirty(node());
}

}  // namespace zirra
