#pragma once

// What every cell of the home lists carries: whether the controller's one-time set-up has run on this cell
// object, which is made once and bound to many items as the list scrolls.

#include "engine/component.h"

namespace zirra::home {

class ListCell : public Component {
public:
    bool isInitHandlerCalled = false;
    // The item the cell shows now, or -1.
    int itemIndex = -1;
};

}  // namespace zirra::home
