/*
 * Reduces pointer events, the interactable flag and enabling to one SelectionState and shows it by
 * tint or callback. The pointer handlers update a flag and call RefreshState, which computes the
 * state afresh and hands it to Show. Show does nothing when that state is already on display, so
 * clearing shown_ first is how a caller forces it through.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace zirra {

Color ColorBlock::For(SelectionState state) const {
    switch (state) {
        case SelectionState::Highlighted:
            return highlighted;
        case SelectionState::Pressed:
            return pressed;
        case SelectionState::Disabled:
            return disabled;
        default:
            return normal;
    }
}

void Selectable::SetStateCallback(std::function<void(SelectionState)> callback) {
    stateCallback_ = std::move(callback);
    // state_ may already equal the current state, and the new callback would then hear nothing
    // until the next change.
    shown_ = false;
    RefreshState();
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    // A press does not outlive being switched off: switched on again with the pointer inside, the
    // control is Highlighted, not Pressed.
    if (!value) pointerDown_ = false;
    RefreshState();
}

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::EffectiveInteractable(node());
}

void Selectable::RefreshState() {
    Show(ComputeState());
}

SelectionState Selectable::ComputeState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    // Leaving the control keeps pointerDown_, so a held press shows Normal outside and Pressed
    // again on return.
    if (pointerDown_ && pointerInside_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Show(SelectionState state) {
    if (shown_ && state == state_) return;
    state_ = state;
    shown_ = true;
    switch (transition) {
        case Transition::ColorTint:
            // Found late: the graphic is often added to the node after the control.
            if (!targetGraphic) targetGraphic = node().Get<Graphic>();
            if (Graphic* g = targetGraphic.get()) g->SetColor(colors.For(state));
            break;
        case Transition::Callback:
            if (stateCallback_) stateCallback_(state);
            break;
        case Transition::None:
            break;
    }
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    pointerDown_ = true;
    RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pointerDown_ = false;
    RefreshState();
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    pointerInside_ = true;
    RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
    pointerInside_ = false;
    RefreshState();
}

void Selectable::OnEnable() {
    shown_ = false;
    RefreshState();
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = false;
    // Shown directly rather than computed, so the result does not depend on what
    // isActiveAndEnabled reports during this call.
    Show(SelectionState::Disabled);
}

}  // namespace zirra
