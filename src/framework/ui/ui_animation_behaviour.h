#pragma once

// A user-interface component with the attention effects of its base and a shake that does nothing; it is kept for
// scenes that want the base alone.

#include "framework/ui/ui_component_base.h"

namespace zirra {

class UIAnimationBehaviour : public UIComponentBase {
public:
    void Shake() {}
};

}  // namespace zirra
