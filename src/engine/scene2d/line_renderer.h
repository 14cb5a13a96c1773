#pragma once

// A polyline in the 2D world: `width` world units thick, joints rounded so that bends have no gaps, and round
// ends when asked. Points are in world units, or in the node's space without `useWorldSpace`.

#include <vector>

#include "engine/geometry.h"
#include "engine/scene2d/world_renderer.h"

namespace zirra {

class LineRenderer : public WorldRenderer {
public:
    const std::vector<Vec2>& points() const { return points_; }
    void SetPoints(std::vector<Vec2> points);
    void SetPointCount(size_t count);
    // Out-of-range indices are ignored.
    void SetPoint(size_t index, Vec2 point);
    float width() const { return width_; }
    void SetWidth(float width);
    const Color& color() const { return color_; }
    void SetColor(Color color);
    bool roundCaps() const { return roundCaps_; }
    void SetRoundCaps(bool round);
    bool useWorldSpace = true;

    void BuildWorldMesh(Mesh& mesh) const override;

private:
    std::vector<Vec2> points_;
    float width_ = 0.1f;
    Color color_ = colors::White;
    bool roundCaps_ = false;
};

}  // namespace zirra
