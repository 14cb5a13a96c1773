/*
 * Lays out text in a rectangle by measuring its clusters, breaking them into lines and then
 * positioning lines and glyphs. LayoutText settles the font size, by binary search when
 * auto-sizing, and LayoutAt turns that size into a glyph pixel size and a Pass. Pass::Run then
 * calls MeasureAll, Break and, when glyphs are wanted, Place. Measures, clusters and the
 * per-cluster output share one index. Glyph pixels become local units through Pass::unit, so
 * widths and quads agree.
 */
#include "engine/text/text_layout.h"

#include <cmath>
#include <limits>

namespace zirra {

namespace {

constexpr float kUnbounded = std::numeric_limits<float>::infinity();
// Measuring in pixels rounds; a line that matches its box to a hair still fits.
constexpr float kTolerance = 0.01f;

bool IsSpace(char32_t c) {
    // U+00A0, the no-break space, is left out: no line breaks at it, and it counts in the width of
    // a line.
    return c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2002 && c <= 0x200B);
}
bool IsLineFeed(char32_t c) {
    return c == '\n' || c == '\r' || c == 0x2028;
}
// Scripts written without spaces: a line may break before any of their characters.
bool BreaksAnywhere(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

// What Break needs to know of one cluster, in local units. Breaking reads only these, so a cluster
// is looked up in the glyph source once per layout however often its line is retried.
struct Measure {
    float advance = 0;
    float kernBefore = 0;  // to the previous cluster, dropped at the start of a line
    bool space = false, lineFeed = false, breakBefore = false, breakAfter = false;
};

// One layout at one font size. It holds references to the caller's clusters, settings and glyph
// source, so it must not outlive the call that made it.
struct Pass {
    std::string_view text;
    const std::vector<Cluster>& clusters;
    const TextSettings& settings;
    GlyphSource& glyphs;
    float fontSize;
    int pixelSize;
    float unit;  // local units per glyph pixel
    FontMetrics metrics;

    // Scales a picture to the height of the line. With metrics 40 pixels high, a unit of 0.5 and a
    // picture 128 pixels high, the scale is 20/128. A picture without height gets 0 instead of a
    // division by zero.
    float EmojiScale(const Glyph& g) const { return g.height > 0 ? metrics.height() * unit / float(g.height) : 0.f; }
    bool AsEmoji(const Cluster& c) const { return c.emoji && settings.font != FontFace::Icons; }
    // A letter with marks, shaped whole; a lone codepoint goes glyph by glyph.
    bool Shaped(const Cluster& c) const {
        // More bytes than the first codepoint needs means that others follow it: "e" with U+0301
        // is 3 bytes against 1. '\r' is excluded because "\r\n" is a single cluster too.
        return !c.emoji && c.first != '\r' && c.size() > Utf8Length(c.first) && settings.font != FontFace::Icons;
    }
    static size_t Utf8Length(char32_t cp) { return cp < 0x80 ? 1 : cp < 0x800 ? 2 : cp < 0x10000 ? 3 : 4; }
    std::string_view Of(const Cluster& c) const { return text.substr(c.begin, c.size()); }

    std::vector<Measure> MeasureAll() const {
        std::vector<Measure> out(clusters.size());
        for (size_t i = 0; i < clusters.size(); ++i) {
            const Cluster& c = clusters[i];
            Measure& m = out[i];
            m.lineFeed = IsLineFeed(c.first);
            m.space = IsSpace(c.first);
            m.breakBefore = BreaksAnywhere(c.first);
            m.breakAfter = m.breakBefore || c.first == '-' || c.first == 0x2014;
            // A line feed keeps advance 0, so it never widens the line it ends.
            if (m.lineFeed) continue;
            if (AsEmoji(c)) {
                const Glyph& g = glyphs.GetEmoji(Of(c));
                m.advance = float(g.width) * EmojiScale(g);
            } else if (Shaped(c)) {
                m.advance = glyphs.ClusterAdvance(settings.font, pixelSize, Of(c)) * unit;
            } else if (c.first == '\t') {
                // A tab is as wide as four spaces wherever it stands; there are no tab stops.
                m.advance = glyphs.Advance(settings.font, pixelSize, ' ') * unit * 4;
            } else {
                m.advance = glyphs.Advance(settings.font, pixelSize, c.first) * unit;
                // Kerning is looked up by a pair of codepoints, so it applies only between two
                // clusters drawn as single glyphs on the same line.
                if (i > 0 && !out[i - 1].lineFeed && !AsEmoji(clusters[i - 1]) && !Shaped(clusters[i - 1]))
                    m.kernBefore = glyphs.Kerning(settings.font, pixelSize, clusters[i - 1].first, c.first) * unit;
            }
        }
        return out;
    }

    // Splits into lines no wider than `maxWidth`. Sets `brokeWord` when a word alone was wider than a line.
    std::vector<TextLine> Break(const std::vector<Measure>& m, float maxWidth, bool& brokeWord) const {
        std::vector<TextLine> lines;
        const int n = int(m.size());
        // Closes the line [first, end). The width is taken only at non-space clusters, so trailing
        // spaces don't shift centred or right-aligned text.
        auto emit = [&](int first, int end) {
            TextLine line{first, end, 0};
            float pen = 0;
            for (int i = first; i < end; ++i) {
                pen += (i > first ? m[i].kernBefore : 0) + m[i].advance;
                if (!m[i].space) line.width = pen;
            }
            lines.push_back(line);
        };
        // breakAt is the index where a next line could start, or -1 when none has been seen since
        // the last break.
        int start = 0, breakAt = -1;
        float pen = 0;
        for (int i = 0; i < n;) {
            if (m[i].lineFeed) {
                emit(start, i);
                // The next line starts after the feed. A text ending in a feed thus gets an empty
                // last line, emitted after the loop, where a caret can stand.
                start = ++i;
                pen = 0;
                breakAt = -1;
                continue;
            }
            if (m[i].breakBefore && i > start) breakAt = i;
            const float next = pen + (i > start ? m[i].kernBefore : 0) + m[i].advance;
            // Spaces never start a new line; they hang past the edge. Requiring i > start leaves
            // at least one cluster on each line, so the loop advances even when a single cluster
            // is wider than the box.
            if (settings.wrap && !m[i].space && next > maxWidth + kTolerance && i > start) {
                // With advances of 10 and a width of 35, "ab cd" overflows at 'c' (40); breakAt is
                // 3, so the line is "ab " and the next starts at 'c'. Without a break point the
                // word is cut before the cluster that overflows.
                const int end = breakAt > start ? breakAt : i;
                brokeWord = brokeWord || breakAt <= start;
                emit(start, end);
                // Goes back to the break point, since the clusters carried over must be added up
                // again from the start of the new line, without the first one's kerning.
                start = i = end;
                pen = 0;
                breakAt = -1;
                continue;
            }
            pen = next;
            if (m[i].space || m[i].breakAfter) breakAt = i + 1;
            ++i;
        }
        if (n > 0) emit(start, n);
        return lines;
    }

    // Without `place`, only measures: no glyph picture is made.
    TextLayout Run(const Rect& rect, bool place) const {
        TextLayout out;
        out.fontSize = fontSize;
        out.pixelSize = pixelSize;
        out.ascent = metrics.ascent * unit;
        out.lineHeight = metrics.height() * unit;
        const std::vector<Measure> m = MeasureAll();
        bool brokeWord = false;
        out.lines = Break(m, settings.wrap ? rect.width : kUnbounded, brokeWord);

        const float step = out.lineHeight * settings.lineSpacing;
        const int count = int(out.lines.size());
        // The first line takes its full height and each further one a step: three lines of height
        // 40 at spacing 1.5 take 40 + 2 * 60 = 160.
        out.height = count == 0 ? 0 : out.lineHeight + step * float(count - 1);
        // The upper edge of the text block, with y upwards. In the middle of a rectangle from 0 to
        // 200, a block of 160 has its top at 180 and its bottom at 20.
        const float top = settings.vertical == VerticalAlign::Top      ? rect.y + rect.height
                          : settings.vertical == VerticalAlign::Middle ? rect.y + (rect.height + out.height) * 0.5f
                                                                       : rect.y + out.height;
        out.clusterX.assign(clusters.size(), 0);
        out.clusterAdvance.assign(clusters.size(), 0);
        out.clusterLine.assign(clusters.size(), 0);
        for (int l = 0; l < count; ++l) {
            TextLine& line = out.lines[l];
            out.width = std::max(out.width, line.width);
            // Negative when the line is wider than the rectangle: centred text then sticks out
            // equally on both sides, right-aligned text on the left.
            const float slack = rect.width - line.width;
            line.x = rect.x + (settings.horizontal == HorizontalAlign::Left     ? 0
                               : settings.horizontal == HorizontalAlign::Center ? slack * 0.5f
                                                                                : slack);
            line.baseline = top - out.ascent - step * float(l);
            float pen = line.x;
            // A line feed belongs to the line it ends, for the caret.
            const int last = l + 1 < count ? out.lines[l + 1].firstCluster : int(clusters.size());
            for (int i = line.firstCluster; i < last; ++i) {
                // Adds kerning just as Break did, so that the positions match the measured width.
                if (i > line.firstCluster && i < line.endCluster) pen += m[i].kernBefore;
                out.clusterX[i] = pen;
                out.clusterAdvance[i] = m[i].advance;
                out.clusterLine[i] = l;
                if (place && i < line.endCluster) Place(out, i, l, pen, line.baseline);
                pen += m[i].advance;
            }
        }
        // A broken word counts as not fitting even inside the rectangle, so auto-sizing goes on to
        // a smaller size that keeps words whole.
        out.fits = !brokeWord && out.width <= rect.width + kTolerance && out.height <= rect.height + kTolerance;
        return out;
    }

    void Place(TextLayout& out, int i, int line, float pen, float baseline) const {
        const Cluster& c = clusters[i];
        if (IsSpace(c.first) || IsLineFeed(c.first)) return;
        PlacedGlyph placed;
        placed.charIndex = i;
        placed.byte = c.begin;
        placed.line = line;
        if (AsEmoji(c)) {
            const Glyph& g = glyphs.GetEmoji(Of(c));
            const float scale = EmojiScale(g);
            // Only the address is kept, so the layout can be drawn only as long as the glyph
            // source keeps the glyph in place.
            placed.glyph = &g;
            // The picture stands on the line's full height, from its top.
            placed.quad = {pen, baseline + out.ascent - out.lineHeight, float(g.width) * scale, out.lineHeight};
        } else {
            const Glyph& g = Shaped(c) ? glyphs.GetCluster(settings.font, pixelSize, Of(c))
                                       : glyphs.GetGlyph(settings.font, pixelSize, c.first);
            placed.glyph = &g;
            const float w = float(g.width) * unit, h = float(g.height) * unit;
            // offsetY counts downwards from the baseline to the picture's top: -30 at a unit of
            // 0.5 puts the top 15 above the baseline. The quad is stored by its lower edge, hence
            // topY - h.
            const float topY = baseline - g.offsetY * unit;
            placed.quad = {pen + g.offsetX * unit, topY - h, w, h};
        }
        // Glyphs without a picture are left out, so indices into out.glyphs don't match cluster
        // indices; charIndex leads back.
        if (placed.glyph->region.valid()) out.glyphs.push_back(placed);
    }
};

TextLayout LayoutAt(std::string_view text, const std::vector<Cluster>& clusters, const TextSettings& settings,
                    float fontSize, const Rect& rect, float pixelScale, GlyphSource& glyphs, bool place = true) {
    // Rounding the pixel size doesn't change the size of the text, because the unit makes up for
    // it: font size 36 at scale 1.25 asks for 45 pixels, gets 46, and the unit is 36/46.
    const int pixelSize = GlyphPixelSize(fontSize * pixelScale);
    const Pass pass{text,
                    clusters,
                    settings,
                    glyphs,
                    fontSize,
                    pixelSize,
                    fontSize / float(pixelSize),
                    glyphs.Metrics(settings.font, pixelSize)};
    return pass.Run(rect, place);
}

}  // namespace

int GlyphPixelSize(float pixelsOnScreen) {
    const int p = std::max(1, int(std::lround(std::isfinite(pixelsOnScreen) ? pixelsOnScreen : 1.f)));
    if (p <= 32) return p;
    // Rounds to a multiple of the step, halves upwards: 45 gives 46 here, and below 65 gives 64
    // and 66 gives 68.
    if (p <= 64) return (p + 1) / 2 * 2;
    if (p <= 128) return (p + 2) / 4 * 4;
    // Past 512 glyphs are made no larger; they are stretched by the unit instead.
    return std::min(512, (p + 4) / 8 * 8);
}

TextLayout LayoutText(std::string_view text, const std::vector<Cluster>& clusters, const TextSettings& settings,
                      const Rect& rect, float pixelScale, GlyphSource& glyphs, bool placeGlyphs) {
    // Written as a negated comparison so that NaN, which compares false, also falls back to 1.
    if (!(pixelScale > 1e-6f) || !std::isfinite(pixelScale)) pixelScale = 1;
    if (!settings.autoSize)
        return LayoutAt(text, clusters, settings, settings.fontSize, rect, pixelScale, glyphs, placeGlyphs);

    // The largest whole size that fits; the smallest when none does. Fitting is taken as monotonic in the size.
    int lo = int(std::ceil(std::max(1.f, settings.minSize)));
    // A maximum below the minimum is raised to it, which leaves a single size to try.
    int hi = std::max(lo, int(std::floor(settings.maxSize)));
    auto fits = [&](int size) {
        return LayoutAt(text, clusters, settings, float(size), rect, pixelScale, glyphs, false).fits;
    };
    // The largest size is tried first, so text that fits there needs no search.
    if (fits(hi))
        lo = hi;
    else {
        // fits(lo) may be false too; then lo is the answer anyway.
        --hi;
        while (lo < hi) {
            // Rounds up so that lo = mid always moves on; with lo 12 and hi 13, rounding down
            // would try 12 forever. For sizes 12 to 72 the first size tried after 72 is 42.
            const int mid = (lo + hi + 1) / 2;
            if (fits(mid))
                lo = mid;
            else
                hi = mid - 1;
        }
    }
    return LayoutAt(text, clusters, settings, float(lo), rect, pixelScale, glyphs, placeGlyphs);
}

}  // namespace zirra
