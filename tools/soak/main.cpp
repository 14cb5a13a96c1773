// zirra-soak: plays the game hard and checks that nothing is lost.
//
//   zirra-soak random [--inputs N] [--seed S] [--jobs J]
//                                                  random play over every scene; J runs side by side share the
//                                                  inputs, each its own seed from S up
//   zirra-soak kill [--rounds N] [--seed S]        SIGKILL at random moments while it plays
//   zirra-soak full-disk [--seed S]                every write failing at each step in turn
//   zirra-soak damage [--rounds N] [--seed S]      each save file damaged in each way in turn (0: all)
//   zirra-soak long [--seed S]                     the long run: the four above at their full size, one by one
//   --verbose prints every step.
//
// Each mode prints what it did; a failure prints the seed that repeats it and exits with 1.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <fmt/core.h>

#include "modes.h"

namespace {

using zirra::soak::Args;

bool Parse(int argc, char** argv, Args& args) {
    if (argc < 2) return false;
    args.mode = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--inputs" || arg == "--seed" || arg == "--rounds" || arg == "--jobs") {
            const char* v = value();
            if (!v) return false;
            if (arg == "--inputs")
                args.inputs = std::strtol(v, nullptr, 10);
            else if (arg == "--rounds")
                args.rounds = std::strtol(v, nullptr, 10);
            else if (arg == "--jobs")
                args.jobs = int(std::clamp(std::strtol(v, nullptr, 10), 1L, 64L));
            else
                args.seed = std::strtoull(v, nullptr, 10);
        } else if (arg == "--verbose") {
            args.verbose = true;
        } else {
            return false;
        }
    }
    return true;
}

// The long run, one mode after the other, stopping at the first that fails.
int LongRun(const Args& args) {
    using namespace zirra::soak;
    struct Step {
        int (*mode)(const Args&);
        const char* name;
        long inputs, rounds;
        int jobs;
    };
    const Step steps[] = {{RandomMode, "random", 200000, 0, 8},
                          {KillMode, "kill", 0, 500, 1},
                          {FullDiskMode, "full-disk", 0, 0, 1},
                          {DamageMode, "damage", 0, 0, 1}};
    const auto started = std::chrono::steady_clock::now();
    for (const Step& step : steps) {
        Args each = args;
        each.mode = step.name;
        each.inputs = step.inputs;
        each.rounds = step.rounds;
        each.jobs = step.jobs;
        const auto begun = std::chrono::steady_clock::now();
        if (const int code = step.mode(each); code != 0) return code;
        fmt::print("zirra-soak long: {} passed in {:.0f} min\n", step.name,
                   std::chrono::duration<double, std::ratio<60>>(std::chrono::steady_clock::now() - begun).count());
        std::fflush(stdout);
    }
    fmt::print("zirra-soak long: seed {}, every mode passed in {:.0f} min\n", args.seed,
               std::chrono::duration<double, std::ratio<60>>(std::chrono::steady_clock::now() - started).count());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (Parse(argc, argv, args)) {
        if (args.mode == "random") return zirra::soak::RandomMode(args);
        if (args.mode == "kill") return zirra::soak::KillMode(args);
        if (args.mode == "full-disk") return zirra::soak::FullDiskMode(args);
        if (args.mode == "damage") return zirra::soak::DamageMode(args);
        if (args.mode == "long") return LongRun(args);
    }
    std::fputs(
        "usage: zirra-soak random|kill|full-disk|damage|long [--inputs N] [--rounds N] [--seed S] [--jobs J] "
        "[--verbose]\n",
        stderr);
    return 2;
}
