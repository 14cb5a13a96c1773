// The word-connect scene: how long from loading it to its first frame, with the dictionary still loading behind
// it, and one frame of a drag around the wheel with the smoothed line: update, layout and the batching of the
// draw list. The level dragged on is the last one, which has the most letters. Both are held against their limits
// in the closing table, timed on this thread so that what others on a busy machine run does not count.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "bench_session.h"
#include "figures.h"
#include "framework/ui/screen_manager.h"
#include "wordconnect/letter_wheel.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra {
namespace {

struct ConnectGame : bench::BenchSession {
    ConnectGame() : BenchSession("zirra-connect-bench", WallTime{std::chrono::hours{24 * 365 * 57}}) {}
    void Pointer(InputEvent::Kind kind, Vec2 at) {
        InputEvent e;
        e.kind = kind;
        e.x = at.x;
        e.y = float(session->display().height) - at.y;  // events count from the top
        session->Deliver(e);
    }
};

void BM_ConnectSceneReady(benchmark::State& state) {
    double loading = 0;
    std::vector<double> ready;
    for (auto _ : state) {
        state.PauseTiming();
        ConnectGame game;
        state.ResumeTiming();
        const double from = bench::ThreadMilliseconds();
        game.session->Boot("connect");
        game.Frame();
        ready.push_back(bench::ThreadMilliseconds() - from);
        state.PauseTiming();
        loading += wordconnect::WordConnectGameManager::Instance()->LoadingExtraWords() ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["dictionary_still_loading"] = loading / double(state.iterations());
    // The slowest load counts: a player sees every one of them.
    const double slowest = ready.empty() ? 0 : *std::max_element(ready.begin(), ready.end());
    state.counters["slowest_ms"] = slowest;
    bench::Report("connect, scene ready with the dictionary behind it", slowest, 100, "ms");
}
BENCHMARK(BM_ConnectSceneReady)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ConnectWheelDragFrame(benchmark::State& state) {
    ConnectGame game;
    game.session->Boot("connect");
    game.Frame();
    auto* manager = wordconnect::WordConnectGameManager::Instance();
    manager->StartLevel(200);
    ScreenManager::Instance()->Show("game");
    auto* wheel = game.session->world().FindObjectsOfType<wordconnect::LetterWheel>().front();
    // The game screen shown, its letters laid out and drawn once.
    for (int i = 0; i < 60; ++i) game.Frame();
    const Vec2 centre = wheel->node().WorldPosition();
    const float radius = wheel->node().WorldRect().width * 0.5f;
    game.Pointer(InputEvent::Kind::PointerMove, centre + Vec2{0, radius});
    game.Pointer(InputEvent::Kind::PointerDown, centre + Vec2{0, radius});
    game.Frame();
    float angle = 0;
    size_t joined = 0;
    std::vector<double> times;
    for (auto _ : state) {
        // Round the circle, joining every letter, with the line following the finger all the way.
        angle += 0.05f;
        const double from = bench::ThreadMilliseconds();
        game.Pointer(InputEvent::Kind::PointerMove, centre + Vec2{-std::sin(angle), std::cos(angle)} * radius * 0.95f);
        game.Frame();
        times.push_back(bench::ThreadMilliseconds() - from);
        joined = std::max(joined, wheel->selectedLetterUIs().size());
        benchmark::DoNotOptimize(game.list.vertices.data());
    }
    state.counters["letters_joined"] = double(joined);
    state.counters["vertices"] = double(game.list.vertices.size());
    if (times.empty()) return;
    std::sort(times.begin(), times.end());
    const double p99 = times[times.size() * 99 / 100];
    state.counters["p99_ms"] = p99;
    bench::Report("connect, a wheel drag frame: 99th percentile", p99, 1, "ms");
}
BENCHMARK(BM_ConnectWheelDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zirra
