#pragma once

// A label: UTF-8 text in one of the game's faces, aligned, wrapped or overflowing, optionally shrunk to fit its
// rectangle, with a drop shadow, inline colour emoji and the markup of `ParseRichText`. Glyphs are made at the
// label's size on screen. The layout is kept until the text, a setting, the rectangle or the pixel size changes,
// so an unchanged label costs nothing per frame; a label with a rainbow stretch recolours itself every frame and
// keeps the world awake while it is shown.
//
// Per-letter effects: `glyphQuads` gives each visible character's quad, and a component on the same node that
// implements `GlyphQuadModifier` may move or recolour the quads before they are drawn.

#include <string>
#include <vector>

#include "engine/text/rich_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout/layout_source.h"

namespace zirra {

struct GlyphQuad {
    Vec2 corners[4];  // local units: bottom-left, top-left, top-right, bottom-right
    Vec2 uvs[4];
    int page = -1;
    Color color;
    int charIndex = 0;  // the character's place among the text's characters (markup stripped)
    bool shadow = false;
};

class Text;

struct GlyphQuadModifier {
    virtual ~GlyphQuadModifier() = default;
    // `quads` holds the text's quads in text order, shadows excluded; the shadow follows what is done here.
    virtual void ModifyGlyphQuads(const Text& text, std::vector<GlyphQuad>& quads) = 0;
};

class Text : public Graphic, public LayoutSource {
public:
    Text() = default;
    explicit Text(std::string text) : source_(std::move(text)) { Parse(); }

    const std::string& text() const { return source_; }
    void SetText(std::string text);
    // The text without markup, as shown.
    const std::string& shownText() const { return rich_.plain; }
    const std::vector<Cluster>& clusters() const { return clusters_; }
    // Markup on by default; off for what a player typed, which is shown as written.
    bool richText() const { return richText_; }
    void SetRichText(bool value);

    const TextSettings& settings() const { return settings_; }
    void SetSettings(const TextSettings& settings);
    void SetFont(FontFace font);
    void SetFontSize(float size);
    void SetAlignment(HorizontalAlign horizontal, VerticalAlign vertical);
    void SetWrap(bool wrap);
    void SetLineSpacing(float lines);
    // Shrinks to fit between the two sizes; the font size is then unused.
    void SetAutoSize(float minSize, float maxSize);
    void ClearAutoSize();

    // Offset in local units, x rightwards and y upwards (a shadow below is negative y).
    void SetShadow(Vec2 offset, Color color);
    void ClearShadow();
    bool hasShadow() const { return shadow_.has_value(); }

    // --- For layout: the size the text asks for, at its own font size (the largest when auto-sized) ---
    // The widest line, unwrapped, and the height of the text wrapped to `width` (unbounded: only line feeds).
    Vec2 PreferredSize(float width = -1);
    // For the layouts: the width the text needs on one line, and the height it needs at its present width.
    float PreferredSize(Axis axis) const override;
    float preferredWidth() { return PreferredSize().x; }
    // Wrapped to the current rectangle's width when wrapping.
    float preferredHeight();

    // The current layout in local units, laid out now if stale.
    const TextLayout& layout();
    // The font size shown, after shrinking.
    float shownFontSize() { return layout().fontSize; }
    // The quads of the visible characters, as drawn before modifiers, in text order.
    const std::vector<GlyphQuad>& glyphQuads();
    // Where a caret before the byte `offset` of the shown text stands: x, and the line's bottom and top.
    Vec2 CaretPosition(size_t offset, float* lineBottom = nullptr, float* lineTop = nullptr);
    // The character boundary (byte of the shown text) nearest to a local point.
    size_t OffsetAt(Vec2 local);

    // Times the text was laid out, to check that unchanged labels are left alone.
    int layoutCount() const { return layoutCount_; }

    void Populate(Mesh& mesh) override;
    void CheckVertices() override;

protected:
    void Update() override;

private:
    struct LayoutKey {
        Rect rect;
        int pixelSize = 0;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey CurrentKey() const;
    float PixelScale() const;
    void Parse();
    void TextChanged();
    void SettingsChanged();
    void BuildQuads();
    Color ColorOf(const PlacedGlyph& glyph) const;

    std::string source_;
    RichText rich_;
    std::vector<Cluster> clusters_;
    bool richText_ = true;
    bool hasRainbow_ = false;
    TextSettings settings_;
    struct Shadow {
        Vec2 offset;
        Color color;
    };
    std::optional<Shadow> shadow_;

    TextLayout layout_;
    LayoutKey layoutKey_;
    bool layoutValid_ = false;
    int layoutCount_ = 0;
    std::vector<GlyphQuad> quads_;
    bool quadsValid_ = false;
    Color quadsColor_;  // the label's colour when the quads were made
    // The last preferred-size question and its answer.
    float preferredFor_ = 0;
    int preferredPixelSize_ = 0;
    bool preferredValid_ = false;
    Vec2 preferred_;
    bool warnedNoFonts_ = false;
};

}  // namespace zirra
