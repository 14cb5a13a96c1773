#pragma once

// Questions about the colliders of the 2D world, and the pointer's way into it: a point on the screen goes to
// the cameras from the highest depth down, and the first whose viewport holds it finds the collider there.

#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace zirra {

class World;
class Camera;
class Collider2D;

// Every enabled collider that holds the world point, in the order they were enabled.
std::vector<Collider2D*> OverlapPoint(World& world, Vec2 worldPoint);

struct WorldHit {
    Collider2D* collider = nullptr;
    Camera* camera = nullptr;
    Vec2 worldPoint;
};
// The collider under a screen point (window pixels, y upwards); among several, the one drawn on top by its
// node's sprite, then the one enabled last.
std::optional<WorldHit> RaycastWorld(World& world, Vec2 screenPoint);

}  // namespace zirra
