/*
 * Turns an owner's triangles into a mesh, with the sprite's texture chosen for the size drawn.
 * `Populate` records the scale step it used, and `OnTransformChanged` marks the mesh stale only
 * when that step differs.
 */
#include "engine/ui/mesh_graphic.h"

#include "engine/draw/art_library.h"
#include "engine/node.h"

namespace zirra {

void MeshGraphic::SetFiller(Filler filler) {
    filler_ = std::move(filler);
    SetVerticesDirty();
}

void MeshGraphic::SetSprite(Sprite sprite) {
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    SetVerticesDirty();
}

float MeshGraphic::ArtScale() const {
    const Vec2 native = sprite_.size(), drawn = node().size();
    if (native.x <= 0 || native.y <= 0) return pixelsPerUnit();
    // The larger ratio wins: a 100 by 50 sprite drawn at 200 by 200 gives 2 and 4, so the result
    // is four times `pixelsPerUnit()`.
    return pixelsPerUnit() * std::max(drawn.x / native.x, drawn.y / native.y);
}

void MeshGraphic::OnTransformChanged() {
    if (sprite_ && ArtLibrary::ScaleStep(ArtScale()) != rasterStep_) MarkMeshStale();
}

void MeshGraphic::Populate(Mesh& mesh) {
    const float scale = ArtScale();
    rasterStep_ = ArtLibrary::ScaleStep(scale);
    MeshFill fill{mesh, node().rect(), color(), ArtTextureFor(world(), sprite_, scale)};
    mesh.SetTexture(fill.texture.page);
    Fill(fill);
    // Without a sprite the texture is the white patch, whatever coordinates the filler gave.
    if (!sprite_)
        for (MeshVertex& v : mesh.vertices) v.uv = fill.texture.uvTopLeft;
}

}  // namespace zirra
