/*
 * Refits a line's points as a cubic curve before they are drawn, and closes its joints with single
 * triangles while smoothing is on.
 */
#include "wordconnect/ui_line.h"

#include "engine/draw/mesh.h"
#include "wordconnect/cubic_spline.h"

namespace zirra::wordconnect {

void UILine::SetPoints(const std::vector<Vec2>& newPoints) {
    zirra::UILine::SetPoints(newPoints);
    std::vector<Vec2>& points = LinePoints();
    if (!cubicSpline || points.size() < 3) return;
    // With 10 asked for and 14 given the setting becomes 14, and a later line of 5 points is
    // fitted to 14 as well.
    cubicSplinePoints = std::max(cubicSplinePoints, int(points.size()));
    x_.clear();
    y_.clear();
    for (Vec2 p : points) {
        x_.push_back(p.x);
        y_.push_back(p.y);
    }
    // The points are cleared after this check, so a failed fit leaves the straight line in place.
    if (!CubicSpline::FitParametric(x_, y_, cubicSplinePoints, xs_, ys_)) return;
    points.clear();
    for (size_t i = 0; i < xs_.size(); ++i) points.push_back({xs_[i], ys_[i]});
}

void UILine::FillGap(Mesh& mesh, Vec2 point1, Vec2 point2, Vec2 pivot, float angle) const {
    if (!cubicSpline) return zirra::UILine::FillGap(mesh, point1, point2, pivot, angle);
    const Color c = color();
    const uint32_t first = mesh.AddVertex(point2, {0, 0}, c);
    mesh.AddVertex(point1, {0, 0}, c);
    mesh.AddVertex(pivot, {0, 0}, c);
    mesh.AddTriangle(first, first + 1, first + 2);
}

}  // namespace zirra::wordconnect
