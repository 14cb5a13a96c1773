// Each scene draws from texture pages of its own: going from scene to scene and back never piles pages up, and
// the home screen drawn again from fresh pages shows the same.

#include <algorithm>

#include "engine/draw/frame_drawer.h"
#include "platform/texture_store.h"
#include "player.h"

namespace zirra {
namespace {

int LivePages(const TextureStore& store) {
    int live = 0;
    for (int id = 0; id < store.pageCount(); ++id) live += !store.released(id);
    return live;
}

// What each textured triangle of the frame shows: the texel at the middle of its texture coordinates, or 0
// where its page is gone.
std::vector<uint32_t> Texels(World& world, const TextureStore& store) {
    DrawList list;
    DrawFrame(world, list);
    std::vector<uint32_t> out;
    for (const DrawBatch& batch : list.batches) {
        if (batch.texture < 0) continue;
        const TexturePage& page = store.page(batch.texture);
        for (uint32_t i = batch.firstIndex; i + 2 < batch.firstIndex + batch.indexCount; i += 3) {
            if (store.released(batch.texture)) {
                out.push_back(0);
                continue;
            }
            float u = 0, v = 0;
            for (uint32_t k = 0; k < 3; ++k) {
                u += list.vertices[list.indices[i + k]].u / 3;
                v += list.vertices[list.indices[i + k]].v / 3;
            }
            const int x = std::clamp(int(u * float(page.width)), 0, page.width - 1);
            const int y = std::clamp(int(v * float(page.height)), 0, page.height - 1);
            out.push_back(page.pixels[size_t(y) * page.width + size_t(x)]);
        }
    }
    return out;
}

TEST(ScenePages, GoingBetweenScenesKeepsOneScenesWorthOfPages) {
    drive::DriveOptions options;
    options.scene = "main";
    options.onFrame = [](double, size_t) {};  // every frame drawn, as in the window
    Player player(options);
    player.Wait(1);
    const TextureStore& store = *player.world->services().Get<TextureStore>();
    const int home = LivePages(store);
    ASSERT_GT(home, 0);
    const auto homeTexts = player.View()["nodes"].size();
    const auto homeTexels = Texels(*player.world, store);

    int most = home;
    for (int round = 0; round < 2; ++round)
        for (const char* scene : {"connect", "blocks", "idle", "main"}) {
            SCOPED_TRACE(scene);
            player.world->LoadScene(scene);
            player.Wait(1);
            EXPECT_EQ(player.View()["scene"], scene);
            most = std::max(most, LivePages(store));
        }
    // Back home: its own pages again, not every scene's at once; the numbers freed are taken again.
    EXPECT_LE(LivePages(store), home + 1);
    EXPECT_LE(store.pageCount(), most);
    EXPECT_EQ(player.View()["nodes"].size(), homeTexts);
    // Drawn from the pictures made again, each in its own place on the fresh pages.
    const auto texels = Texels(*player.world, store);
    ASSERT_EQ(texels.size(), homeTexels.size());
    size_t differ = 0;
    for (size_t i = 0; i < texels.size(); ++i) differ += texels[i] != homeTexels[i];
    EXPECT_EQ(differ, 0u) << "of " << texels.size();
    EXPECT_THAT(player.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace zirra
