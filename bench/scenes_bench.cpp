// Every scene of the game over a simulated clock, without a window: how long it takes from being asked for to its
// first frame drawn, what a frame of it costs once it stands (update, layout and batching), and whether memory
// stays level over many rounds through all of them.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

#include "bench_session.h"
#include "engine/world.h"
#include "figures.h"

namespace zirra {
namespace {

using Clock = std::chrono::steady_clock;

using bench::kScenes;

// A session of its own over a fresh data folder, started in the loading scene and settled there.
struct Game : bench::BenchSession {
    Game() : BenchSession("zirra-bench-scenes", WallTime(std::chrono::sys_days(std::chrono::year{2027} / 3 / 17))) {
        session->Boot();
        Frames(30);
    }
    ~Game() { session->Quit(); }
    // Milliseconds from asking for the scene to the end of its first drawn frame.
    double Enter(const char* scene) {
        const auto from = Clock::now();
        session->world().LoadScene(scene);
        for (int i = 0; i < 10 && session->world().activeScene().name() != scene; ++i) Frame();
        Frame();
        return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
    }
};

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

constexpr double kIdleReady = 200;  // ms, from asking for the idle scene to its first frame

void SceneReady(benchmark::State& state, const char* scene) {
    if (std::string_view(scene) == "idle") bench::Expect("idle scene ready", kIdleReady, "ms");
    Game game;
    if (!game.session->world().HasScene(scene)) return state.SkipWithError("not in this build");
    std::vector<double> times;
    for (auto _ : state) {
        times.push_back(game.Enter(scene));
        state.PauseTiming();
        game.session->world().LoadScene("loading");
        game.Frames(5);
        state.ResumeTiming();
    }
    std::sort(times.begin(), times.end());
    state.counters["worst_ms"] = times.back();
    state.counters["median_ms"] = times[times.size() / 2];
    // The idle game is the heaviest scene to build, and the one with a figure to keep.
    if (std::string_view(scene) == "idle") bench::Report("idle scene ready", times.back(), kIdleReady, "ms");
}

void SceneFrame(benchmark::State& state, const char* scene) {
    Game game;
    if (!game.session->world().HasScene(scene)) return state.SkipWithError("not in this build");
    game.Enter(scene);
    game.Frames(60);
    std::vector<double> times;
    for (auto _ : state) {
        const auto from = Clock::now();
        game.Frame();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - from).count());
    }
    std::sort(times.begin(), times.end());
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["draw_calls"] = double(game.list.batches.size());
}

// Fifty rounds through every scene: the memory after the first round, after the 25th and after the last. The
// caches (the atlas pages of texts and art) fill in the first rounds; after that the memory must stay level.
constexpr double kLevel = 1;  // MB, from the 25th round to the 50th

void SceneTour(benchmark::State& state) {
    Game game;
    long first = 0, half = 0, last = 0;
    for (auto _ : state) {
        for (int round = 0; round < 50; ++round) {
            for (const char* scene : kScenes) {
                if (!game.session->world().HasScene(scene)) continue;
                game.Enter(scene);
                game.Frames(20);
            }
            if (round == 0) first = ResidentKilobytes();
            if (round == 24) half = ResidentKilobytes();
        }
        last = ResidentKilobytes();
    }
    state.counters["first_round_mb"] = double(first) / 1024;
    state.counters["growth_mb"] = double(last - first) / 1024;
    state.counters["second_half_growth_mb"] = double(last - half) / 1024;
    bench::Report("memory growth from the 25th to the 50th round", double(last - half) / 1024, kLevel, "MB");
}

void Register() {
    for (const char* scene : kScenes) {
        benchmark::RegisterBenchmark((std::string("SceneReady/") + scene).c_str(), SceneReady, scene)
            ->Iterations(8)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("SceneFrame/") + scene).c_str(), SceneFrame, scene)
            ->Iterations(300)
            ->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("SceneTour", SceneTour)->Iterations(1)->Unit(benchmark::kSecond);
}
const int registered = (Register(), 0);

}  // namespace
}  // namespace zirra
