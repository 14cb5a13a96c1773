/*
 * Holds an on/off value and keeps the mark's enabled flag equal to it, whether it changes by click
 * or setter.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/ui/graphic.h"

namespace zirra {

void Toggle::SetIsOn(bool value) {
    if (isOn_ == value) return;
    // The mark is updated before the event, so a listener finds both already in the new state.
    SetIsOnWithoutNotify(value);
    onValueChanged.Invoke(value);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    isOn_ = value;
    ShowMark();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

void Toggle::SetMark(Graphic* mark) {
    mark_ = mark;
    ShowMark();
}

void Toggle::ShowMark() {
    if (Graphic* g = mark_.get()) g->SetEnabled(isOn_);
}

}  // namespace zirra
