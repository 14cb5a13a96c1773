#pragma once

// A sliding on/off switch: a knob that runs along a track, coloured and labelled between its two ends. A press
// on the track's right half switches it on, on the left half off; the knob may follow the pointer while held.

#include "engine/event.h"
#include "engine/input/pointer_events.h"
#include "framework/ui/ui_component_base.h"

namespace zirra {

class Camera;
class Graphic;

class ToggleSlider : public UIComponentBase, public PointerDownHandler, public DragHandler, public PointerUpHandler {
public:
    bool defaultIsOn = true;
    Ref<Node> handle;
    // The knob's anchored x runs from −width/2 (off) to +width/2 (on) of this rectangle.
    Ref<Node> handleSlideArea;
    // Seconds of the knob's slide; 0 or less slides at once.
    float handleAnimSpeed = 0;
    bool handleFollowsMouse = false;
    Ref<Graphic> handleColorGraphic;
    zirra::Color handleOnColor = colors::White, handleOffColor = colors::White;
    Ref<Graphic> onText, offText;

    // Raised by every SetToggle, also when the state stays.
    Event<bool> OnValueChanged;

    bool IsOn() const { return isOn_; }
    bool isHandleMoving() const { return isHandleMoving_; }
    bool isHandleAnimating() const { return isHandleAnimating_; }

    void SetToggle(bool on, bool animate);
    void Toggle() { SetToggle(!isOn_, true); }

    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;

protected:
    void Start() override;
    void Update() override;

private:
    float TrackWidth() const;
    void PointerRule(Vec2 screenPoint, bool dragEnded);
    // t from 0 (off) to 1 (on).
    void SetUI(float t);

    Camera* canvasCamera_ = nullptr;
    bool isOn_ = false;
    bool isHandleMoving_ = false;
    bool isHandleAnimating_ = false;
    bool toggleHasBeenSet_ = false;
};

// Sits on the knob so that a drag that starts there stays with the switch rather than a scroll view above it.
class ToggleSliderHandle : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    void OnBeginDrag(const PointerEvent&) override {}
    void OnDrag(const PointerEvent&) override {}
    void OnEndDrag(const PointerEvent&) override {}
};

}  // namespace zirra
