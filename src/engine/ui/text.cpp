/*
 * Turns a string and its settings into coloured glyph quads through a chain of caches. `Parse`
 * splits the source into plain text, runs and clusters; `layout` places glyphs for the current
 * rectangle and pixel size; `BuildQuads` colours them; `Populate` passes them to modifiers and
 * writes the mesh. A change of text or settings clears the caches through `SettingsChanged`, while
 * a new colour or shadow leaves the layout alone. Caret and pointer queries call `layout` first,
 * and their byte offsets refer to the shown text, not to the source with its markup.
 */
#include "engine/ui/text.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zirra {

namespace {

// Large enough to hold any text, small enough to keep the arithmetic finite.
constexpr float kUnbounded = 1e7f;
// Rainbow: hue turns per second, and the hue step from one letter to the next.
constexpr double kRainbowSpeed = 0.5;
// A full circle of hue takes two seconds in time and 12.5 letters along the text (1 / 0.08).
constexpr double kRainbowSpread = 0.08;

// Only the fraction of `turns` counts. At 1.25, h is 1.5, so case 1 applies with f = 0.5 and q =
// 0.625: the colour (0.625, 1, 0.25). The `% 6` catches a fraction that rounds up to 1 as a float
// and makes h 6.
Color Hue(double turns, float alpha) {
    const float h = float(turns - std::floor(turns)) * 6.f;
    constexpr float s = 0.75f, v = 1.f;
    const float f = h - std::floor(h);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (int(h) % 6) {
        case 0:
            return {v, t, p, alpha};
        case 1:
            return {q, v, p, alpha};
        case 2:
            return {p, v, t, alpha};
        case 3:
            return {p, q, v, alpha};
        case 4:
            return {t, p, v, alpha};
        default:
            return {v, p, q, alpha};
    }
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == source_) return;
    source_ = std::move(text);
    TextChanged();
}

void Text::SetRichText(bool value) {
    if (richText_ == value) return;
    richText_ = value;
    TextChanged();
}

void Text::Parse() {
    rich_ = richText_ ? ParseRichText(source_) : PlainText(source_);
    clusters_ = SplitClusters(rich_.plain);
    hasRainbow_ = rich_.hasRainbow();
}

void Text::TextChanged() {
    Parse();
    SettingsChanged();
}

void Text::SettingsChanged() {
    layoutValid_ = false;
    quadsValid_ = false;
    preferredValid_ = false;
    SetVerticesDirty();
    LayoutSystem::MarkDirty(node());
}

float Text::PreferredSize(Axis axis) const {
    // Measuring fills caches; the text itself does not change.
    auto* self = const_cast<Text*>(this);
    // The height depends on the width the node has now, which is settled because layouts finish
    // the x axis before they start on y.
    return axis == Axis::Horizontal ? self->PreferredSize(-1).x : self->PreferredSize(node().size().x).y;
}

void Text::SetSettings(const TextSettings& settings) {
    if (settings == settings_) return;
    settings_ = settings;
    SettingsChanged();
}

void Text::SetFont(FontFace font) {
    TextSettings s = settings_;
    s.font = font;
    SetSettings(s);
}

void Text::SetFontSize(float size) {
    TextSettings s = settings_;
    s.fontSize = size;
    SetSettings(s);
}

void Text::SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical) {
    TextSettings s = settings_;
    s.horizontal = horizontal;
    s.vertical = vertical;
    SetSettings(s);
}

void Text::SetWrap(bool wrap) {
    TextSettings s = settings_;
    s.wrap = wrap;
    SetSettings(s);
}

void Text::SetLineSpacing(float lines) {
    TextSettings s = settings_;
    s.lineSpacing = lines;
    SetSettings(s);
}

void Text::SetAutoSize(float minSize, float maxSize) {
    TextSettings s = settings_;
    s.autoSize = true;
    s.minSize = std::min(minSize, maxSize);
    s.maxSize = std::max(minSize, maxSize);
    SetSettings(s);
}

void Text::ClearAutoSize() {
    TextSettings s = settings_;
    s.autoSize = false;
    SetSettings(s);
}

void Text::SetShadow(Vec2 offset, Color color) {
    // `Populate` adds the shadow from finished quads, so a change needs new vertices but no new
    // layout.
    if (shadow_ && shadow_->offset == offset && shadow_->color == color) return;
    shadow_ = Shadow{offset, color};
    SetVerticesDirty();
}

void Text::ClearShadow() {
    if (!shadow_) return;
    shadow_.reset();
    SetVerticesDirty();
}

