/*
 * Builds the outlines of vector shapes: `NPolygon` lays corners on a circle, and `SmoothCorners`
 * turns each corner of a point list into an arc whose centre comes from `LineInsersection`. Both
 * append to the caller's list without clearing it.
 */
#include "home/calendar/common_vectors.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace zirra::home {

std::vector<Vec2> CommonVectors::mTmpList;
std::vector<Vec2> CommonVectors::mTmpSmoothList;

namespace {

// A vector too short to give a direction becomes zero, which `SmoothCorners` tests for to keep
// such a corner plain.
Vec2 Normalised(Vec2 v) {
    const float length = glm::length(v);
    return length > 0.00001f ? v / length : Vec2{0, 0};
}

}  // namespace

// Each line is written as A*x + B*y = C and the pair is solved by determinants; D is zero when the
// directions are parallel.
std::optional<Vec2> CommonVectors::LineInsersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    const float A1 = a2.y - a1.y, B1 = a1.x - a2.x, C1 = A1 * a1.x + B1 * a1.y;
    const float A2 = b2.y - b1.y, B2 = b1.x - b2.x, C2 = A2 * b1.x + B2 * b1.y;
    const float D = A1 * B2 - A2 * B1;
    // Relative to the lines' own lengths, so that the test does not depend on the shape's size.
    const float scale = std::max(std::abs(A1 * B2), std::abs(A2 * B1));
    if (D == 0 || std::abs(D) <= scale * 1e-6f) return std::nullopt;
    return Vec2{(B2 * C1 - B1 * C2) / D, (A1 * C2 - A2 * C1) / D};
}

Vec2 CommonVectors::FromPolar(float angle, float radius) {
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

void CommonVectors::NPolygon(int n, float radius, float /*alternateRadius*/, std::vector<Vec2>& list) {
    constexpr float kDegrees = std::numbers::pi_v<float> / 180;
    for (int i = 0; i < n; ++i) {
        // Corners 0 and 1 lie evenly on both sides of 90 degrees, which levels the edge between
        // them: for n = 4 the angles are 45, 135, 225 and 315.
        const float degrees = 90.f - 180.f / float(n) + 360.f * float(i) / float(n);
        list.push_back(FromPolar(degrees * kDegrees, radius));
    }
}

void CommonVectors::SmoothCorners(const std::vector<Vec2>& polygon, float offset, float segments,
                                  std::vector<Vec2>& list) {
    const size_t n = polygon.size();
    for (size_t i = 0; i < n; ++i) {
        // The indices wrap to close the shape: in a square, i = 3 takes points 3, 0 and 1 and so
        // rounds corner 0 last.
        const Vec2 p0 = polygon[i], p1 = polygon[(i + 1) % n], p2 = polygon[(i + 2) % n];
        // A negative count appends nothing at all, while zero falls through to the plain corner.
        if (segments < 0) continue;
        const Vec2 d1 = Normalised(p1 - p0), d2 = Normalised(p2 - p1);
        // Both points lie `offset` from the corner, so the perpendiculars raised there meet at a
        // centre equally far from each, and one radius serves the whole arc.
        const Vec2 a = p1 - d1 * offset, b = p1 + d2 * offset;
        const std::optional<Vec2> centre = segments > 0 && d1 != Vec2{0, 0} && d2 != Vec2{0, 0}
                                               ? LineInsersection(a, a + Orthogonal(d1), b, b + Orthogonal(d2))
                                               : std::nullopt;
        if (!centre) {
            list.push_back(p1);
            continue;
        }
        const Vec2 c = *centre;
        const float r = glm::length(a - c);
        float from = std::atan2(a.y - c.y, a.x - c.x);
        const float to = std::atan2(b.y - c.y, b.x - c.x);
        // Keeps the angle growing from a to b across the jump of atan2 at 180 degrees: from 170 to
        // -100 becomes -190 to -100, a quarter turn.
        if (to < from) from -= 2 * std::numbers::pi_v<float>;
        for (int j = 0; float(j) <= segments; ++j) {
            const float t = std::clamp(float(j) / segments, 0.f, 1.f);
            const float angle = from + (to - from) * t;
            list.push_back(c + r * Vec2{std::cos(angle), std::sin(angle)});
        }
    }
}

}  // namespace zirra::home
