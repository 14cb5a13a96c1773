// The word-connect scene: how long from loading it to its first frame, with the dictionary still loading behind
// it, and one frame of a drag around the wheel with the smoothed line: update, layout and the batching of the
// draw list. The level dragged on is the last one, which has the most letters.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include "bench_session.h"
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
    for (auto _ : state) {
        state.PauseTiming();
        ConnectGame game;
        state.ResumeTiming();
        game.session->Boot("connect");
        game.Frame();
        state.PauseTiming();
        loading += wordconnect::WordConnectGameManager::Instance()->LoadingExtraWords() ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["dictionary_still_loading"] = loading / double(state.iterations());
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
    for (auto _ : state) {
        // Round the circle, joining every letter, with the line following the finger all the way.
        angle += 0.05f;
        game.Pointer(InputEvent::Kind::PointerMove, centre + Vec2{-std::sin(angle), std::cos(angle)} * radius * 0.95f);
        game.Frame();
        joined = std::max(joined, wheel->selectedLetterUIs().size());
        benchmark::DoNotOptimize(game.list.vertices.data());
    }
    state.counters["letters_joined"] = double(joined);
    state.counters["vertices"] = double(game.list.vertices.size());
}
BENCHMARK(BM_ConnectWheelDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zirra