float Text::PixelScale() const {
    const Affine& m = node().LocalToWorld();
    const float sx = std::hypot(m[0][0], m[0][1]), sy = std::hypot(m[1][0], m[1][1]);
    const float scale = std::max(sx, sy);
    if (scale > 1e-4f) return scale;
    // Scaled to nothing (a pop-in's first frame): measure as at full size, not at a size never shown.
    const Canvas* canvas = this->canvas();
    return canvas ? const_cast<Canvas*>(canvas)->rootCanvas().scaleFactor() : 1.f;
}

Text::LayoutKey Text::CurrentKey() const {
    const float size = settings_.autoSize ? settings_.maxSize : settings_.fontSize;
    // The pixel size is a whole number, so a scale change too small to alter it keeps the layout.
    return {node().rect(), GlyphPixelSize(size * PixelScale())};
}

const TextLayout& Text::layout() {
    const LayoutKey key = CurrentKey();
    if (layoutValid_ && key == layoutKey_) return layout_;
    layoutKey_ = key;
    layoutValid_ = true;
    quadsValid_ = false;
    GlyphSource* glyphs = world().services().Get<GlyphSource>();
    if (!glyphs) {
        if (!std::exchange(warnedNoFonts_, true)) LogWarning("Text {}: no fonts to draw with", node().Path());
        layout_ = {};
        return layout_;
    }
    layout_ = LayoutText(rich_.plain, clusters_, settings_, key.rect, PixelScale(), *glyphs);
    ++layoutCount_;
    return layout_;
}

Vec2 Text::PreferredSize(float width) {
    const float size = settings_.autoSize ? settings_.maxSize : settings_.fontSize;
    const int pixelSize = GlyphPixelSize(size * PixelScale());
    if (preferredValid_ && preferredFor_ == width && preferredPixelSize_ == pixelSize) return preferred_;
    GlyphSource* glyphs = world().services().Get<GlyphSource>();
    if (!glyphs) return {};
    TextSettings s = settings_;
    // Measures at the largest size with shrinking off, since the question is how much room the
    // text wants, not how it fits. A negative width also turns wrapping off and measures in a
    // practically endless rectangle.
    s.autoSize = false;
    s.fontSize = size;
    s.wrap = settings_.wrap && width >= 0;
    const TextLayout measured = LayoutText(
        rich_.plain, clusters_, s, {0, 0, width >= 0 ? width : kUnbounded, kUnbounded}, PixelScale(), *glyphs, false);
    preferred_ = {measured.width, measured.height};
    preferredFor_ = width;
    preferredPixelSize_ = pixelSize;
    preferredValid_ = true;
    return preferred_;
}

float Text::preferredHeight() {
    return PreferredSize(settings_.wrap ? node().rect().width : -1.f).y;
}

void Text::CheckVertices() {
    // Only compares keys; the new layout waits until `Populate` or a query asks for it.
    if (!layoutValid_ || CurrentKey() != layoutKey_) SetVerticesDirty();
}

Color Text::ColorOf(const PlacedGlyph& glyph) const {
    const Color base = color();
    // Coloured glyphs carry their own colours, so a white tint leaves them as they are and only
    // the label's alpha applies.
    if (glyph.glyph && glyph.glyph->colored) return colors::White.WithAlpha(base.a);
    const RichText::Run& run = rich_.RunAt(glyph.byte);
    if (run.rainbow) return Hue(time().unscaledTime * kRainbowSpeed + double(glyph.charIndex) * kRainbowSpread, base.a);
    // Alphas multiply, so coloured stretches fade with their label: 0.5 in the markup and 0.5 on
    // the label give 0.25.
    if (run.color) return run.color->WithAlpha(run.color->a * base.a);
    return base;
}

void Text::BuildQuads() {
    const TextLayout& l = layout();
    quads_.clear();
    quads_.reserve(l.glyphs.size());
    for (const PlacedGlyph& g : l.glyphs) {
        const Rect& r = g.quad;
        const AtlasRegion& a = g.glyph->region;
        // Corners and texture coordinates both run bottom-left, top-left, top-right, bottom-right.
        // The bottom ones take v1 and the top ones v0, since v0 is the glyph's upper edge.
        GlyphQuad q{{{r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}},
                    {{a.u0, a.v1}, {a.u0, a.v0}, {a.u1, a.v0}, {a.u1, a.v1}},
                    a.page,
                    ColorOf(g),
                    g.charIndex};
        quads_.push_back(q);
    }
    quadsColor_ = color();
    // Rainbow quads never count as valid, because their hue depends on the time of the call. For
    // other labels `quadsColor_` tells `glyphQuads` when a new tint needs new quads.
    quadsValid_ = !hasRainbow_;
}

const std::vector<GlyphQuad>& Text::glyphQuads() {
    layout();
    if (!quadsValid_ || quadsColor_ != color()) BuildQuads();
    return quads_;
}

