#pragma once

// A graphic whose owner makes the triangles: lines, vector shapes, anything an image cannot draw. The owner
// either passes a filler or derives and overrides `Fill`; either way it calls `SetVerticesDirty` when what it
// draws changes. Without a sprite the triangles draw plain vertex colours, whatever texture coordinates they have.

#include <functional>

#include "engine/draw/sprite.h"
#include "engine/ui/art_texture.h"
#include "engine/ui/graphic.h"

namespace zirra {

// What a filler works with: the mesh, already set to the graphic's texture; the node's rectangle; the colour;
// and the texture itself, to map points of the rectangle onto the sprite.
struct MeshFill {
    Mesh& mesh;
    Rect rect;
    Color color;
    ArtTexture texture;

    // The texture coordinates of a point of the rectangle (local space).
    Vec2 Uv(Vec2 local) const {
        return texture.Uv({rect.width > 0 ? (local.x - rect.x) / rect.width : 0,
                           rect.height > 0 ? (local.y - rect.y) / rect.height : 0});
    }
    uint32_t AddVertex(Vec2 local) { return mesh.AddVertex(local, Uv(local), color); }
    uint32_t AddVertex(Vec2 local, Color c) { return mesh.AddVertex(local, Uv(local), c); }
};

class MeshGraphic : public Graphic {
public:
    using Filler = std::function<void(MeshFill&)>;

    MeshGraphic() = default;
    explicit MeshGraphic(Filler filler) : filler_(std::move(filler)) {}

    void SetFiller(Filler filler);
    // The picture the triangles sample; none draws plain colours.
    const Sprite& sprite() const { return sprite_; }
    void SetSprite(Sprite sprite);

    void Populate(Mesh& mesh) final;

protected:
    virtual void Fill(MeshFill& fill) {
        if (filler_) filler_(fill);
    }
    void OnTransformChanged() override;

private:
    float ArtScale() const;

    Filler filler_;
    Sprite sprite_;
    int rasterStep_ = 0;
};

}  // namespace zirra
