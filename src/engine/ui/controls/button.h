#pragma once

// A control that acts when clicked: pressed and released over it, without the press turning into a drag.

#include "engine/event.h"
#include "engine/ui/controls/selectable.h"

namespace zirra {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;

    // Clicks it as the player would; nothing happens while it is not interactable.
    void Press();

    void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace zirra
