// Random play over every scene, with a watchdog: a frame that never ends is a failure too.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <fmt/core.h>

#include "modes.h"
#include "random_play.h"

namespace zirra::soak {

namespace {

constexpr long kProgressEvery = 10000;  // inputs between two progress lines of a long run

// Runs `args.jobs` copies of this program side by side, each with its share of the inputs and its own seed, and
// waits for them all. Each prints its own outcome and, failing, the seed that repeats it.
int RandomJobs(const Args& args) {
    const auto started = std::chrono::steady_clock::now();
    std::vector<pid_t> children;
    for (int i = 0; i < args.jobs; ++i) {
        const long share = args.inputs / args.jobs + (i < args.inputs % args.jobs ? 1 : 0);
        std::vector<std::string> words = {"zirra-soak",          "random", "--inputs",
                                          std::to_string(share), "--seed", std::to_string(args.seed + uint64_t(i))};
        if (args.verbose) words.push_back("--verbose");
        const pid_t child = ::fork();
        if (child < 0) {
            fmt::print(stderr, "zirra-soak random: could not start run {} of {}\n", i + 1, args.jobs);
            break;
        }
        if (child == 0) {
            std::vector<char*> argv;
            for (std::string& w : words) argv.push_back(w.data());
            argv.push_back(nullptr);
            ::execv("/proc/self/exe", argv.data());
            std::_Exit(127);
        }
        children.push_back(child);
    }
    int failed = int(args.jobs) - int(children.size());
    for (pid_t child : children) {
        int status = 0;
        if (::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failed;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (failed > 0) {
        fmt::print(stderr, "zirra-soak random: {} of {} runs failed (seeds {} to {})\n", failed, args.jobs, args.seed,
                   args.seed + uint64_t(args.jobs) - 1);
        return 1;
    }
    fmt::print("zirra-soak random: {} inputs in {} runs, seeds {} to {}, {:.1f} s, nothing broke\n", args.inputs,
               args.jobs, args.seed, args.seed + uint64_t(args.jobs) - 1, seconds);
    return 0;
}

}  // namespace

int RandomMode(const Args& args) {
    if (args.jobs > 1) return RandomJobs(args);
    RandomPlayOptions options;
    options.seed = args.seed;
    options.inputs = args.inputs;
    options.verbose = args.verbose;
    RandomPlay play(options);
    const Watchdog watchdog([&] {
        return fmt::format("zirra-soak random: hung at input {}; repeat with --seed {} --inputs {}", play.inputsDone(),
                           args.seed, play.inputsDone() + 1);
    });
    const auto started = std::chrono::steady_clock::now();
    // A line every so many inputs, so that a long run shows how far it is.
    bool ok = play.Begin();
    while (ok && play.inputsDone() < args.inputs) {
        ok = play.Play(std::min(kProgressEvery, args.inputs - play.inputsDone()));
        if (ok && play.inputsDone() < args.inputs) {
            fmt::print(stderr, "zirra-soak random: seed {}, {} inputs\n", args.seed, play.inputsDone());
            std::fflush(stderr);
        }
    }
    ok = ok && play.Quit();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!ok) {
        // The input that failed is the one after those done.
        fmt::print(stderr, "zirra-soak random: {}; repeat with --seed {} --inputs {}\n", play.failure(), args.seed,
                   play.inputsDone() + 1);
        return 1;
    }
    fmt::print("zirra-soak random: {} inputs, seed {}, {:.1f} s, nothing broke\n", play.inputsDone(), args.seed,
               seconds);
    return 0;
}

}  // namespace zirra::soak
