/*
 * Holds a value and a handle size, both from 0 to 1, and turns presses and drags into values.
 * Changes go through Set, which clamps, rounds to a step and moves the handle before listeners
 * hear of it.
 */
#include "engine/ui/controls/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace zirra {

void Scrollbar::SetValue(float value) {
    Set(value, true);
}
void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::SetSize(float size) {
    if (!std::isfinite(size)) return;
    size_ = std::clamp(size, 0.f, 1.f);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    steps_ = std::max(0, steps);
    Set(value_, true);
}

void Scrollbar::Set(float value, bool notify) {
    if (!std::isfinite(value)) return;
    value = std::clamp(value, 0.f, 1.f);
    // Five steps allow 0, 0.25, 0.5, 0.75 and 1, so 0.4 becomes round(1.6) / 4 = 0.5. With 0 or 1
    // steps the value stays continuous.
    if (steps_ > 1) value = std::round(value * float(steps_ - 1)) / float(steps_ - 1);
    const bool changed = value != value_;
    value_ = value;
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

Node& Scrollbar::Track() const {
    if (Node* h = handleRect.get(); h && h->parent()) return *h->parent();
    return node();
}

void Scrollbar::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    const float at = FractionAt(Track(), direction, e.position);
    // The handle can travel only 1 - size_ of the track: value 0.5 at size 0.2 covers 0.4 to 0.6.
    const float start = value_ * (1 - size_);
    if (at >= start && at <= start + size_) {
        grabOffset_ = at - start;
        return;
    }
    // Beside the handle: one page towards the press; a drag from here carries the handle by its middle.
    grabOffset_ = size_ * 0.5f;
    if (size_ >= 1) return;
    // One page shifts the handle by its own length: size 0.2 gives 0.25 in value, and 0.25 * 0.8 =
    // 0.2 of the track.
    const float page = size_ / (1 - size_);
    SetValue(value_ + (at < start ? -page : page));
}

void Scrollbar::OnDrag(const PointerEvent& e) {
    if (IsInteractable() && pointerDown()) DragTo(e.position);
}

void Scrollbar::DragTo(Vec2 worldPoint) {
    // A handle that fills the track has no travel, and the division below would be by zero.
    if (size_ >= 1) return;
    SetValue((FractionAt(Track(), direction, worldPoint) - grabOffset_) / (1 - size_));
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    const float start = value_ * (1 - size_);
    if (Node* handle = handleRect.get()) SpanAlong(*handle, direction, start, start + size_);
}

}  // namespace zirra
