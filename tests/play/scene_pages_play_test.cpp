// Each scene draws from texture pages of its own: going from scene to scene and back never piles pages up, and
// the home screen drawn again from fresh pages shows the same.

#include <algorithm>

#include "player.h"
#include "platform/texture_store.h"

namespace zirra {
namespace {

int LivePages(const TextureStore& store) {
    int live = 0;
    for (int id = 0; id < store.pageCount(); ++id) live += !store.released(id);
    return live;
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
    EXPECT_THAT(player.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace zirra
