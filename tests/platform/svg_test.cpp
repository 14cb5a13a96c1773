/*
 * Checks how an SVG document's natural size is read from its text, and how the document is drawn
 * at a requested pixel size, either into an image or straight into an atlas.
 */
#include "platform/svg.h"

#include <gtest/gtest.h>

#include "platform/log.h"

namespace zirra {
namespace {

TEST(Svg, ReadsTheDocumentsOwnSize) {
    struct Case {
        const char* svg;
        float width, height;
    };
    // Plain and px lengths are used as they are. Without a usable width and height, as with
    // percentages, the last two viewBox numbers serve: "-5, -5, 30, 10" gives 30 by 10. With
    // neither, the size is 0 by 0.
    const Case cases[] = {
        {R"(<svg width="40" height="20"></svg>)", 40, 20},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="12.5px" height='8px'/>)", 12.5f, 8},
        {R"(<svg viewBox="0 0 64 32"></svg>)", 64, 32},
        {R"(<svg width="100%" height="100%" viewBox="-5, -5, 30, 10"></svg>)", 30, 10},
        {R"(<svg stroke-width="3" viewBox="0 0 9 9"></svg>)", 9, 9},  // not the width
        {R"(<svg></svg>)", 0, 0},
        {"not a document", 0, 0},
    };
    for (const Case& c : cases) {
        const SvgSize size = SvgNaturalSize(c.svg);
        EXPECT_FLOAT_EQ(size.width, c.width) << c.svg;
        EXPECT_FLOAT_EQ(size.height, c.height) << c.svg;
    }
}

TEST(Svg, RasterisesAtTheAskedSizeIntoTheAtlas) {
    const char* disc = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">)"
                       R"(<circle cx="5" cy="5" r="5" fill="#2FA8F0"/></svg>)";
    // The 10-unit drawing is scaled by 4, so the disc has its centre at (20, 20) and a radius of
    // 20, which leaves the corner pixel uncovered.
    const RgbaImage image = RasteriseSvg(disc, 40, 40);
    ASSERT_EQ(image.width, 40);
    ASSERT_EQ(image.height, 40);
    const uint32_t centre = image.pixels[20 * 40 + 20];
    EXPECT_EQ(centre, RgbaImage::Pack(0x2F, 0xA8, 0xF0, 0xFF));
    EXPECT_EQ(image.pixels[0] >> 24, 0u);  // outside the disc, in the corner

    TextureStore store;
    Atlas atlas(store, 256);
    const AtlasRegion region = AddSvg(atlas, disc, 40, 40);
    ASSERT_TRUE(region.valid());
    EXPECT_EQ(region.width, 40);
    const TexturePage& page = store.page(region.page);
    EXPECT_EQ(page.pixels[size_t(region.y + 20) * page.width + size_t(region.x + 20)], centre);
}

TEST(Svg, AnUnreadableDocumentIsLoggedAndGivesNothing) {
    LogCapture log;
    EXPECT_TRUE(RasteriseSvg("<svg", 10, 10).empty());
    // The document is fine here; the zero width alone makes the result empty.
    EXPECT_TRUE(RasteriseSvg(R"(<svg width="4" height="4"/>)", 0, 10).empty());
    TextureStore store;
    Atlas atlas(store, 256);
    EXPECT_FALSE(AddSvg(atlas, "garbage", 8, 8).valid());
    EXPECT_FALSE(log.Take().empty());
}

}  // namespace
}  // namespace zirra
