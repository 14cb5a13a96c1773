// Each scene at its busiest, played through the test tool's driver: in a word game a hint flying in while the board
// is dragged across in every direction; on the loading screen a new player's whole wait, the consent card over the
// intro's slides and then the slides through to their end. Every frame of it is timed (update, layout and batching)
// and its draw calls counted.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_session.h"
#include "figures.h"

namespace zirra {
namespace {

// A route to the busy moment and the moment itself, one step a line: a command of the driver, "press PATH" (a tap
// on the middle of the node at PATH), "sweep PATH" (drags across the node's rectangle back and forth, row by row
// and then corner to corner) or "measure" (from here on, frames count).
struct Busy {
    const char* scene;
    std::vector<std::string> steps;
};

// The idle scene's busiest moments (a full battle, the village at the cap) need a grown game; their benchmarks
// build one and report the same figures.
const Busy kBusy[] = {
    // START's own frame builds the home, which the home's ready-after-START figure holds.
    {"loading", {"measure", "wait 2", "press loading/consent/card/accept/button", "wait 10.5"}},
    {"main",
     {"wait 1",
      "press main/screens/main/home/panels/pager/content/page_0/lists/groups/scroll/content/"
      "zirra_On_Stage_001/category zirra_On_Stage_001",
      "wait 1", "press main/screens/levels/levels/list/content/list_item/list_row", "wait 1.5", "measure",
      "press main/screens/game/hints/word hint/button", "sweep main/screens/game/board/grid", "wait 1"}},
    {"connect",
     {"wait 1", "press connect/screens/main/play/button", "wait 1", "measure", "press connect/screens/game/hint/button",
      "sweep connect/screens/game/wheel/disc", "wait 1"}},
    {"blocks",
     {"wait 1", "press blocks/screens/main/play/button", "wait 1", "measure",
      "press blocks/screens/game/hints/shuffle/button", "sweep blocks/screens/game/board/grid", "wait 1"}},
    {"pack",
     {"wait 1", "tap 270 280", "wait 1", "tap 270 245", "wait 1", "tap 62 247", "wait 1.5", "measure",
      "press pack/screens/game/hints/word hint/button", "sweep pack/screens/game/board/grid", "wait 1"}},
};

// Carries out one step of a route; false when it could not be.
bool Step(bench::PlayedGame& game, const std::string& step) {
    if (step == "measure") return game.measuring = true;
    if (step.starts_with("press ")) return game.Press(step.substr(6));
    if (!step.starts_with("sweep ")) return game.Do(step);
    const auto r = game.Rect(step.substr(6));
    if (!r) return false;
    const auto [x, y, w, h] = *r;
    // Row by row, a tenth in from the edges, then both diagonals.
    std::string drag = "drag";
    for (int row = 0; row < 5; ++row) {
        const int ry = y + h / 10 + row * (h * 8 / 10) / 4;
        const int from = row % 2 ? x + w * 9 / 10 : x + w / 10, to = row % 2 ? x + w / 10 : x + w * 9 / 10;
        drag += fmt::format(" {} {} {} {}", from, ry, to, ry);
    }
    return game.Do(drag) &&
           game.Do(fmt::format("drag {} {} {} {}", x + w / 10, y + h / 10, x + w * 9 / 10, y + h * 9 / 10)) &&
           game.Do(fmt::format("drag {} {} {} {}", x + w * 9 / 10, y + h / 10, x + w / 10, y + h * 9 / 10));
}

void SceneBusiest(benchmark::State& state, const Busy* busy) {
    bench::ExpectBusiest(busy->scene);
    std::vector<double> times;
    size_t drawCalls = 0;
    for (auto _ : state) {
        bench::PlayedGame game(std::string("zirra-bench-busy-") + busy->scene, busy->scene);
        for (const std::string& step : busy->steps)
            if (!Step(game, step)) return state.SkipWithError(("could not " + step).c_str());
        times.insert(times.end(), game.frameMs.begin(), game.frameMs.end());
        drawCalls = std::max(drawCalls, game.mostDrawCalls);
    }
    if (times.empty()) return state.SkipWithError("no frame measured");
    state.counters["frames"] = double(times.size());
    state.counters["draw_calls"] = double(drawCalls);
    state.counters["p99_ms"] = bench::ReportBusiest(busy->scene, times, drawCalls);
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["worst_ms"] = times.back();
}

void Register() {
    for (const Busy& busy : kBusy)
        benchmark::RegisterBenchmark((std::string("SceneBusiest/") + busy.scene).c_str(), SceneBusiest, &busy)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
}
const int registered = (Register(), 0);

}  // namespace
}  // namespace zirra
