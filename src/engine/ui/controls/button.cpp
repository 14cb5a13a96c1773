/*
 * Sends clicks from the pointer and from code through one check.
 */
#include "engine/ui/controls/button.h"

namespace zirra {

void Button::Press() {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
    Press();
}

}  // namespace zirra
