/*
 * Builds one tinted quad from the size, pivot, flips and atlas region, placed in the world by the
 * node's matrix.
 */
#include "engine/scene2d/sprite_renderer.h"

#include "engine/world.h"

namespace zirra {

void SpriteRenderer::SetPicture(const AtlasRegion& picture) {
    picture_ = picture;
    world().SetNeedsRedraw();
}

void SpriteRenderer::SetSize(Vec2 size) {
    size_ = size;
    world().SetNeedsRedraw();
}

void SpriteRenderer::SetColor(Color color) {
    // Setting the same colour again, as an animation might on each frame, requests no redraw.
    if (color_ == color) return;
    color_ = color;
    world().SetNeedsRedraw();
}

void SpriteRenderer::SetFlip(bool x, bool y) {
    flipX_ = x;
    flipY_ = y;
    world().SetNeedsRedraw();
}

void SpriteRenderer::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    world().SetNeedsRedraw();
}

void SpriteRenderer::BuildWorldMesh(Mesh& mesh) const {
    const Affine& m = node().LocalToWorld();
    // The pivot sits on the node's origin: size {2, 1} with pivot {0.5, 0} spans {-1, 0} to {1,
    // 1}.
    const Vec2 lo = -size_ * pivot_, hi = size_ * (Vec2{1, 1} - pivot_);
    const Vec2 corners[4] = {Apply(m, lo), Apply(m, {lo.x, hi.y}), Apply(m, hi), Apply(m, {hi.x, lo.y})};
    float u0 = picture_.u0, u1 = picture_.u1, v0 = picture_.v0, v1 = picture_.v1;
    // Flipping swaps texture coordinates and not corners, so the quad stays in place whatever its
    // pivot.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    // Texture rows run downwards: the top of the picture is v0.
    const Vec2 uvs[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
    mesh.SetTexture(picture_.valid() ? picture_.page : -1);
    mesh.AddQuad(corners, uvs, color_);
}

}  // namespace zirra
