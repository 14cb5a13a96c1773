#pragma once

// A control that switches on and off with each click. Its mark (a tick, a knob) is shown only while it is on.

#include "engine/event.h"
#include "engine/ui/controls/selectable.h"

namespace zirra {

class Toggle : public Selectable, public PointerClickHandler {
public:
    // Raised with the new value whenever it changes, by a click or by SetIsOn.
    Event<bool> onValueChanged;
    // The graphic enabled while the toggle is on.
    Graphic* mark() const { return mark_.get(); }
    void SetMark(Graphic* mark);

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value);
    // Sets the value without raising onValueChanged, to show a stored setting.
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(const PointerEvent& e) override;

protected:
    void OnEnable() override;

private:
    void ShowMark();
    Ref<Graphic> mark_;
    bool isOn_ = false;
};

}  // namespace zirra
