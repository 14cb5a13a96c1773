#pragma once

// Which object the pointer is over. Canvases come first: among the enabled ones, the highest drawing order wins,
// and within one order the graphic drawn last. A graphic counts when it is enabled, receives raycasts, is not
// under a canvas group that lets raycasts through, lies inside every mask above it and says the point is on it.
// Where no canvas takes the point, the world raycasters are asked.

#include "engine/geometry.h"

namespace zirra {

class Node;
class World;

struct RaycastHit {
    Node* node = nullptr;
    bool onCanvas = false;
    explicit operator bool() const { return node != nullptr; }
};

// `point` in window pixels, y upwards.
RaycastHit RaycastPointer(const World& world, Vec2 point);

}  // namespace zirra
