/*
 * Checks how sprites are registered, turned into pixels on demand and reused. A sprite holds a
 * painter that makes an image of a given width and height; the library chooses that size from the
 * asked scale, keeps the result in the atlas and hands back a region of a texture page. The tests
 * read pixels of that region out of the store, and count painter calls to tell a new raster from
 * one served again.
 */
#include "engine/draw/art_library.h"

#include <gtest/gtest.h>

#include "engine/draw/stock_art.h"
#include "platform/log.h"

namespace zirra {
namespace {

Sprite Painted(std::string name, Vec2 size, int* calls = nullptr) {
    // The painter holds a pointer to the counter, so all copies of the sprite count into the same
    // int, which must outlive them.
    return Sprite::FromPainter(std::move(name), size, [calls](int w, int h) {
        if (calls) ++*calls;
        RgbaImage image(w, h);
        // Opaque red: a pixel has its alpha in the top byte and red in the lowest.
        std::fill(image.pixels.begin(), image.pixels.end(), 0xFF0000FFu);
        return image;
    });
}

// The atlas is built on the store and the library on the atlas, so the members must stay in this
// order.
struct ArtLibraryTest : ::testing::Test {
    TextureStore store;
    Atlas atlas{store, 512};
    ArtLibrary library{atlas};
    LogCapture log;
};

TEST_F(ArtLibraryTest, FindsArtByNameAndNumberAndWarnsOfWhatIsMissing) {
    library.Add(Painted("star", {10, 10}));
    library.Add(Painted("moon", {10, 10}));
    library.Add(Painted("star", {20, 20}));  // replaces, keeping its number
    EXPECT_EQ(library.size(), 2u);
    EXPECT_EQ(library.Find("star").size(), (Vec2{20, 20}));
    EXPECT_EQ(library.At(1).name(), "moon");
    EXPECT_TRUE(log.Take().empty());
    EXPECT_FALSE(library.Find("sun"));
    // Numbers start at 0 in order of first adding: star has 0 and moon 1, so 2 is past the end.
    // This and the unknown name make the two warnings.
    EXPECT_FALSE(library.At(2));
    EXPECT_EQ(log.Take().size(), 2u);
}

TEST_F(ArtLibraryTest, RastersAreAtLeastTheAskedSizeAndServeSmallerScales) {
    int calls = 0;
    const Sprite sprite = Painted("box", {100, 50}, &calls);
    // The scales rise so that no earlier raster is large enough for the next request. The raster
    // for 1.37 is at most about 1.65 times the sprite's size, for example, too small for 2.9.
    // Hence four painter calls.
    for (float scale : {0.3f, 1.f, 1.37f, 2.9f}) {
        const AtlasRegion r = library.Raster(sprite, scale);
        EXPECT_GE(r.width, int(std::ceil(100 * scale))) << scale;
        EXPECT_LE(r.width, int(100 * scale * 1.2f) + 1) << scale;  // within a quarter octave
        EXPECT_NEAR(r.width, r.height * 2, 2);                     // each side rounded up on its own
    }
    EXPECT_EQ(calls, 4);
    // Up to an octave below a raster, that raster serves.
    EXPECT_EQ(library.Raster(sprite, 1.6f).width, library.Raster(sprite, 2.9f).width);
    EXPECT_EQ(calls, 4);
    // The same art through another copy of the sprite is the same art.
    const Sprite copy = sprite;
    EXPECT_EQ(library.Raster(copy, 1).x, library.Raster(sprite, 1).x);
    EXPECT_EQ(calls, 4);
}

TEST_F(ArtLibraryTest, ForgottenRastersAreMadeAgainOnAFreshAtlas) {
    int calls = 0;
    const Sprite sprite = Painted("box", {20, 20}, &calls);
    library.Raster(sprite, 1);
    library.White();
    // The library forgets its regions before the atlas is cleared; otherwise Raster could return a
    // region from before the clearing.
    library.ForgetRasters();
    atlas.Clear();
    const AtlasRegion r = library.Raster(sprite, 1);
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(r.valid());
    EXPECT_FALSE(store.released(r.page));
    // Pages are stored row by row, so a pixel's index is y x page width + x, here for the region's
    // first pixel.
    EXPECT_EQ(store.page(r.page).pixels[size_t(r.y) * store.page(r.page).width + size_t(r.x)], 0xFF0000FFu);
    const AtlasRegion white = library.White();
    ASSERT_TRUE(white.valid());
    EXPECT_EQ(store.page(white.page).pixels[size_t(white.y) * store.page(white.page).width + size_t(white.x)],
              0xFFFFFFFFu);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(ArtLibraryTest, AFailedRasterIsReportedOnceAndDrawsNothing) {
    // Ignores the asked size and returns 3 x 3 pixels, which does not match the raster.
    const Sprite wrong = Sprite::FromPainter("wrong", {10, 10}, [](int, int) { return RgbaImage(3, 3); });
    EXPECT_FALSE(library.Raster(wrong, 1).valid());
    // The failure is remembered: a sprite drawn each frame would otherwise fill the log.
    EXPECT_FALSE(library.Raster(wrong, 1).valid());
    EXPECT_EQ(log.Take().size(), 1u);
    EXPECT_FALSE(Sprite::FromSvg("nothing", "<svg></svg>"));
    EXPECT_EQ(log.Take().size(), 1u);
}

TEST_F(ArtLibraryTest, StockArtIsSharedAndItsShadowFadesOutward) {
    EXPECT_EQ(art::RoundedRect(24), art::RoundedRect(24));
    EXPECT_EQ(art::RoundedRect(24).border(), (std::array<float, 4>{24, 24, 24, 24}));
    // Half of 80 on two opposite sides and nothing on the others, so only one direction has fixed
    // ends.
    EXPECT_EQ(art::Capsule(80).border(), (std::array<float, 4>{40, 0, 40, 0}));
    const Sprite shadow = art::SoftShadow(20, 10);
    const AtlasRegion r = library.Raster(shadow, 1);
    const TexturePage& page = store.page(r.page);
    auto alpha = [&](int x, int y) { return page.pixels[size_t(r.y + y) * page.width + size_t(r.x + x)] >> 24; };
    const int mid = r.height / 2;
    EXPECT_EQ(alpha(r.width / 2, mid), 255u);
    EXPECT_EQ(alpha(0, mid), 0u);
    // Along the middle row alpha climbs from 0 at the edge to 255 at the centre.
    EXPECT_GT(alpha(15, mid), alpha(5, mid));
    EXPECT_LT(alpha(0, 0), alpha(15, mid));  // the corner is rounder than the side
}

TEST_F(ArtLibraryTest, TheBackdropRunsFromItsTopColourToItsBottomOne) {
    const AtlasRegion r = library.Raster(art::Backdrop(0x6B3FE0, 0xF0559B), 0.1f);
    ASSERT_TRUE(r.valid());
    const TexturePage& page = store.page(r.page);
    // The colours passed in have red in their top byte, 0x6B and 0xF0 here, while a page pixel has
    // it in the lowest.
    auto red = [&](int y) { return int(page.pixels[size_t(r.y + y) * page.width + size_t(r.x + r.width / 2)] & 0xFF); };
    // Rows 1 and height - 2 lie slightly inside the ends of the gradient, hence the tolerance.
    EXPECT_NEAR(red(1), 0x6B, 12);
    EXPECT_NEAR(red(r.height - 2), 0xF0, 12);
}

}  // namespace
}  // namespace zirra
