// The home screen as a player meets it, played through the test tool's driver: how soon it stands after START,
// and what a frame costs (update, layout and batching) and how many draw calls it makes while the player swipes
// across its five panels or drags the journey map up and down. Each is held against its limit.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_session.h"
#include "figures.h"

namespace zirra {
namespace {

constexpr double kReadyMs = 150;   // from the press of START to the home's first frame drawn
constexpr double kFrameMs = 1;     // a frame's work at the 99th percentile
constexpr double kDrawCalls = 60;  // in any one frame of the gesture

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

// Driver commands played on the settled home; empty, with `missing` said, when the home lacks what they need.
using Gestures = std::vector<std::string> (*)(AtStart& game, std::string& missing);

// Plays `gestures` on the settled home of a new game, every frame of them measured, over each iteration; the 99th
// percentile of the frames' work and the most draw calls of any frame are held against their limits as figures of
// `what`.
void MeasureGestures(benchmark::State& state, const std::string& what, Gestures gestures) {
    const std::string workFigure = what + ", frame work, 99th percentile";
    const std::string callsFigure = what + ", draw calls, most";
    bench::Expect(workFigure, kFrameMs, "ms");
    bench::Expect(callsFigure, kDrawCalls, "calls");
    std::vector<double> times;
    size_t drawCalls = 0;
    for (auto _ : state) {
        AtStart game;
        if (!game.ready || !game.Start()) return state.SkipWithError("the home never came");
        game.Settle();
        std::string missing;
        const std::vector<std::string> commands = gestures(game, missing);
        if (commands.empty()) return state.SkipWithError(missing.c_str());
        // Only the gesture's frames count, not those of the start.
        game.frameMs.clear();
        game.mostDrawCalls = 0;
        game.measuring = true;
        for (const std::string& command : commands) game.Do(command);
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
    bench::Report(workFigure, p99, kFrameMs, "ms");
    bench::Report(callsFigure, double(drawCalls), kDrawCalls, "calls");
}

// Swipes across the five panels and back, each swipe a drag of most of the window's width followed by the pages
// settling; then a slow drag that stops halfway and falls back.
std::vector<std::string> PanelSwipes(AtStart& game, std::string& missing) {
    const auto r = game.Rect(kPanels);
    if (!r) {
        missing = "the panels do not show";
        return {};
    }
    const auto [x, y, w, h] = *r;
    const int row = y + h / 2, left = x + w / 10, right = x + w * 9 / 10, middle = (left + right) / 2;
    const std::string toLeft = fmt::format("drag {} {} {} {} {} {}", right, row, middle, row, left, row);
    const std::string toRight = fmt::format("drag {} {} {} {} {} {}", left, row, middle, row, right, row);
    const std::string halfway =
        fmt::format("drag {} {} {} {} {} {} {} {}", right, row, middle, row, right, row, middle, row);
    std::vector<std::string> commands;
    for (int round = 0; round < 2; ++round) {
        for (const std::string& swipe : {toLeft, toRight}) {
            for (int i = 0; i < 4; ++i) commands.insert(commands.end(), {swipe, "wait 0.3"});
            commands.push_back("wait 0.5");
        }
        commands.insert(commands.end(), {halfway, "wait 0.5"});
    }
    return commands;
}

// The journey map dragged up and down its fifty levels, slowly and in flicks that glide on after the finger
// lifts.
std::vector<std::string> JourneyMapDrags(AtStart& game, std::string& missing) {
    if (!game.Press(kJourneyTab)) {
        missing = "the journey tab does not show";
        return {};
    }
    game.Do("wait 2");
    const auto r = game.Rect(kMap);
    if (!r) {
        missing = "the journey map does not show";
        return {};
    }
    const auto [x, y, w, h] = *r;
    const int column = x + w / 2, top = y + h / 8, bottom = y + h * 7 / 8, middle = y + h / 2;
    // A finger that stops along the way, down the map and back up.
    const std::string slowDown =
        fmt::format("drag {} {} {} {} {} {} {} {}", column, bottom, column, middle, column, top, column, top);
    const std::string slowUp =
        fmt::format("drag {} {} {} {} {} {} {} {}", column, top, column, middle, column, bottom, column, bottom);
    const std::string flickDown = fmt::format("drag {} {} {} {}", column, bottom, column, top);
    const std::string flickUp = fmt::format("drag {} {} {} {}", column, top, column, bottom);
    std::vector<std::string> commands;
    for (int round = 0; round < 3; ++round) {
        commands.insert(commands.end(), {slowDown, slowUp});
        for (const std::string& flick : {flickDown, flickUp})
            for (int i = 0; i < 3; ++i) commands.insert(commands.end(), {flick, "wait 0.4"});
    }
    return commands;
}

void BM_HomePanelSwipe(benchmark::State& state) {
    MeasureGestures(state, "main: panel swipe", PanelSwipes);
}
BENCHMARK(BM_HomePanelSwipe)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_JourneyMapDrag(benchmark::State& state) {
    MeasureGestures(state, "main: journey map drag", JourneyMapDrags);
}
BENCHMARK(BM_JourneyMapDrag)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zirra
