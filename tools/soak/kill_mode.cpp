// Kills the game with SIGKILL at random moments while it plays, and checks after each kill that every file reads
// and that the coins on disk are those the game held at most one save interval before it died.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "framework/currency/currency_manager.h"
#include "modes.h"
#include "random_play.h"

namespace zirra::soak {

namespace fs = std::filesystem;

namespace {

// The word games save every five seconds; a frame more for the save to land.
constexpr double kSaveInterval = 5 + 1.0 / 30;

struct Report {
    double seconds;
    long coins;
};

// The child: plays until it is killed, telling the parent the coins it holds after every input.
[[noreturn]] void Child(const fs::path& data, uint64_t seed, int out) {
    RandomPlayOptions options;
    options.seed = seed;
    options.inputs = 1L << 40;
    options.dataDir = data;
    options.restarts = false;  // one world, one clock for the reports
    options.afterInput = [out](double seconds) {
        const long coins = CurrencyManager::Exists() ? CurrencyManager::Instance()->GetAmount("coins") : -1;
        const std::string line = fmt::format("{} {}\n", seconds, coins);
        if (::write(out, line.data(), line.size()) < 0) std::_Exit(0);
    };
    RandomPlay play(options);
    const bool ok = play.Run();
    if (!ok) fmt::print(stderr, "zirra-soak kill: the game failed: {}\n", play.failure());
    std::_Exit(ok ? 0 : 1);
}

}  // namespace

int KillMode(const Args& args) {
    const ScratchFolder scratch("kill", args.seed);
    const fs::path& data = scratch;
    std::mt19937_64 random(args.seed);
    long before = -1;  // the coins on disk when the round began
    for (long round = 1; round <= args.rounds; ++round) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return fmt::print(stderr, "zirra-soak kill: no pipe\n"), 1;
        const uint64_t childSeed = random();
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            Child(data, childSeed, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Read the reports until the moment of the kill, 20 to 600 ms in.
        std::string text;
        const auto killAt = std::chrono::steady_clock::now() + std::chrono::milliseconds(20 + random() % 580);
        bool ended = false;
        while (!ended && std::chrono::steady_clock::now() < killAt) {
            pollfd p{pipeFds[0], POLLIN, 0};
            if (::poll(&p, 1, 5) > 0) {
                char buffer[4096];
                const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
                if (n <= 0)
                    ended = true;
                else
                    text.append(buffer, size_t(n));
            }
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        for (char buffer[4096];;) {
            const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
            if (n <= 0) break;
            text.append(buffer, size_t(n));
        }
        ::close(pipeFds[0]);
        auto fail = [&](const std::string& what) {
            fmt::print(stderr, "zirra-soak kill: round {}: {}; repeat with --seed {} --rounds {}\n", round, what,
                       args.seed, round);
            return 1;
        };
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0) return fail("the game failed before the kill");

        // Every file reads.
        for (const auto& [name, bytes] : SavedFiles(data))
            if (const auto json = nlohmann::json::parse(bytes, nullptr, false); !json.is_object())
                return fail(name + " does not read after the kill");
        // The coins on disk are some the game held within the last save interval (or, early on, what it began
        // with).
        std::vector<Report> reports;
        std::istringstream lines(text);
        for (Report r; lines >> r.seconds >> r.coins;) reports.push_back(r);
        const long saved = SavedCoins(data);
        std::vector<Report> held;  // the reports from a scene with coins
        for (const Report& r : reports)
            if (r.coins >= 0) held.push_back(r);
        if (!held.empty() && saved >= 0) {
            const double last = reports.back().seconds;
            bool found = false;
            if (reports.back().coins < 0) {
                // It died in a scene without coins: leaving the last one saved them.
                found = saved == held.back().coins;
            } else {
                for (const Report& r : held) found = found || (r.coins == saved && r.seconds >= last - kSaveInterval);
                found = found || (last < kSaveInterval && (saved == before || saved == held.front().coins));
            }
            if (!found)
                return fail(fmt::format("{} coins on disk, but the game held {} at {:.2f} s", saved, held.back().coins,
                                        held.back().seconds));
        }
        before = saved;
        if (args.verbose) fmt::print("round {}: {} reports, {} coins on disk\n", round, reports.size(), saved);
    }
    fmt::print("zirra-soak kill: {} kills, seed {}, every file read and nothing older than a save was lost\n",
               args.rounds, args.seed);
    return 0;
}

}  // namespace zirra::soak
