#pragma once

// The base of every control the player presses: it follows the pointer into four states and shows them through
// its transition. A control is interactable only while its own flag is set, it is enabled, and no canvas group
// above it says otherwise; a control that is not interactable does not act on presses.

#include <functional>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/input/pointer_events.h"
#include "engine/object.h"

namespace zirra {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// Absolute colours of the target graphic in each state.
struct ColorBlock {
    Color normal = colors::White;
    Color highlighted = Color{0.96f, 0.96f, 0.96f, 1};
    Color pressed = Color{0.78f, 0.78f, 0.78f, 1};
    Color disabled = Color{0.78f, 0.78f, 0.78f, 0.5f};
    Color For(SelectionState state) const;
};

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
public:
    enum class Transition { None, ColorTint, Callback };

    // None by default: a tint replaces the graphic's own colour.
    Transition transition = Transition::None;
    ColorBlock colors;
    // Tinted with `colors`; by default the first graphic on this node.
    Ref<Graphic> targetGraphic;
    // Shows each state with `Transition::Callback` (a kit button sinks when pressed and greys when disabled).
    // Called at once with the current state when set through SetStateCallback.
    void SetStateCallback(std::function<void(SelectionState)> callback);

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    bool IsInteractable() const;
    SelectionState state() const { return state_; }
    // Shows the state again; for changes the control cannot see (a canvas group above it turned off).
    void RefreshState();

    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerUp(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool pointerDown() const { return pointerDown_; }

private:
    SelectionState ComputeState() const;
    void Show(SelectionState state);

    std::function<void(SelectionState)> stateCallback_;
    SelectionState state_ = SelectionState::Normal;
    bool shown_ = false;
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace zirra
