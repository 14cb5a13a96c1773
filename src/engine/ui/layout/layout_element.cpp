/*
 * Stores the layout values set by hand and marks the node dirty when one of them changes, so that
 * the next layout pass reads them afresh.
 */
#include "engine/ui/layout/layout_element.h"

#include "engine/ui/layout/layout_system.h"

namespace zirra {

void LayoutElement::Changed() {
    // The layout queries skip a disabled element, so its changes can wait: `OnEnable` marks the
    // node anyway.
    if (isActiveAndEnabled()) LayoutSystem::MarkDirty(node());
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
    if (ignoreLayout_ == ignore) return;
    ignoreLayout_ = ignore;
    Changed();
}

void LayoutElement::SetMinSize(Axis axis, float value) {
    if (min_[Index(axis)] == value) return;
    min_[Index(axis)] = value;
    Changed();
}

void LayoutElement::SetPreferredSize(Axis axis, float value) {
    if (preferred_[Index(axis)] == value) return;
    preferred_[Index(axis)] = value;
    Changed();
}

void LayoutElement::SetFlexibleSize(Axis axis, float value) {
    if (flexible_[Index(axis)] == value) return;
    flexible_[Index(axis)] = value;
    Changed();
}

void LayoutElement::SetLayoutPriority(int priority) {
    if (priority_ == priority) return;
    priority_ = priority;
    Changed();
}

void LayoutElement::OnEnable() {
    LayoutSystem::MarkDirty(node());
}
// Marked without the active check in `Changed`, because the node's other sources now decide its
// sizes.
void LayoutElement::OnDisable() {
    LayoutSystem::MarkDirty(node());
}

}  // namespace zirra
