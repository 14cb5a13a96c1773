// The word-blocks themes' animated decorations behind a 1080 x 1920 screen: one iteration is one frame of update,
// layout and batching of the draw list, after a minute of play so that every pool has reached its size. The
// objects counted at the start and the end of the run show that the count levels off.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_world.h"
#include "scenes/blocks/blocks_content.h"
#include "scenes/blocks/blocks_scene.h"
#include "wordblocks/themes/theme_manager.h"

namespace zirra {
namespace {

struct Decorated : bench::BenchWorld {
    explicit Decorated(int theme) {
        Boot([theme](Node& root) {
            Node& decorations = root.AddChild("decorations");
            decorations.Stretch();
            const auto themes = BlocksThemes(
                LoadBlocksContent(std::filesystem::path(ZIRRA_SOURCE_DIR) / "content" / "wordblocks").skins);
            const auto ids = BlocksThemeIds();
            for (size_t i = 0; i < ids.size(); ++i)
                if (ids[i].type == wordblocks::ThemeItemType::Prefab)
                    themes[size_t(theme)].themeItems[i].prefab(decorations);
        });
        for (int i = 0; i < 60 * 60; ++i) Frame();
    }
};

void BM_ThemeDecorationFrame(benchmark::State& state) {
    Decorated screen(int(state.range(0)));
    const double before = double(screen.world.nodesAlive());
    for (auto _ : state) {
        screen.Frame();
        benchmark::DoNotOptimize(screen.list.vertices.data());
    }
    // Another minute: the pools have what they need, so nothing more is made.
    for (int i = 0; i < 60 * 60; ++i) screen.Frame();
    state.counters["nodes_after_a_minute"] = before;
    state.counters["nodes_after_two"] = double(screen.world.nodesAlive());
    state.counters["draw_calls"] = double(screen.list.batches.size());
}
BENCHMARK(BM_ThemeDecorationFrame)->ArgName("theme")->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zirra
