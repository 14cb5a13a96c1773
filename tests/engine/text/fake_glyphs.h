#pragma once

// Made-up, monospaced metrics for layout tests: at pixel size P every character advances P pixels, the ascent
// is 0.8 P and the descent 0.2 P, so a line is P high. "AV" kerns by -P/10. Emoji are 128 x 128 pictures; a
// letter with marks is one glyph too.
// Glyphs of letters after 'm' sit on page 1, the rest on page 0.

#include <map>
#include <string>

#include "platform/fonts.h"

namespace zirra::testing {

class FakeGlyphs final : public GlyphSource {
public:
    FontMetrics Metrics(FontFace, int p) override { return {0.8f * p, -0.2f * p}; }
    float Advance(FontFace, int p, char32_t) override { return float(p); }
    float Kerning(FontFace, int p, char32_t a, char32_t b) override { return a == 'A' && b == 'V' ? -0.1f * p : 0.f; }
    const Glyph& GetGlyph(FontFace, int p, char32_t cp) override {
        ++made[p];
        Glyph& g = glyphs[{p, cp}];
        g.advance = float(p);
        g.width = int(0.8f * p);
        g.height = int(0.7f * p);
        g.offsetY = -0.7f * p;
        g.region = {cp > 'm' && cp < 0x80 ? 1 : 0, 0, 0, g.width, g.height, 0.f, 0.f, 0.5f, 0.5f};
        return g;
    }
    const Glyph& GetCluster(FontFace face, int p, std::string_view cluster) override {
        ++shapedMade;
        return GetGlyph(face, p, 0x10000 + char32_t(cluster.size()));
    }
    float ClusterAdvance(FontFace, int p, std::string_view) override { return float(p); }
    const Glyph& GetEmoji(std::string_view cluster) override {
        Glyph& g = emoji[std::string(cluster)];
        g.width = g.height = 128;
        g.advance = 128;
        g.colored = true;
        g.region = {0, 0, 0, 128, 128, 0.5f, 0.5f, 1.f, 1.f};
        return g;
    }

    std::map<int, int> made;  // glyph requests by pixel size
    int shapedMade = 0;

private:
    std::map<std::pair<int, char32_t>, Glyph> glyphs;
    std::map<std::string, Glyph> emoji;
};

}  // namespace zirra::testing
