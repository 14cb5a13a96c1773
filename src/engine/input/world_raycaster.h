#pragma once

// What a component implements to let the pointer reach objects in the world (those its camera shows). The event
// system asks every enabled one, highest order first, after no canvas took the point.

#include "engine/geometry.h"

namespace zirra {

class Node;

struct WorldRaycaster {
    virtual ~WorldRaycaster() = default;
    virtual int raycastOrder() const { return 0; }
    // The node hit at `screenPoint` (window pixels, y upwards), or nullptr.
    virtual Node* RaycastWorld(Vec2 screenPoint) = 0;
};

}  // namespace zirra
