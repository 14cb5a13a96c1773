// The home's panels in their pager, as the home screen shows them: the song-challenge cards, the level grid, the
// journey map, the collection and the leaderboard. One iteration is one frame, with its update, layout and the
// batching of the draw list, while the player swipes across the panels or scrolls the journey map; each should
// stay within a millisecond.

#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/draw/art_library.h"
#include "engine/draw/canvas_system.h"
#include "engine/draw/frame_drawer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/display.h"
#include "engine/world.h"
#include "home/lists/drawer_command_panel.h"
#include "home/lists/level_grid.h"
#include "home/lists/swipe_snap_pager.h"
#include "platform/fonts.h"
#include "scenes/main/home_lists.h"

namespace zirra {
namespace {

constexpr int kJourneyLevels = 250;  // as many as the journey's content holds

struct HomePanels {
    ManualClock clock{WallTime{}};
    Random random{1};
    Display display;
    World world{clock, random};
    TextureStore store;
    Atlas atlas{store, 1024};
    ArtLibrary art{atlas};
    Fonts fonts{atlas};
    CanvasSystem canvases{world};
    DrawList list;
    home::SwipeSnapPager* pager = nullptr;
    home::DrawerCommandPanel* journey = nullptr;
    home::GridViewComplexDemoScript_Home* levels = nullptr;
    double t = 0;

    HomePanels() {
        display.Resize(540, 960);
        world.services().Provide<Display>(&display);
        world.services().Provide<ArtLibrary>(&art);
        world.services().Provide<GlyphSource>(&fonts);
        world.RegisterScene("bench", [this](Scene& scene) {
            Node& root = scene.AddRoot("ui");
            root.Add<Canvas>();
            pager = &BuildHomePager(root, 5);
            BuildChallengeCardGrid(PagerPage(*pager, 0), {});
            levels = &BuildLevelGrid(PagerPage(*pager, 1), {}, kJourneyLevels);
            journey = &BuildJourneyDrawer(PagerPage(*pager, 2), {}, kJourneyLevels);
            BuildCollectionDrawer(PagerPage(*pager, 3), 2025, 2027, {}, {});
            BuildLeaderboardDrawer(PagerPage(*pager, 4));
        });
        world.Boot("bench");
        for (int i = 0; i < 10; ++i) Frame();
    }
    void Frame() {
        clock.Advance(std::chrono::duration<double>(1 / 60.0));
        world.Frame(1 / 60.0);
        DrawFrame(world, list);
    }
    Node& Content(Component& view) { return *view.node().Get<ScrollView>()->content; }
};

// The pages slide to and fro under the finger across the first three panels, as a drag moves them.
void BM_HomeSwipeFrame(benchmark::State& state) {
    HomePanels home;
    Node& content = home.Content(*home.pager);
    const float width = content.size().x / 5;
    for (auto _ : state) {
        home.t += 1 / 60.0;
        content.SetAnchoredPosition({float(-width * (1 + std::sin(home.t * 2))), 0});
        home.Frame();
        benchmark::DoNotOptimize(home.list.vertices.data());
    }
    state.counters["nodes"] = double(home.world.nodesAlive());
    state.counters["draw_calls"] = double(home.list.batches.size());
}
BENCHMARK(BM_HomeSwipeFrame)->Unit(benchmark::kMicrosecond);

// The journey map runs up and down all its levels, as a drag scrolls it.
void BM_JourneyMapScrollFrame(benchmark::State& state) {
    HomePanels home;
    home.pager->SelectPage(2, false);
    home.Frame();
    Node& list = *home.journey->node().Find("list");
    Node& content = *list.Get<ScrollView>()->content;
    const float room = content.size().y - list.size().y;
    for (auto _ : state) {
        home.t += 1 / 60.0;
        content.SetAnchoredPosition({0, float(room * (0.5 + 0.5 * std::sin(home.t)))});
        home.Frame();
        benchmark::DoNotOptimize(home.list.vertices.data());
    }
    state.counters["nodes"] = double(home.world.nodesAlive());
    state.counters["draw_calls"] = double(home.list.batches.size());
}
BENCHMARK(BM_JourneyMapScrollFrame)->Unit(benchmark::kMicrosecond);

// The journey panel's grid of levels runs from top to bottom, as a drag scrolls it.
void BM_LevelGridScrollFrame(benchmark::State& state) {
    HomePanels home;
    home.pager->SelectPage(1, false);
    home.Frame();
    Node& list = home.levels->node();
    Node& content = home.Content(*home.levels);
    const float room = content.size().y - list.size().y;
    for (auto _ : state) {
        home.t += 1 / 60.0;
        content.SetAnchoredPosition({0, float(room * (0.5 + 0.5 * std::sin(home.t)))});
        home.Frame();
        benchmark::DoNotOptimize(home.list.vertices.data());
    }
    state.counters["nodes"] = double(home.world.nodesAlive());
    state.counters["draw_calls"] = double(home.list.batches.size());
}
BENCHMARK(BM_LevelGridScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zirra
