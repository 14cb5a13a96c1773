#pragma once

// The wheel's line from letter to letter to the finger: the framework's thick line, which can first smooth its
// points into a curve through them. Smoothed, its turns are so gentle that each joint is one bevel triangle.

#include <vector>

#include "framework/ui/ui_line.h"

namespace zirra::wordconnect {

class UILine : public zirra::UILine {
public:
    bool cubicSpline = false;
    // Points of the smoothed line; raised to the number of given points when fewer, and kept raised.
    int cubicSplinePoints = 0;

    // Copies the points, one of each run of equal neighbours, and smooths them when asked and there are three or
    // more.
    void SetPoints(const std::vector<Vec2>& newPoints);
    // Points are only ever set whole, never edited in place.
    void LinePointsUpdated() = delete;

    void FillGap(Mesh& mesh, Vec2 point1, Vec2 point2, Vec2 pivot, float angle) const override;

private:
    std::vector<float> x_, y_, xs_, ys_;
};

}  // namespace zirra::wordconnect
