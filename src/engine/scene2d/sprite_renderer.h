#pragma once

// A picture in the 2D world, or a plain coloured quad when it has none: `size` world units across, placed,
// turned and scaled by its node, tinted by `color`.

#include "engine/geometry.h"
#include "engine/scene2d/world_renderer.h"
#include "platform/atlas.h"

namespace zirra {

class SpriteRenderer : public WorldRenderer {
public:
    const AtlasRegion& picture() const { return picture_; }
    // An invalid region draws the plain colour.
    void SetPicture(const AtlasRegion& picture);
    Vec2 size() const { return size_; }
    void SetSize(Vec2 size);
    const Color& color() const { return color_; }
    void SetColor(Color color);
    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void SetFlip(bool x, bool y);
    // The point of the quad on the node's position, as fractions of its size.
    Vec2 pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot);

    void BuildWorldMesh(Mesh& mesh) const override;

private:
    AtlasRegion picture_;
    Vec2 size_{1, 1};
    Color color_ = colors::White;
    bool flipX_ = false, flipY_ = false;
    Vec2 pivot_{0.5f, 0.5f};
};

}  // namespace zirra
