#pragma once

// Plane geometry for the calendar's vector shapes: line intersections, regular polygons and rounded corners.
// The two scratch lists are shared by every shape's rebuild, so a rebuild allocates nothing once they have grown.

#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace zirra::home {

struct CommonVectors {
    static std::vector<Vec2> mTmpList;
    static std::vector<Vec2> mTmpSmoothList;

    // Where the line through a1 and a2 crosses the line through b1 and b2; none when they are parallel.
    static std::optional<Vec2> LineInsersection(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);
    static Vec2 Orthogonal(Vec2 v) { return {v.y, -v.x}; }
    // `angle` in radians.
    static Vec2 FromPolar(float angle, float radius);
    static Vec2 InterpolateUV(Vec2 v, Vec2 min, Vec2 size) { return {(v.x - min.x) / size.x, (v.y - min.y) / size.y}; }
    // Appends the n corners of a regular polygon of that radius about the origin, its top edge horizontal.
    // `alternateRadius` is kept for callers and has no effect.
    static void NPolygon(int n, float radius, float alternateRadius, std::vector<Vec2>& list);
    // Appends `polygon` with every corner replaced by an arc that leaves and rejoins its edges `offset` away from
    // it, in `segments` steps (segments + 1 points a corner), starting with the corner at point 1. A corner that
    // cannot be rounded (no segments, or edges in one line) stays the plain corner.
    static void SmoothCorners(const std::vector<Vec2>& polygon, float offset, float segments, std::vector<Vec2>& list);
};

}  // namespace zirra::home
