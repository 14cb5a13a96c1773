#include <gtest/gtest.h>

#include "engine/text/fake_glyphs.h"
#include "engine/text/text_layout.h"

namespace zirra {
namespace {

using testing::FakeGlyphs;

// Font size 10 at one pixel per unit: every character is 10 units wide and every line 10 high.
TextLayout Lay(std::string_view text, TextSettings settings, Rect rect, FakeGlyphs& glyphs, bool place = true) {
    return LayoutText(text, SplitClusters(text), settings, rect, 1.f, glyphs, place);
}

TextSettings Size10() {
    TextSettings s;
    s.fontSize = 10;
    return s;
}

std::vector<std::string> Lines(std::string_view text, const TextLayout& layout) {
    const auto clusters = SplitClusters(text);
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
        const size_t begin = line.firstCluster < int(clusters.size()) ? clusters[line.firstCluster].begin : text.size();
        const size_t end = line.endCluster < int(clusters.size()) ? clusters[line.endCluster].begin : text.size();
        out.emplace_back(text.substr(begin, end - begin));
    }
    return out;
}

TEST(TextLayout, BreaksLinesAtWordsThenInsideWordsTooLongForALine) {
    struct Case {
        const char* text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"hello world", 200, true, {"hello world"}},
        {"hello world", 60, true, {"hello ", "world"}},
        {"hello world", 50, true, {"hello ", "world"}},  // the space may hang past the edge
        {"a bb ccc dddd", 60, true, {"a bb ", "ccc ", "dddd"}},
        {"abcdefghij", 40, true, {"abcd", "efgh", "ij"}},
        {"one\ntwo three", 200, true, {"one", "two three"}},
        {"ends with feed\n", 200, true, {"ends with feed", ""}},
        {"hello world", 60, false, {"hello world"}},
        {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99",
         30,
         true,  // five CJK characters
         {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E", "\xE3\x81\xA7\xE3\x81\x99"}},
        {"well-known words", 80, true, {"well-", "known ", "words"}},
    };
    for (const Case& c : cases) {
        FakeGlyphs glyphs;
        TextSettings s = Size10();
        s.wrap = c.wrap;
        const TextLayout layout = Lay(c.text, s, {0, 0, c.width, 100}, glyphs);
        EXPECT_EQ(Lines(c.text, layout), c.lines) << c.text << " in " << c.width;
    }
}

TEST(TextLayout, AlignsEachLineAndTheBlock) {
    struct Case {
        HorizontalAlign h;
        VerticalAlign v;
        float firstX, secondX;  // where the lines "abcd" (40) and "ef" (20) start
        float firstBaseline;
    };
    // Rect 100 x 100 at (10, 20); two lines of 10 make a block 20 high; the ascent is 8.
    const Case cases[] = {
        {HorizontalAlign::Left, VerticalAlign::Top, 10, 10, 120 - 8},
        {HorizontalAlign::Center, VerticalAlign::Middle, 40, 50, 80 - 8},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 70, 90, 40 - 8},
    };
    for (const Case& c : cases) {
        FakeGlyphs glyphs;
        TextSettings s = Size10();
        s.horizontal = c.h;
        s.vertical = c.v;
        const TextLayout layout = Lay("abcd\nef", s, {10, 20, 100, 100}, glyphs);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_FLOAT_EQ(layout.lines[0].x, c.firstX);
        EXPECT_FLOAT_EQ(layout.lines[1].x, c.secondX);
        EXPECT_FLOAT_EQ(layout.lines[0].baseline, c.firstBaseline);
        EXPECT_FLOAT_EQ(layout.lines[1].baseline, c.firstBaseline - 10);
        EXPECT_FLOAT_EQ(layout.height, 20);
    }
}

TEST(TextLayout, LineSpacingAndKerningMoveThePen) {
    FakeGlyphs glyphs;
    TextSettings s = Size10();
    s.lineSpacing = 1.5f;
    const TextLayout layout = Lay("AVA\nx", s, {0, 0, 200, 100}, glyphs);
    EXPECT_FLOAT_EQ(layout.height, 10 + 15);
    EXPECT_FLOAT_EQ(layout.clusterX[1], 9);   // pulled back by the pair's kerning
    EXPECT_FLOAT_EQ(layout.clusterX[2], 19);  // "VA" does not kern
    EXPECT_FLOAT_EQ(layout.lines[0].width, 29);
}

TEST(TextLayout, VisibleCharactersComeInTextOrderWithTheirIndex) {
    FakeGlyphs glyphs;
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    const std::string text = "a b\n" + family + "c";
    const TextLayout layout = Lay(text, Size10(), {0, 0, 200, 100}, glyphs);
    std::vector<int> indices;
    for (const PlacedGlyph& g : layout.glyphs) indices.push_back(g.charIndex);
    EXPECT_EQ(indices, (std::vector<int>{0, 2, 4, 5}));  // spaces and line feeds draw nothing
    EXPECT_LT(layout.glyphs[0].quad.x, layout.glyphs[1].quad.x);
    // The whole family is one picture, as high as the line and as wide as its proportions make it.
    const PlacedGlyph& emoji = layout.glyphs[2];
    EXPECT_TRUE(emoji.glyph->colored);
    EXPECT_FLOAT_EQ(emoji.quad.height, 10);
    EXPECT_FLOAT_EQ(emoji.quad.width, 10);
    EXPECT_EQ(emoji.line, 1);
    EXPECT_FLOAT_EQ(layout.glyphs[3].quad.x, 10);

    // A letter with a combining accent is one character, drawn as one shaped picture.
    const TextLayout accented = Lay("e\xCC\x81x", Size10(), {0, 0, 200, 100}, glyphs);
    ASSERT_EQ(accented.glyphs.size(), 2u);
    EXPECT_EQ(glyphs.shapedMade, 1);
    EXPECT_EQ(accented.glyphs[1].charIndex, 1);
    EXPECT_FLOAT_EQ(accented.clusterX[1], 10);
}

TEST(TextLayout, ShrinksToTheLargestSizeThatFitsWithoutBreakingWords) {
    struct Case {
        const char* text;
        Rect box;
        float expected;
        bool fits;
    };
    const Case cases[] = {
        {"short", {0, 0, 400, 100}, 40, true},           // the largest size already fits
        {"extraordinary", {0, 0, 100, 100}, 7, true},    // 13 letters: not a broken word at a larger size
        {"two lines here", {0, 0, 100, 40}, 13, true},   // three lines of 13 in 40; "two lines" is too wide
        {"tiny box for this", {0, 0, 20, 5}, 4, false},  // nothing fits: the smallest size
    };
    for (const Case& c : cases) {
        FakeGlyphs glyphs;
        TextSettings s = Size10();
        s.autoSize = true;
        s.minSize = 4;
        s.maxSize = 40;
        const TextLayout layout = Lay(c.text, s, c.box, glyphs);
        EXPECT_FLOAT_EQ(layout.fontSize, c.expected) << c.text;
        EXPECT_EQ(layout.fits, c.fits) << c.text;
        // Trying sizes measures them only: glyph pictures are made at the chosen size alone.
        EXPECT_EQ(glyphs.made.size(), 1u) << c.text;
        if (c.fits && c.expected < s.maxSize) {
            s.autoSize = false;
            s.fontSize = c.expected + 1;
            EXPECT_FALSE(Lay(c.text, s, c.box, glyphs, false).fits) << c.text << " would fit one size larger";
        }
    }
}

TEST(TextLayout, GlyphsAreMadeAtTheirSizeOnScreen) {
    FakeGlyphs glyphs;
    TextSettings s = Size10();
    s.fontSize = 20;
    // Two window pixels per unit: 40-pixel glyphs, each 40 pixels or 20 units wide.
    const TextLayout layout = LayoutText("ab", SplitClusters("ab"), s, {0, 0, 200, 100}, 2.f, glyphs);
    EXPECT_EQ(layout.pixelSize, 40);
    EXPECT_EQ(glyphs.made.count(40), 1u);
    EXPECT_FLOAT_EQ(layout.clusterX[1] - layout.clusterX[0], 20);
    // Large sizes step coarsely, so a scaling label makes few glyph sets.
    EXPECT_EQ(GlyphPixelSize(31.4f), 31);
    EXPECT_EQ(GlyphPixelSize(45), 46);
    EXPECT_EQ(GlyphPixelSize(99), 100);
    EXPECT_EQ(GlyphPixelSize(0), 1);
}

}  // namespace
}  // namespace zirra
