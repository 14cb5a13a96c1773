/*
 * Builds the triangles of three graphics from the rectangle, colour and mesh handed in with each
 * fill. The frame and the grid pass each line to the shared line helpers, while the polygon is
 * computed here as a fan around a centre vertex. Its outline lives in scratch lists shared through
 * `CommonVectors`, so the points hold only until the next fill and two fills must not overlap.
 */
#include "home/calendar/vector_shapes.h"

#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "home/calendar/common_methods.h"
#include "home/calendar/common_vectors.h"

namespace zirra::home {

void FlexibleFrame::Fill(MeshFill& fill) {
    const Rect& r = fill.rect;
    const Rect vertical = CommonMethods::VerticalTextureTile(TextureTile);
    const Rect horizontal = CommonMethods::HorizontalTextureTile(TextureTile);
    // y grows upwards, so the "top" line runs along the rectangle's lower edge.
    if (ShowLeft) CommonMethods::DrawVertical(r.x - Offset, r, LineThickness, vertical, fill.color, fill.mesh);
    if (ShowRight)
        CommonMethods::DrawVertical(r.x + r.width + Offset, r, LineThickness, vertical, fill.color, fill.mesh);
    if (ShowTop) CommonMethods::DrawHorizontal(r.y - Offset, r, LineThickness, horizontal, fill.color, fill.mesh);
    if (ShowBottom)
        CommonMethods::DrawHorizontal(r.y + r.height + Offset, r, LineThickness, horizontal, fill.color, fill.mesh);
}

void FlexibleGrid::Fill(MeshFill& fill) {
    const Rect& r = fill.rect;
    // Starts at 1 because the outer edges get no line: 7 columns on a width of 700 give lines at
    // 100, 200 and so on up to 600. A count of 1 or less draws none.
    for (int i = 1; i < TotalColumns; ++i)
        CommonMethods::DrawVertical(r.x + r.width * float(i) / float(TotalColumns), r, ColumnLineThickness,
                                    CommonMethods::VerticalTextureTile(TextureTile), fill.color, fill.mesh);
    for (int i = 1; i < TotalRows; ++i)
        CommonMethods::DrawHorizontal(r.y + r.height * float(i) / float(TotalRows), r, RowLineThickness,
                                      CommonMethods::HorizontalTextureTile(TextureTile), fill.color, fill.mesh);
}

void ParameterizedShape::Fill(MeshFill& fill) {
    if (EdgeCount < 3) return;
    const Rect& r = fill.rect;
    std::vector<Vec2>& corners = CommonVectors::mTmpList;
    corners.clear();
    // Half the shorter side is the radius, 60 for a rectangle of 200 by 120, so the polygon fits
    // whichever way it is turned.
    CommonVectors::NPolygon(EdgeCount, std::min(r.width, r.height) / 2, 0, corners);
    std::vector<Vec2>* points = &corners;
    if (EdgeRoundingOffset > 0) {
        CommonVectors::mTmpSmoothList.clear();
        CommonVectors::SmoothCorners(corners, EdgeRoundingOffset, EdgeRoundingSegments, CommonVectors::mTmpSmoothList);
        points = &CommonVectors::mTmpSmoothList;
    }
    if (points->empty()) return;
    const float angle = Rotation * std::numbers::pi_v<float> / 180;
    const float c = std::cos(angle), s = std::sin(angle);
    // The bounds start at opposite infinities so that the first point sets both.
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY}, mean{0, 0};
    for (Vec2& p : *points) {
        // The braces compute both coordinates from the old point before assigning; setting x first
        // would spoil y.
        p = {p.x * c - p.y * s, p.x * s + p.y * c};
        low = glm::min(low, p);
        high = glm::max(high, p);
        mean += p;
    }
    mean /= float(points->size());
    const Vec2 span = high - low;
    // The bounds are those of the rotated outline, so the picture stays upright while the shape
    // turns. A flat outline has no span to scale by and takes the middle of the picture.
    auto uv = [&](Vec2 p) {
        return fill.texture.Uv(span.x > 0 && span.y > 0 ? CommonVectors::InterpolateUV(p, low, span)
                                                        : Vec2{0.5f, 0.5f});
    };
    const Vec2 centre = r.center();
    const uint32_t count = uint32_t(points->size());
    // The centre is vertex 0 and point k becomes vertex k + 1. The triangles use these numbers
    // directly, so the mesh must be empty on entry.
    fill.mesh.AddVertex(centre, uv(mean), fill.color);
    for (uint32_t k = 0; k < count; ++k) {
        // The remainder closes the fan: with 5 points the last triangle is 0, 5, 1.
        fill.mesh.AddTriangle(0, k + 1, ((k + 1) % count) + 1);
        // The shift puts the mean of the points on the rectangle's centre. The texture position
        // uses the unshifted point, because the bounds were measured before the shift.
        fill.mesh.AddVertex((*points)[k] + (centre - mean), uv((*points)[k]), fill.color);
    }
}

}  // namespace zirra::home
