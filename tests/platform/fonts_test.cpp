/*
 * Checks that glyphs, shaped clusters and emoji are rasterised into an atlas once, measured
 * consistently, and made again identically after the atlas is cleared. Fonts draws through the
 * Atlas into pages of the TextureStore, so the tests follow a glyph's region to its page to
 * inspect real pixels. Tests on the fixture are skipped when the text face is not found; the last
 * test needs no typeface, since it checks how a missing one is handled.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/fonts.h"
#include "platform/log.h"

namespace zirra {
namespace {

// The game's own typefaces, as installed on the build machine.
struct FontsFixture : ::testing::Test {
    // The order of these members matters: the atlas is built on the store and the fonts on the
    // atlas, and they are destroyed in reverse.
    TextureStore store;
    Atlas atlas{store, 1024};
    Fonts fonts{atlas};
    void SetUp() override {
        if (!fonts.Available(FontFace::Text)) GTEST_SKIP() << "the typefaces are not installed";
    }
};

TEST_F(FontsFixture, GlyphsAreMadeOnceAtEachPixelSize) {
    const FontMetrics m = fonts.Metrics(FontFace::Text, 40);
    EXPECT_GT(m.ascent, 20);
    EXPECT_LT(m.descent, 0);
    // The reference is used again after more glyphs are made, so glyph objects must stay where
    // they are as others are added.
    const Glyph& a = fonts.GetGlyph(FontFace::Text, 40, 'A');
    ASSERT_TRUE(a.region.valid());
    EXPECT_GT(a.advance, 15);
    EXPECT_FLOAT_EQ(fonts.Advance(FontFace::Text, 40, 'A'), a.advance);
    // The picture stands on the baseline, its top above it.
    EXPECT_LT(a.offsetY, -20);
    // The offset is measured downwards from the baseline, so offset plus height is the picture's
    // lower edge: -28 with a height of 28 gives 0. The tolerance allows for a blurred edge row.
    EXPECT_NEAR(a.offsetY + float(a.height), 0, 1.5f);
    const int64_t used = atlas.pixelsUsed();
    // The same address and an unchanged pixel count together show that the second request found
    // the existing glyph and drew nothing.
    EXPECT_EQ(&fonts.GetGlyph(FontFace::Text, 40, 'A'), &a);
    EXPECT_EQ(atlas.pixelsUsed(), used);
    EXPECT_GT(fonts.GetGlyph(FontFace::Text, 80, 'A').height, a.height);
    // A space takes room but no picture.
    const Glyph& space = fonts.GetGlyph(FontFace::Text, 40, ' ');
    EXPECT_FALSE(space.region.valid());
    EXPECT_GT(space.advance, 0);
    // A letter with a combining accent is shaped whole: the accent stands above the letter.
    const Glyph& accented = fonts.GetCluster(FontFace::Text, 40, "e\xCC\x81");
    const Glyph& e = fonts.GetGlyph(FontFace::Text, 40, 'e');
    EXPECT_GT(accented.height, e.height + 4);
    // The accent must not widen the text: the cluster advances as far as the bare letter.
    EXPECT_NEAR(fonts.ClusterAdvance(FontFace::Text, 40, "e\xCC\x81"), e.advance, 1);
    // Kerning is added to the advance, so a negative value draws the pair closer together. A pair
    // without an adjustment gives exactly 0.
    EXPECT_LT(fonts.Kerning(FontFace::Text, 40, 'A', 'V'), 0);
    EXPECT_EQ(fonts.Kerning(FontFace::Text, 40, 'a', 'b'), 0);
}

TEST_F(FontsFixture, AnEmojiClusterIsOneColourPicture) {
    const std::string family = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";
    const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";
    for (const std::string& cluster : {family, flag}) {
        SCOPED_TRACE(cluster);
        const Glyph& g = fonts.GetEmoji(cluster);
        ASSERT_TRUE(g.region.valid());
        EXPECT_TRUE(g.colored);
        // One picture at the fixed strike, not three people side by side.
        EXPECT_LT(g.width, 200);
        EXPECT_GT(g.height, 100);
    }
    // Drawn in its own colours: the blue, white and red of the flag.
    {
        const Glyph& g = fonts.GetEmoji(flag);
        const TexturePage& page = store.page(g.region.page);
        bool tinted = false;
        for (int y = 0; y < g.region.height && !tinted; ++y)
            for (int x = 0; x < g.region.width && !tinted; ++x) {
                // The region's position is added because the picture may lie anywhere on its page,
                // and rows are as long as the page is wide, not the region.
                const uint32_t p = page.pixels[size_t(g.region.y + y) * page.width + g.region.x + x];
                const int r = p & 0xFF, gr = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
                // Grey has equal channels, so its differences are 0 and it never counts. An opaque
                // 0xFF0000FF has red 255 and green 0, a difference of 255, and ends the search.
                // Nearly transparent pixels are left out.
                tinted = (p >> 24) > 200 && (std::abs(r - gr) > 40 || std::abs(r - b) > 40);
            }
        EXPECT_TRUE(tinted) << "in colour";
    }
}

TEST_F(FontsFixture, ForgottenPicturesAreMadeAgainTheSameOnAFreshAtlas) {
    // Returns a copy of the pixels, which is needed because clearing the atlas empties the pages
    // they came from.
    auto pixels = [&](const Glyph& g) {
        std::vector<uint32_t> out;
        const TexturePage& page = store.page(g.region.page);
        for (int y = 0; y < g.region.height; ++y)
            for (int x = 0; x < g.region.width; ++x)
                out.push_back(page.pixels[size_t(g.region.y + y) * page.width + g.region.x + x]);
        return out;
    };
    const std::string flag = "\xF0\x9F\x87\xAB\xF0\x9F\x87\xB7";
    const auto letter = pixels(fonts.GetGlyph(FontFace::Text, 40, 'g'));
    const auto picture = pixels(fonts.GetEmoji(flag));
    const float advance = fonts.Advance(FontFace::Text, 40, 'g');
    // Both calls belong together: a glyph still remembered after Clear would name a region on a
    // released page. References to glyphs taken earlier are not used past this point.
    fonts.ForgetPictures();
    atlas.Clear();
    const Glyph& g = fonts.GetGlyph(FontFace::Text, 40, 'g');
    ASSERT_TRUE(g.region.valid());
    EXPECT_FALSE(store.released(g.region.page));
    // The comparison is exact, pixel by pixel, so a glyph may not depend on where in the atlas it
    // lands.
    EXPECT_EQ(pixels(g), letter);
    EXPECT_EQ(pixels(fonts.GetEmoji(flag)), picture);  // its font opened again
    EXPECT_FLOAT_EQ(g.advance, advance);
}

TEST_F(FontsFixture, IconsComeByCodepoint) {
    const Glyph& close = fonts.GetGlyph(FontFace::Icons, 48, 0xE5CD);
    ASSERT_TRUE(close.region.valid());
    EXPECT_GT(close.width, 20);
}

TEST(Fonts, AFaceInNoFolderIsReportedAndDrawsNothing) {
    TextureStore store;
    Atlas atlas{store, 256};
    Fonts fonts{atlas};
    LogCapture log;
    fonts.SetFolders({"/nonexistent"});
    EXPECT_FALSE(fonts.Available(FontFace::Medium));
    EXPECT_FALSE(fonts.GetGlyph(FontFace::Medium, 30, 'x').region.valid());
    EXPECT_GT(fonts.Metrics(FontFace::Medium, 30).ascent, 0);  // layout still has numbers to work with
    const auto entries = log.Take();
    // Three calls asked for the missing face, yet it is reported once, so drawing text every frame
    // does not flood the log.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].text.find("Quicksand-Medium.ttf"), std::string::npos);
}

}  // namespace
}  // namespace zirra
