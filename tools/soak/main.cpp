// zirra-soak: plays the game hard and checks that nothing is lost.
//
//   zirra-soak random [--inputs N] [--seed S] [--jobs J]
//                                                  random play over every scene; J runs side by side share the
//                                                  inputs, each its own seed from S up
//   zirra-soak kill [--rounds N] [--seed S]        SIGKILL at random moments while it plays
//   zirra-soak full-disk [--seed S]                every write failing at each step in turn
//   zirra-soak damage [--rounds N] [--seed S]      each save file damaged in each way in turn (0: all)
//   --verbose prints every step.
//
// Each mode prints what it did; a failure prints the seed that repeats it and exits with 1.

#include <algorithm>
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

}  // namespace

int main(int argc, char** argv) {
    Args args;
    if (Parse(argc, argv, args)) {
        if (args.mode == "random") return zirra::soak::RandomMode(args);
        if (args.mode == "kill") return zirra::soak::KillMode(args);
        if (args.mode == "full-disk") return zirra::soak::FullDiskMode(args);
        if (args.mode == "damage") return zirra::soak::DamageMode(args);
    }
    std::fputs(
        "usage: zirra-soak random|kill|full-disk|damage [--inputs N] [--rounds N] [--seed S] [--jobs J] [--verbose]\n",
        stderr);
    return 2;
}
