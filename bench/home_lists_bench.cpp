// The home screen as a player meets it, played through the test tool's driver: how soon it stands after START,
// and what a frame costs (update, layout and batching) while the player swipes across its five panels or drags
// the journey map up and down. Each is held against its limit.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_session.h"
#include "figures.h"

namespace zirra {
namespace {

constexpr double kReadyMs = 150;  // from the press of START to the home's first frame drawn
constexpr double kFrameMs = 1;    // a frame's work at the 99th percentile

constexpr const char* kStart = "loading/start/button";
constexpr const char* kConsent = "loading/consent/card/accept/button";
constexpr const char* kDailyReward = "service overlays/daily reward/card/claim/button";
constexpr const char* kPanels = "main/screens/main/home/panels/pager";
constexpr const char* kJourneyTab = "main/screens/main/home/nav/tab_2";
constexpr const char* kMap = "main/screens/main/home/panels/pager/content/page_2/map/paper";

// A new player at the loading screen with START showing.
struct AtStart : bench::PlayedGame {
    bool ready = false;
    AtStart() : PlayedGame("zirra-bench-home") {
        Do("wait 1");
        if (Rect(kConsent)) Press(kConsent);
        Do("wait 0.5");
        ready = Rect(kStart).has_value();
    }
    // From START to the home's first frame drawn; false when it never came. Its frames are measured.
    bool Start() {
        measuring = true;
        if (!Press(kStart)) return measuring = false;
        for (int i = 0; i < 120 && View()["scene"] != "main"; ++i) Do("wait 0.0167");
        Do("wait 0.0167");
        measuring = false;
        return View()["scene"] == "main";
    }
    // The home at rest, the daily reward that greets the player taken.
    void Settle() {
        Do("wait 1");
        if (Rect(kDailyReward)) Press(kDailyReward);
        Do("wait 1");
    }
};

double Percentile99(std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    return ms.empty() ? 0 : ms[ms.size() * 99 / 100];
}

// The work of every frame from the press of START to the first that draws the home, the main scene having been
// loaded behind the loading screen as the game does. The median of the runs is held against the limit.
void BM_HomeReadyAfterStart(benchmark::State& state) {
    bench::Expect("main: ready after START, median", kReadyMs, "ms");
    std::vector<double> times;
    for (auto _ : state) {
        AtStart game;
        if (!game.ready) return state.SkipWithError("START does not show");
        if (!game.Start()) return state.SkipWithError("the home never came");
        double ms = 0;
        for (double frame : game.frameMs) ms += frame;
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    const double median = times[times.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["worst_ms"] = times.back();
    bench::Report("main: ready after START, median", median, kReadyMs, "ms");
}
BENCHMARK(BM_HomeReadyAfterStart)->Iterations(5)->Unit(benchmark::kMillisecond);

// Swipes across the five panels and back, each swipe a drag of most of the window's width followed by the pages
// settling, every frame measured; then the same as slow drags that stop halfway and fall back.
void BM_HomePanelSwipe(benchmark::State& state) {
    bench::Expect("main: panel swipe, frame work, 99th percentile", kFrameMs, "ms");
    std::vector<double> times;
    size_t drawCalls = 0;
    for (auto _ : state) {
        AtStart game;
        if (!game.ready || !game.Start()) return state.SkipWithError("the home never came");
        game.frameMs.clear();
        game.Settle();
        const auto r = game.Rect(kPanels);
        if (!r) return state.SkipWithError("the panels do not show");
        const auto [x, y, w, h] = *r;
        const int row = y + h / 2, left = x + w / 10, right = x + w * 9 / 10;
        game.measuring = true;
        for (int round = 0; round < 2; ++round) {
            for (int i = 0; i < 4; ++i) {
                game.Do(fmt::format("drag {} {} {} {} {} {}", right, row, (left + right) / 2, row, left, row));
                game.Do("wait 0.3");
            }
            game.Do("wait 0.5");
            for (int i = 0; i < 4; ++i) {
                game.Do(fmt::format("drag {} {} {} {} {} {}", left, row, (left + right) / 2, row, right, row));
                game.Do("wait 0.3");
            }
            game.Do("wait 0.5");
            // Halfway and back: the pages fall back to where they were.
            game.Do(fmt::format("drag {} {} {} {} {} {} {} {}", right, row, (left + right) / 2, row, right, row,
                                (left + right) / 2, row));
            game.Do("wait 0.5");
        }
        game.measuring = false;
        times.insert(times.end(), game.frameMs.begin(), game.frameMs.end());
        drawCalls = std::max(drawCalls, game.mostDrawCalls);
    }
    const double p99 = Percentile99(times);
    state.counters["frames"] = double(times.size());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = p99;
    state.counters["worst_ms"] = times.back();
    state.counters["draw_calls"] = double(drawCalls);
    bench::Report("main: panel swipe, frame work, 99th percentile", p99, kFrameMs, "ms");
}
BENCHMARK(BM_HomePanelSwipe)->Iterations(3)->Unit(benchmark::kMillisecond);

// The journey map dragged up and down its fifty levels, slowly and in flicks that glide on after the finger
// lifts, every frame measured.
void BM_JourneyMapDrag(benchmark::State& state) {
    bench::Expect("main: journey map drag, frame work, 99th percentile", kFrameMs, "ms");
    std::vector<double> times;
    size_t drawCalls = 0;
    for (auto _ : state) {
        AtStart game;
        if (!game.ready || !game.Start()) return state.SkipWithError("the home never came");
        game.frameMs.clear();
        game.Settle();
        if (!game.Press(kJourneyTab)) return state.SkipWithError("the journey tab does not show");
        game.Do("wait 2");
        const auto r = game.Rect(kMap);
        if (!r) return state.SkipWithError("the journey map does not show");
        const auto [x, y, w, h] = *r;
        const int column = x + w / 2, top = y + h / 8, bottom = y + h * 7 / 8, middle = y + h / 2;
        game.measuring = true;
        for (int round = 0; round < 3; ++round) {
            // Slowly down the map and back up, a finger that stops along the way.
            game.Do(
                fmt::format("drag {} {} {} {} {} {} {} {}", column, bottom, column, middle, column, top, column, top));
            game.Do(fmt::format("drag {} {} {} {} {} {} {} {}", column, top, column, middle, column, bottom, column,
                                bottom));
            // Flicks that glide on.
            for (int i = 0; i < 3; ++i) {
                game.Do(fmt::format("drag {} {} {} {}", column, bottom, column, top));
                game.Do("wait 0.4");
            }
            for (int i = 0; i < 3; ++i) {
                game.Do(fmt::format("drag {} {} {} {}", column, top, column, bottom));
                game.Do("wait 0.4");
            }
        }
        game.measuring = false;
        times.insert(times.end(), game.frameMs.begin(), game.frameMs.end());
        drawCalls = std::max(drawCalls, game.mostDrawCalls);
    }
    const double p99 = Percentile99(times);
    state.counters["frames"] = double(times.size());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = p99;
    state.counters["worst_ms"] = times.back();
    state.counters["draw_calls"] = double(drawCalls);
    bench::Report("main: journey map drag, frame work, 99th percentile", p99, kFrameMs, "ms");
}
BENCHMARK(BM_JourneyMapDrag)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zirra