void Text::Populate(Mesh& mesh) {
    glyphQuads();
    std::vector<GlyphQuad> modified;
    const std::vector<GlyphQuad>* drawn = &quads_;
    for (const auto& component : node().components()) {
        auto* modifier = dynamic_cast<GlyphQuadModifier*>(component.get());
        if (!modifier || !component->IsAlive() || !component->isActiveAndEnabled()) continue;
        // Modifiers work on a copy, so `quads_` stays as laid out and effects do not pile up from
        // one draw to the next. The first modifier triggers the copy; later ones carry on from its
        // result, in component order.
        if (drawn != &modified) modified = quads_;
        drawn = &modified;
        modifier->ModifyGlyphQuads(*this, modified);
    }
    if (shadow_) {
        // All shadows go in before the letters, so no shadow covers a neighbouring letter. Each
        // one uses its quad's modified corners and alpha, and so moves and fades with it.
        for (const GlyphQuad& q : *drawn) {
            Vec2 corners[4];
            for (int i = 0; i < 4; ++i) corners[i] = q.corners[i] + shadow_->offset;
            mesh.SetTexture(q.page);
            mesh.AddQuad(corners, q.uvs, shadow_->color.WithAlpha(shadow_->color.a * q.color.a));
        }
    }
    for (const GlyphQuad& q : *drawn) {
        mesh.SetTexture(q.page);
        mesh.AddQuad(q.corners, q.uvs, q.color);
    }
}

void Text::Update() {
    if (!hasRainbow_) return;
    // The hue moves on: redraw, and do not let the loop sleep.
    SetVerticesDirty();
    world().KeepAwake();
}

Vec2 Text::CaretPosition(size_t offset, float* lineBottom, float* lineTop) {
    const TextLayout& l = layout();
    const int n = int(clusters_.size());
    // Stops at the first cluster that starts at or after `offset`, so an offset inside a
    // multi-byte cluster lands on the boundary after it.
    int i = 0;
    while (i < n && clusters_[i].begin < offset) ++i;
    float x = 0;
    int line = 0;
    if (i < n) {
        x = l.clusterX[i];
        line = l.clusterLine[i];
    } else if (n > 0 && !l.lines.empty()) {
        const Cluster& last = clusters_[n - 1];
        // After a final line break the caret belongs at the start of the last line, not beside the
        // break.
        if (last.first == '\n' || last.first == '\r' || last.first == 0x2028) {
            line = int(l.lines.size()) - 1;
            x = l.lines.back().x;
        } else {
            x = l.clusterX[n - 1] + l.clusterAdvance[n - 1];
            line = l.clusterLine[n - 1];
        }
    }
    float top = 0;
    if (line < int(l.lines.size())) {
        top = l.lines[line].baseline + l.ascent;
    } else {
        // No text: where its first line would stand.
        const Rect r = node().rect();
        // In the middle case, a rectangle 100 high from y 0 with lines of 40 puts the top at 70
        // and the bottom at 30.
        top = settings_.vertical == VerticalAlign::Top      ? r.y + r.height
              : settings_.vertical == VerticalAlign::Middle ? r.y + (r.height + l.lineHeight) * 0.5f
                                                            : r.y + l.lineHeight;
        x = settings_.horizontal == HorizontalAlign::Left     ? r.x
            : settings_.horizontal == HorizontalAlign::Center ? r.x + r.width * 0.5f
                                                              : r.x + r.width;
    }
    if (lineTop) *lineTop = top;
    if (lineBottom) *lineBottom = top - l.lineHeight;
    return {x, top - l.lineHeight * 0.5f};
}

size_t Text::OffsetAt(Vec2 local) {
    const TextLayout& l = layout();
    if (l.lines.empty()) return 0;
    int line = 0;
    float best = std::numeric_limits<float>::infinity();
    for (int i = 0; i < int(l.lines.size()); ++i) {
        const float middle = l.lines[i].baseline + l.ascent - l.lineHeight * 0.5f;
        if (std::abs(local.y - middle) < best) best = std::abs(local.y - middle), line = i;
    }
    const TextLine& chosen = l.lines[line];
    // A point left of a cluster's centre means the boundary before it: with x 100 and advance 20,
    // 109 stops here and 110 goes on. Right of the last centre, the result is the boundary after
    // the line's last cluster.
    for (int i = chosen.firstCluster; i < chosen.endCluster; ++i)
        if (local.x < l.clusterX[i] + l.clusterAdvance[i] * 0.5f) return clusters_[i].begin;
    return chosen.endCluster < int(clusters_.size()) ? clusters_[chosen.endCluster].begin : rich_.plain.size();
}

}  // namespace zirra
