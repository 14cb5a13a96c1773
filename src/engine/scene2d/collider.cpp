/*
 * Turns box and circle colliders into shapes in world units and tests those shapes against points
 * and each other. Shape() reads the node's matrix on each call and returns a snapshot, which does
 * not follow the node afterwards; Bounds, Contains and Overlap work on that snapshot alone. Shapes
 * that just touch count as overlapping.
 */
#include "engine/scene2d/collider.h"

#include <cmath>

#include "engine/scene2d/scene2d_registry.h"
#include "engine/world.h"

namespace zirra {
namespace {

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
float Length(Vec2 v) {
    return std::sqrt(Dot(v, v));
}
Vec2 Unit(Vec2 v) {
    const float l = Length(v);
    // A vector without length has no direction; the x axis stands in, so a node scaled to zero
    // still gets finite axes.
    return l > 1e-12f ? v / l : Vec2{1, 0};
}

// Half the box's extent when projected on `axis`.
float Reach(const WorldShape& box, Vec2 axis) {
    // A box with half extents {2, 1} turned by 45 degrees reaches (2 + 1) * 0.707, about 2.12,
    // along x.
    return box.halfExtents.x * std::abs(Dot(box.axisX, axis)) + box.halfExtents.y * std::abs(Dot(box.axisY, axis));
}

// Separating axis test: the boxes are apart when their projections on some axis leave a gap, and
// the side directions of both are the only axes that need trying.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
    const Vec2 between = b.centre - a.centre;
    for (Vec2 axis : {a.axisX, a.axisY, b.axisX, b.axisY})
        if (std::abs(Dot(between, axis)) > Reach(a, axis) + Reach(b, axis)) return false;
    return true;
}

// The point of the box nearest to `p`.
Vec2 Nearest(const WorldShape& box, Vec2 p) {
    const Vec2 d = p - box.centre;
    const float x = std::clamp(Dot(d, box.axisX), -box.halfExtents.x, box.halfExtents.x);
    const float y = std::clamp(Dot(d, box.axisY), -box.halfExtents.y, box.halfExtents.y);
    return box.centre + box.axisX * x + box.axisY * y;
}

}  // namespace

Rect WorldShape::Bounds() const {
    if (kind == Kind::Circle) return {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius};
    const float rx = Reach(*this, {1, 0}), ry = Reach(*this, {0, 1});
    return {centre.x - rx, centre.y - ry, 2 * rx, 2 * ry};
}

bool WorldShape::Contains(Vec2 p) const {
    if (kind == Kind::Circle) return Dot(p - centre, p - centre) <= radius * radius;
    const Vec2 d = p - centre;
    return std::abs(Dot(d, axisX)) <= halfExtents.x && std::abs(Dot(d, axisY)) <= halfExtents.y;
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    using K = WorldShape::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle) {
        const float r = a.radius + b.radius;
        return Dot(b.centre - a.centre, b.centre - a.centre) <= r * r;
    }
    if (a.kind == K::Box && b.kind == K::Box) return BoxBox(a, b);
    const WorldShape& box = a.kind == K::Box ? a : b;
    const WorldShape& circle = a.kind == K::Box ? b : a;
    // For a box with perpendicular sides, a centre inside it is its own nearest point, so d is
    // zero and the test passes whatever the radius.
    const Vec2 d = circle.centre - Nearest(box, circle.centre);
    return Dot(d, d) <= circle.radius * circle.radius;
}

void Collider2D::OnEnable() {
    Scene2DRegistry::Of(world()).colliders.emplace_back(this);
}

void Collider2D::OnDisable() {
    if (auto* registry = Scene2DRegistry::Find(world())) Scene2DRegistry::Remove(registry->colliders, *this);
}

WorldShape BoxCollider2D::Shape() const {
    const Affine& m = node().LocalToWorld();
    // The matrix columns are the node's axes in world units, and their lengths are its scales.
    const Vec2 columnX{m[0][0], m[0][1]}, columnY{m[1][0], m[1][1]};
    WorldShape s;
    s.kind = WorldShape::Kind::Box;
    s.centre = Apply(m, offset);
    s.axisX = Unit(columnX);
    s.axisY = Unit(columnY);
    // A size of 2 under a scale of 3 gives a half extent of 3. The absolute value matters because
    // Nearest clamps between minus and plus this number, which needs it not to be negative.
    s.halfExtents = {std::abs(size.x) * Length(columnX) / 2, std::abs(size.y) * Length(columnY) / 2};
    return s;
}

WorldShape CircleCollider2D::Shape() const {
    const Affine& m = node().LocalToWorld();
    WorldShape s;
    s.kind = WorldShape::Kind::Circle;
    s.centre = Apply(m, offset);
    // Radius 0.5 under scales 2 and 3 becomes 1.5.
    s.radius = std::abs(radius) * std::max(Length({m[0][0], m[0][1]}), Length({m[1][0], m[1][1]}));
    return s;
}

}  // namespace zirra
