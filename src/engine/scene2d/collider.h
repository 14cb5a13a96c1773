#pragma once

// Shapes in the 2D world that touch: boxes and circles, placed, turned and scaled by their nodes. When two
// colliders overlap and at least one is a trigger, the components of both nodes that are `TriggerListener`s hear
// of it: on the first frame of the contact, on every frame it lasts, and once when it ends (also when one of the
// two is disabled or destroyed, to the one that is left). Colliders also receive the pointer in the world.

#include "engine/component.h"
#include "engine/geometry.h"

namespace zirra {

class Collider2D;

struct TriggerListener {
    virtual ~TriggerListener() = default;
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerStay(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}
};

// A collider's shape in world units: an oriented box or a circle.
struct WorldShape {
    enum class Kind { Box, Circle } kind = Kind::Box;
    Vec2 centre;
    Vec2 axisX{1, 0}, axisY{0, 1};  // unit vectors along the box's sides
    Vec2 halfExtents;               // along those axes
    float radius = 0;
    Rect Bounds() const;
    bool Contains(Vec2 point) const;
};
bool Overlap(const WorldShape& a, const WorldShape& b);

class Collider2D : public Component {
public:
    bool isTrigger = false;
    // The shape's centre from the node's position, in the node's units.
    Vec2 offset{0, 0};

    virtual WorldShape Shape() const = 0;
    bool OverlapPoint(Vec2 world) const { return Shape().Contains(world); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
    WorldShape Shape() const override;
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
    // A circle scaled unevenly keeps the larger of the two scales.
    WorldShape Shape() const override;
};

}  // namespace zirra
