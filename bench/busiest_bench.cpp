// Each word game at its busiest, played through the test tool's driver: a hint flying in while the board is dragged
// across in every direction. Every frame of it is timed (update, layout and batching) and its draw calls counted.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "drive/driver.h"
#include "figures.h"

namespace zirra {
namespace {

namespace fs = std::filesystem;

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

struct Player {
    fs::path data;
    std::vector<double> times;
    size_t mostDrawCalls = 0;
    bool measuring = false;
    std::unique_ptr<drive::Driver> driver;

    explicit Player(const char* scene)
        : data(fs::temp_directory_path() / ("zirra-bench-busy-" + std::to_string(::getpid()) + "-" + scene)) {
        fs::remove_all(data);
        drive::DriveOptions options;
        options.dataDir = data;
        options.now = "2027-03-17T10:00:00";
        options.scene = scene;
        options.onFrame = [this](double ms, size_t drawCalls) {
            if (!measuring) return;
            times.push_back(ms);
            mostDrawCalls = std::max(mostDrawCalls, drawCalls);
        };
        driver = std::make_unique<drive::Driver>(options);
    }
    ~Player() {
        driver.reset();
        fs::remove_all(data);
    }

    bool Do(const std::string& line, nlohmann::json& answer) {
        std::string error;
        const auto command = drive::ParseCommand(line);
        return command && driver->Run(*command, answer, error);
    }
    bool Do(const std::string& line) {
        nlohmann::json answer;
        return Do(line, answer);
    }
    // The node at `path` in window pixels (left, top, width, height), if it shows.
    std::optional<std::array<int, 4>> Rect(const std::string& path) {
        nlohmann::json view;
        if (!Do("view", view)) return std::nullopt;
        for (const auto& node : view["nodes"])
            if (node["path"] == path) return node["rect"].get<std::array<int, 4>>();
        return std::nullopt;
    }
    // Carries out one step; false with the step when it could not be.
    bool Step(const std::string& step) {
        if (step == "measure") return measuring = true;
        const bool press = step.starts_with("press "), sweep = step.starts_with("sweep ");
        if (!press && !sweep) return Do(step);
        const auto r = Rect(step.substr(6));
        if (!r) return false;
        const auto [x, y, w, h] = *r;
        if (press) return Do(fmt::format("tap {} {}", x + w / 2, y + h / 2));
        // Row by row, a tenth in from the edges, then both diagonals.
        std::string drag = "drag";
        for (int row = 0; row < 5; ++row) {
            const int ry = y + h / 10 + row * (h * 8 / 10) / 4;
            const int from = row % 2 ? x + w * 9 / 10 : x + w / 10, to = row % 2 ? x + w / 10 : x + w * 9 / 10;
            drag += fmt::format(" {} {} {} {}", from, ry, to, ry);
        }
        return Do(drag) &&
               Do(fmt::format("drag {} {} {} {}", x + w / 10, y + h / 10, x + w * 9 / 10, y + h * 9 / 10)) &&
               Do(fmt::format("drag {} {} {} {}", x + w * 9 / 10, y + h / 10, x + w / 10, y + h * 9 / 10));
    }
};

void SceneBusiest(benchmark::State& state, const Busy* busy) {
    bench::ExpectBusiest(busy->scene);
    std::vector<double> times;
    size_t drawCalls = 0;
    for (auto _ : state) {
        Player player(busy->scene);
        for (const std::string& step : busy->steps)
            if (!player.Step(step)) return state.SkipWithError(("could not " + step).c_str());
        times.insert(times.end(), player.times.begin(), player.times.end());
        drawCalls = std::max(drawCalls, player.mostDrawCalls);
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
