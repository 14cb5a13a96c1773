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
    double ms = 0;
    long kb = 0;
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
    if (n > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 && std::sscanf(line, "kb=%ld", &sample.kb) == 1) {
        sample.ms = std::chrono::duration<double, std::milli>(shown - start).count();
        sample.ok = true;
    }
    return sample;
}

void FirstFrame(benchmark::State& state) {
    Sample bare, game;
    int runs = 0;
    for (auto _ : state) {
        const Sample b = Spawn("bare"), g = Spawn("game");
        if (!b.ok || !g.ok) {
            state.SkipWithError("no display: run under xvfb-run");
            return;
        }
        bare.ms += b.ms;
        game.ms += g.ms;
        bare.kb = std::max(bare.kb, b.kb);
        game.kb = std::max(game.kb, g.kb);
        ++runs;
    }
    if (runs == 0) return;
    state.counters["bare_ms"] = bare.ms / runs;
    state.counters["game_ms"] = game.ms / runs;
    state.counters["ratio"] = game.ms / bare.ms;
    state.counters["bare_MB"] = double(bare.kb) / 1024;
    state.counters["game_MB"] = double(game.kb) / 1024;
}
BENCHMARK(FirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

// The game's first screen left alone for a few seconds: the share of one core it takes.
void StillScreen(benchmark::State& state) {
    for (auto _ : state) {
        const Sample still = Spawn("still");
        if (!still.ok) {
            state.SkipWithError("no display: run under xvfb-run");
            return;
        }
        // The child reports its share of a core, in hundredths of a percent, where the others report memory.
        state.counters["core_%"] = double(still.kb) / 100;
    }
}
BENCHMARK(StillScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int FirstFrameChild(const char* what) {
    std::string error;
    auto window = Window::Open({}, error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    DrawList list;
    TextureStore textures;
    std::unique_ptr<Session> session;
    const fs::path data = fs::temp_directory_path() / ("zirra-bench-" + std::to_string(getpid()));
    SystemClock clock;
    if (std::strcmp(what, "still") == 0) {
        SessionSetup setup;
        setup.clock = &clock;
        setup.dataDir = data;
        setup.contentDir = FindContent();
        setup.width = window->pixelWidth();
        setup.height = window->pixelHeight();
        Session game(std::move(setup));
        HostLoop host(game.world(), *window, game.input(), game.textures(), game.lifecycle());
        game.Boot();
        std::atomic<bool> stop{false};
        // A second to settle, then three seconds measured.
        std::thread timer([&stop] {
            std::this_thread::sleep_for(std::chrono::seconds(4));
            stop = true;
        });
        rusage before{};
        std::chrono::steady_clock::time_point from;
        std::thread marker([&] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            getrusage(RUSAGE_SELF, &before);
            from = std::chrono::steady_clock::now();
        });
        host.Run(stop);
        timer.join();
        marker.join();
        rusage after{};
        getrusage(RUSAGE_SELF, &after);
        auto seconds = [](const rusage& u) {
            return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
                   double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
        };
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        std::printf("kb=%ld\n", long(std::lround(10000 * (seconds(after) - seconds(before)) / wall)));
        std::fflush(stdout);
        fs::remove_all(data);
        return 0;
    }
    if (std::strcmp(what, "game") == 0) {
        SessionSetup setup;
        setup.clock = &clock;
        setup.dataDir = data;
        setup.contentDir = FindContent();
        setup.width = window->pixelWidth();
        setup.height = window->pixelHeight();
        setup.density = window->density();
        session = std::make_unique<Session>(std::move(setup));
        session->Boot();
        session->Frame(1.0 / 60);
        session->Draw(list);
        window->Present(list, session->textures());
    } else {
        list.width = window->pixelWidth();
        list.height = window->pixelHeight();
        window->Present(list, textures);
    }
    std::printf("kb=%ld\n", PeakKilobytes());
    std::fflush(stdout);
    session.reset();
    fs::remove_all(data);
    return 0;
}

}  // namespace zirra::bench
