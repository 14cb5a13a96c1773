#include "first_frame.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "engine/clock.h"
#include "engine/host/host_loop.h"
#include "engine/host/lifecycle.h"
#include "engine/world.h"
#include "figures.h"
#include "platform/window.h"
#include "scenes/session.h"

extern char** environ;

namespace zirra::bench {
namespace {

namespace fs = std::filesystem;

long PeakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

struct Sample {
    double ms = 0;    // from the spawn to the child's first line
    long kb = 0;      // or the share of a core, for "still" and "minimised"
    long frames = 0;  // "still" and "minimised" only
    bool ok = false;
};

// Starts this program as a child that measures `what`, from the moment before it is spawned.
Sample Spawn(const char* what) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    char* args[] = {const_cast<char*>(self.c_str()), const_cast<char*>("--first-frame-child"), const_cast<char*>(what),
                    nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    Sample sample;
    if (spawned != 0) {
        close(pipeFds[0]);
        return sample;
    }
    char line[128] = {};
    const ssize_t n = read(pipeFds[0], line, sizeof line - 1);
    const auto shown = std::chrono::steady_clock::now();
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (n > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
        std::sscanf(line, "kb=%ld frames=%ld", &sample.kb, &sample.frames) >= 1) {
        sample.ms = std::chrono::duration<double, std::milli>(shown - start).count();
        sample.ok = true;
    }
    return sample;
}

// The bare window, measured once a run and shared by every figure held against it: the mean time to its first
// frame and the largest peak memory.
const Sample& Floor() {
    static const Sample floor = [] {
        constexpr int kRuns = 5;
        Sample sum;
        for (int i = 0; i < kRuns; ++i) {
            const Sample s = Spawn("bare");
            if (!s.ok) return Sample{};
            sum.ms += s.ms / kRuns;
            sum.kb = std::max(sum.kb, s.kb);
        }
        sum.ok = true;
        return sum;
    }();
    return floor;
}

void FirstFrame(benchmark::State& state) {
    Expect("first frame, times the bare window's", 1.5, "x");
    const Sample& bare = Floor();
    Sample game;
    int runs = 0;
    for (auto _ : state) {
        const Sample g = Spawn("game");
        if (!bare.ok || !g.ok) return state.SkipWithError("no display: run under xvfb-run");
        game.ms += g.ms;
        game.kb = std::max(game.kb, g.kb);
        ++runs;
    }
    if (runs == 0) return;
    game.ms /= runs;
    state.counters["bare_ms"] = bare.ms;
    state.counters["game_ms"] = game.ms;
    state.counters["ratio"] = game.ms / bare.ms;
    state.counters["bare_MB"] = double(bare.kb) / 1024;
    state.counters["game_MB"] = double(game.kb) / 1024;
    Report("first frame, times the bare window's", game.ms / bare.ms, 1.5, "x");
}
BENCHMARK(FirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

// Every scene shown in turn in a real window: the peak memory above the bare window's.
void PeakMemory(benchmark::State& state) {
    Expect("peak memory after every scene, above the bare window's", 64, "MB");
    const Sample& bare = Floor();
    for (auto _ : state) {
        const Sample tour = Spawn("tour");
        if (!bare.ok || !tour.ok) return state.SkipWithError("no display: run under xvfb-run");
        const double above = double(tour.kb - bare.kb) / 1024;
        state.counters["peak_MB"] = double(tour.kb) / 1024;
        state.counters["above_floor_MB"] = above;
        Report("peak memory after every scene, above the bare window's", above, 64, "MB");
    }
}
BENCHMARK(PeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

// The game's first screen left alone for a few seconds, shown and then minimised: the share of one core each
// takes, and the frames the minimised one ran.
void StillScreen(benchmark::State& state) {
    Expect("a still screen, share of a core", 2, "%");
    Expect("frames a minimised window runs and draws", 0, "frames");
    for (auto _ : state) {
        const Sample still = Spawn("still"), minimised = Spawn("minimised");
        if (!still.ok || !minimised.ok) return state.SkipWithError("no display: run under xvfb-run");
        state.counters["core_%"] = double(still.kb) / 100;
        state.counters["frames"] = double(still.frames);
        state.counters["minimised_core_%"] = double(minimised.kb) / 100;
        state.counters["minimised_frames"] = double(minimised.frames);
        Report("a still screen, share of a core", double(still.kb) / 100, 2, "%");
        Report("frames a minimised window runs and draws", double(minimised.frames), 0, "frames");
    }
}
BENCHMARK(StillScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs the game from `scene` in the window as the program does for five seconds and prints the share of a core it took
// in the last three, once the screen's opening animations are over, and the frames it ran in all five. Minimised, it is
// minimised before the window's loop starts.
int RunStill(Window& window, const fs::path& data, const char* scene, bool minimise) {
    SystemClock clock;
    SessionSetup setup;
    setup.clock = &clock;
    setup.dataDir = data;
    setup.contentDir = FindContent();
    setup.width = window.pixelWidth();
    setup.height = window.pixelHeight();
    Session game(std::move(setup));
    HostLoop host(game.world(), window, game.input(), game.textures(), game.lifecycle());
    game.Boot(scene);
    if (minimise) {
        // Settled without a window loop, then minimised the way the window tells of it.
        for (int i = 0; i < 60; ++i) game.Frame(1.0 / 60);
        InputEvent event;
        event.kind = InputEvent::Kind::Minimised;
        game.lifecycle().Apply(event);
    }
    std::atomic<bool> stop{false};
    std::atomic<double> cpuBefore{0};
    std::atomic<std::chrono::steady_clock::time_point> from{};
    const uint64_t framesBefore = game.world().time().frameCount;
    std::thread timer([&] {
        std::this_thread::sleep_for(std::chrono::seconds(2));
        cpuBefore = CpuSeconds();
        from = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::seconds(3));
        stop = true;
    });
    host.Run(stop);
    timer.join();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - from.load()).count();
    const long share = std::lround(10000 * (CpuSeconds() - cpuBefore) / wall);
    std::printf("kb=%ld frames=%ld\n", share, long(game.world().time().frameCount - framesBefore));
    std::fflush(stdout);
    return 0;
}

}  // namespace

int FirstFrameChild(const char* what) {
    std::string error;
    auto window = Window::Open({}, error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const fs::path data = fs::temp_directory_path() / ("zirra-bench-" + std::to_string(getpid()));
    struct Cleanup {
        fs::path data;
        ~Cleanup() { fs::remove_all(data); }
    } cleanup{data};
    // As the program makes it before a session starts.
    fs::create_directories(data / "files");
    if (std::strcmp(what, "still") == 0 || std::strcmp(what, "minimised") == 0)
        return RunStill(*window, data, "main", std::strcmp(what, "minimised") == 0);

    DrawList list;
    if (std::strcmp(what, "bare") == 0) {
        TextureStore textures;
        list.width = window->pixelWidth();
        list.height = window->pixelHeight();
        window->Present(list, textures);
        std::printf("kb=%ld\n", PeakKilobytes());
        std::fflush(stdout);
        return 0;
    }
    SystemClock clock;
    SessionSetup setup;
    setup.clock = &clock;
    setup.dataDir = data;
    setup.contentDir = FindContent();
    setup.width = window->pixelWidth();
    setup.height = window->pixelHeight();
    setup.density = window->density();
    auto session = std::make_unique<Session>(std::move(setup));
    session->Boot();
    auto show = [&] {
        session->Frame(1.0 / 60);
        session->Draw(list);
        window->Present(list, session->textures());
    };
    show();
    if (std::strcmp(what, "tour") == 0) {
        for (const char* scene : kScenes) {
            if (!session->world().HasScene(scene)) continue;
            session->world().LoadScene(scene);
            for (int i = 0; i < 120; ++i) show();
        }
    }
    std::printf("kb=%ld\n", PeakKilobytes());
    std::fflush(stdout);
    session->Quit();
    return 0;
}

}  // namespace zirra::bench
