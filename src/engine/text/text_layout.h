#pragma once

// Places the characters of a text in a rectangle: line breaks, alignment, shrinking to fit. Positions are in the
// label's local units, y upwards; glyphs are measured at the pixel size the text will be shown at, so what is
// laid out is what is drawn.

#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/text/utf8.h"
#include "platform/fonts.h"

namespace zirra {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextSettings {
    FontFace font = FontFace::Text;
    float fontSize = 36;  // canvas units
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    // Breaks lines between words to fit the width, and inside a word that is wider than the line alone.
    // Without it only line feeds start lines and the text may run past its rectangle.
    bool wrap = true;
    // The distance between baselines, in lines.
    float lineSpacing = 1;
    // Picks the largest whole size from minSize to maxSize at which the text fits its rectangle.
    bool autoSize = false;
    float minSize = 12, maxSize = 72;
    bool operator==(const TextSettings&) const = default;
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    Rect quad;          // local units
    int charIndex = 0;  // the cluster's place in the text
    size_t byte = 0;    // where the cluster begins in the text
    int line = 0;
};

struct TextLine {
    int firstCluster = 0, endCluster = 0;  // [first, end) of the text's clusters, the line feed excluded
    float width = 0;                       // without trailing spaces
    float x = 0, baseline = 0;             // where the line's pen starts
};

struct TextLayout {
    std::vector<PlacedGlyph> glyphs;  // visible characters only, in text order
    std::vector<TextLine> lines;
    // Per cluster of the text: where its pen starts and on which line, for carets and hit tests.
    std::vector<float> clusterX;
    std::vector<float> clusterAdvance;
    std::vector<int> clusterLine;
    float ascent = 0, lineHeight = 0;  // local units
    float fontSize = 0;                // the size used, after shrinking
    int pixelSize = 0;                 // the size glyphs were rasterised at
    float width = 0;                   // the widest line
    float height = 0;                  // from the first line's top to the last line's bottom
    bool fits = true;                  // within the rectangle, without breaking a word
};

// The pixel size glyphs are made at for a size on screen: the nearest whole pixel up to 32, then steps of 2, 4
// and 8 pixels (never more than 3 % off), so that a label scaling in and out makes few distinct glyph sets.
int GlyphPixelSize(float pixelsOnScreen);

// Lays out `text` split into `clusters` in `rect`. `pixelScale` is window pixels per local unit. Without
// `placeGlyphs` it only measures: no glyph picture is made and `glyphs` stays empty.
TextLayout LayoutText(std::string_view text, const std::vector<Cluster>& clusters, const TextSettings& settings,
                      const Rect& rect, float pixelScale, GlyphSource& glyphs, bool placeGlyphs = true);

}  // namespace zirra
