#include "platform/atlas.h"

#include <gtest/gtest.h>

#include <vector>

namespace zirra {
namespace {

std::vector<uint32_t> Filled(int width, int height, uint32_t rgba) {
    return std::vector<uint32_t>(size_t(width) * height, rgba);
}

uint32_t PixelOf(const TextureStore& store, const AtlasRegion& r, int x, int y) {
    const TexturePage& page = store.page(r.page);
    return page.pixels[size_t(r.y + y) * page.width + size_t(r.x + x)];
}

TEST(Atlas, ClearReleasesOnlyItsOwnPagesAndStartsAgainInTheLowestFreedOne) {
    TextureStore store;
    const int foreign = store.AddPage(8, 8);  // a page someone else made
    store.page(foreign).pixels.assign(64, 0xFFFFFFFFu);
    Atlas atlas(store, 64);
    const auto red = Filled(30, 30, 0xFF0000FFu);
    std::vector<AtlasRegion> regions;
    for (int i = 0; i < 5; ++i) regions.push_back(atlas.Add(red.data(), 30, 30, 30));  // four to a page
    const auto wide = Filled(40, 10, 0xFF00FF00u);
    regions.push_back(atlas.Add(wide.data(), 40, 10, 40));  // larger than half a page: a page of its own
    ASSERT_EQ(store.pageCount(), 4);
    const uint64_t versionBefore = store.page(regions[0].page).version;

    atlas.Clear();
    EXPECT_EQ(atlas.pixelsUsed(), 0);
    EXPECT_FALSE(store.released(foreign));
    EXPECT_EQ(store.page(foreign).pixels.size(), 64u);
    for (int id = 1; id < 4; ++id) {
        EXPECT_TRUE(store.released(id));
        EXPECT_TRUE(store.page(id).pixels.empty());
    }

    // The next picture goes into the lowest freed number, on a page made afresh: nothing of the old pictures shows.
    const auto blue = Filled(4, 4, 0xFFFF0000u);
    const AtlasRegion again = atlas.Add(blue.data(), 4, 4, 4);
    EXPECT_EQ(again.page, 1);
    EXPECT_EQ(store.page(1).width, 64);
    EXPECT_GT(store.page(1).version, versionBefore);
    EXPECT_EQ(PixelOf(store, again, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(store.page(1).pixels[size_t(10) * 64 + 10], 0u);  // where the first red square was
    // A dedicated page of another size takes the next freed number.
    const AtlasRegion tall = atlas.Add(Filled(10, 40, 1).data(), 10, 40, 10);
    EXPECT_EQ(tall.page, 2);
    EXPECT_EQ(store.page(2).width, 10);
    EXPECT_EQ(store.page(2).height, 40);
    EXPECT_EQ(store.pageCount(), 4);
}

}  // namespace
}  // namespace zirra
