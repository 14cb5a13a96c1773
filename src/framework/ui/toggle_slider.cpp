/*
 * Turns pointer input or a call to SetToggle into an on/off state, an event and a handle position.
 * While the handle is held or sliding, Update derives the colour and label alphas from where it
 * is; otherwise SetToggle sets them directly.
 */
#include "framework/ui/toggle_slider.h"

#include <algorithm>

#include "engine/ui/graphic.h"
#include "engine/world.h"
#include "framework/ui/ui_animation.h"
#include "framework/utilities.h"

namespace zirra {

float ToggleSlider::TrackWidth() const {
    return handleSlideArea ? handleSlideArea->size().x : 0;
}

void ToggleSlider::Start() {
    canvasCamera_ = Utilities::GetCanvasCamera(node());
    // A state set before the first frame wins over the default.
    if (!toggleHasBeenSet_) SetToggle(defaultIsOn, false);
}

void ToggleSlider::Update() {
    // With a track of 100, x of -50, 0 and 50 gives 0, 0.5 and 1. A zero width would divide by
    // zero.
    if ((isHandleMoving_ || isHandleAnimating_) && handle && TrackWidth() > 0)
        SetUI((handle->anchoredPosition().x + TrackWidth() / 2) / TrackWidth());
}

void ToggleSlider::SetToggle(bool on, bool animate) {
    toggleHasBeenSet_ = true;
    isOn_ = on;
    // Listeners run before the handle moves, but IsOn already gives the new state.
    OnValueChanged.Invoke(on);
    const float x = TrackWidth() * (on ? 0.5f : -0.5f);
    if (!handle) return SetUI(on ? 1 : 0);
    if (animate && handleAnimSpeed > 0) {
        UIAnimation& slide = UIAnimation::PositionX(*handle, x, handleAnimSpeed);
        slide.style = UIAnimation::Style::EaseOut;
        // The factory may return the slide still running, whose old callback would paint the
        // previous state at the end.
        slide.ClearFinishedCallbacks();
        isHandleAnimating_ = true;
        Ref<ToggleSlider> self = this;
        slide.AddFinishedCallback([self, on](Node&) {
            if (!self) return;
            self->isHandleAnimating_ = false;
            self->SetUI(on ? 1 : 0);
        });
        slide.Play();
    } else {
        // A slide left running would pull the handle away from the position set below.
        if (UIAnimation* slide = UIAnimation::GetAnimation(*handle, UIAnimation::Type::PositionX)) slide->Stop();
        isHandleAnimating_ = false;
        handle->SetAnchoredPosition({x, 0});
        SetUI(on ? 1 : 0);
    }
}

void ToggleSlider::SetUI(float t) {
    t = std::clamp(t, 0.f, 1.f);
    if (handleColorGraphic) handleColorGraphic->SetColor(zirra::Color::Lerp(handleOffColor, handleOnColor, t));
    if (onText) Utilities::SetAlpha(*onText, t);
    if (offText) Utilities::SetAlpha(*offText, 1 - t);
}

void ToggleSlider::PointerRule(Vec2 screenPoint, bool dragEnded) {
    if (!handleSlideArea) return;
    const float half = TrackWidth() / 2;
    const float x = std::clamp(Utilities::ScreenToLocal(*handleSlideArea, screenPoint, canvasCamera_).x, -half, half);
    if (!dragEnded && handleFollowsMouse) {
        if (handle) handle->SetAnchoredPosition({x, 0});
        return;
    }
    // The exact middle counts as off. Without handle following, the press already decides, and the
    // release changes nothing unless the pointer has crossed the middle.
    if (x > 0 && !isOn_)
        SetToggle(true, true);
    else if (x <= 0 && isOn_)
        SetToggle(false, true);
}

void ToggleSlider::OnPointerDown(const PointerEvent& e) {
    isHandleMoving_ = true;
    PointerRule(e.position, false);
}

void ToggleSlider::OnDrag(const PointerEvent& e) {
    PointerRule(e.position, false);
}

void ToggleSlider::OnPointerUp(const PointerEvent& e) {
    isHandleMoving_ = false;
    PointerRule(e.position, true);
}

}  // namespace zirra
