// Random play over every scene, with a watchdog: a frame that never ends is a failure too.

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <fmt/core.h>

#include "modes.h"
#include "random_play.h"

namespace zirra::soak {

int RandomMode(const Args& args) {
    RandomPlayOptions options;
    options.seed = args.seed;
    options.inputs = args.inputs;
    options.verbose = args.verbose;
    RandomPlay play(options);
    // A frame that never ends is a failure too: say so, with the seed, and stop.
    std::atomic<bool> finished = false;
    std::thread watchdog([&] {
        long seen = -1;
        auto since = std::chrono::steady_clock::now();
        while (!finished) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (play.inputsDone() != seen) {
                seen = play.inputsDone();
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(60)) {
                fmt::print(stderr, "zirra-soak random: hung at input {}; repeat with --seed {}\n", seen, args.seed);
                std::fflush(stderr);
                std::_Exit(1);
            }
        }
    });
    const auto started = std::chrono::steady_clock::now();
    const bool ok = play.Run();
    finished = true;
    watchdog.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!ok) {
        fmt::print(stderr, "zirra-soak random: {}; repeat with --seed {}\n", play.failure(), args.seed);
        return 1;
    }
    fmt::print("zirra-soak random: {} inputs, seed {}, {:.1f} s, nothing broke\n", play.inputsDone(), args.seed,
               seconds);
    return 0;
}

}  // namespace zirra::soak
