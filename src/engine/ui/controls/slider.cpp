/*
 * Keeps a value within a range and places the fill and handle to match. Changes of value go
 * through Set, which clamps, rounds, updates the visuals and only then notifies. Pointer input
 * reaches it as a track fraction, through DragTo and SetNormalizedValue, and grabOffset_ carries
 * the grab point from a press to the drags after it.
 */
#include "engine/ui/controls/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/node.h"

namespace zirra {

void Slider::SetRange(float min, float max) {
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    // Pulls the old value into the new range, raising the event if that moves it.
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    Set(value_, true);
}

void Slider::SetValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(min_ + (max_ - min_) * fraction);
}

void Slider::Set(float value, bool notify) {
    // NaN would pass through the clamp, so it is dropped here and the old value stays.
    if (!std::isfinite(value)) return;
    value = std::clamp(value, min_, max_);
    if (whole_) value = std::round(value);
    const bool changed = value != value_;
    value_ = value;
    // Needed even for an unchanged value, since a new range moves its fraction: 5 is halfway along
    // 0 to 10 but a quarter along 0 to 20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

Node& Slider::Track() const {
    if (Node* h = handleRect.get(); h && h->parent()) return *h->parent();
    if (Node* f = fillRect.get(); f && f->parent()) return *f->parent();
    return node();
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    if (!IsInteractable()) return;
    grabOffset_ = 0;
    Node* handle = handleRect.get();
    if (handle && handle->rect().Contains(Apply(handle->WorldToLocal(), e.position))) {
        // The handle sits at the value (its anchors), whatever its pivot: keep the pointer's distance from it.
        grabOffset_ = FractionAt(Track(), direction, e.position) - normalizedValue();
        // The press itself leaves the value alone. Grabbed at 0.53 with the value at 0.5, the
        // offset is 0.03, which DragTo subtracts again.
        return;
    }
    DragTo(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    if (IsInteractable() && pointerDown()) DragTo(e.position);
}

void Slider::DragTo(Vec2 worldPoint) {
    SetNormalizedValue(std::clamp(FractionAt(Track(), direction, worldPoint) - grabOffset_, 0.f, 1.f));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    if (Node* fill = fillRect.get()) SpanAlong(*fill, direction, 0, t);
    if (Node* handle = handleRect.get()) SpanAlong(*handle, direction, t, t);
}

}  // namespace zirra
