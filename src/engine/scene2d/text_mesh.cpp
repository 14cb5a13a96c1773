/*
 * Lays text out in a box in the node's space and adds a textured quad for each glyph that has a
 * picture. SetText keeps the clusters in step with the text, while the layout is made afresh on
 * each mesh build, with PixelsPerUnit telling it how large the glyphs appear on screen.
 */
#include "engine/scene2d/text_mesh.h"

#include <cmath>

#include "engine/scene2d/camera.h"
#include "engine/world.h"
#include "platform/fonts.h"

namespace zirra {

void TextMesh::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // LayoutText takes the text and the clusters together, so both must change in the same step.
    clusters_ = SplitClusters(text_);
    world().SetNeedsRedraw();
}

void TextMesh::SetSettings(const TextSettings& settings) {
    settings_ = settings;
    world().SetNeedsRedraw();
}

void TextMesh::SetColor(Color color) {
    color_ = color;
    world().SetNeedsRedraw();
}

void TextMesh::SetSize(Vec2 size) {
    size_ = size;
    world().SetNeedsRedraw();
}

void TextMesh::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    world().SetNeedsRedraw();
}

float TextMesh::PixelsPerUnit() const {
    // As the first camera shows it, times the node's own scale.
    float perUnit = 1;
    // A viewport 1000 pixels high with size 5 shows 10 units, which makes 100 pixels per unit.
    // Without a camera the factor stays 1.
    if (const Camera* camera = world().FindObjectOfType<Camera>(); camera && camera->orthographicSize() > 0)
        perUnit = camera->PixelRect().height / (2 * camera->orthographicSize());
    const Affine& m = node().LocalToWorld();
    // The root of the determinant is a single average for uneven scales: 2 and 8 give 4. The
    // absolute value covers mirrored nodes, whose determinant is negative.
    return perUnit * std::sqrt(std::abs(m[0][0] * m[1][1] - m[1][0] * m[0][1]));
}

void TextMesh::BuildWorldMesh(Mesh& mesh) const {
    GlyphSource* glyphs = world().services().Get<GlyphSource>();
    if (!glyphs || text_.empty()) return;
    // Size {4, 1} with a centred pivot gives the box {-2, -0.5, 4, 1}.
    const Rect box{-size_.x * pivot_.x, -size_.y * pivot_.y, size_.x, size_.y};
    const TextLayout layout = LayoutText(text_, clusters_, settings_, box, PixelsPerUnit(), *glyphs);
    const Affine& m = node().LocalToWorld();
    for (const PlacedGlyph& placed : layout.glyphs) {
        if (!placed.glyph || !placed.glyph->region.valid()) continue;
        const AtlasRegion& r = placed.glyph->region;
        const Rect& q = placed.quad;
        const Vec2 corners[4] = {Apply(m, {q.x, q.y}), Apply(m, {q.x, q.y + q.height}),
                                 Apply(m, {q.x + q.width, q.y + q.height}), Apply(m, {q.x + q.width, q.y})};
        const Vec2 uvs[4] = {{r.u0, r.v1}, {r.u0, r.v0}, {r.u1, r.v0}, {r.u1, r.v1}};
        mesh.SetTexture(r.page);
        // Coloured glyphs keep their own colours and take just the alpha, so they still fade with
        // the text.
        mesh.AddQuad(corners, uvs, placed.glyph->colored ? Color{1, 1, 1, color_.a} : color_);
    }
}

}  // namespace zirra
