#pragma once

// The input events that have arrived since the last frame. The host appends; the event system drains it at the
// start of each frame. Provided to the world as a service.

#include <vector>

#include "platform/input_event.h"

namespace zirra {

struct InputQueue {
    std::vector<InputEvent> events;
};

}  // namespace zirra
