// Kills the game with SIGKILL while it plays, at a random moment or at a random step in the middle of a save, and
// checks after each kill that every file reads and that the coins, keys and gems on disk are amounts the game held
// at most one save interval before it died. Each round opens the game in another scene, the idle game's among them.

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <random>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "modes.h"
#include "platform/files.h"
#include "random_play.h"

namespace zirra::soak {

namespace fs = std::filesystem;

namespace {

// The scenes a round opens the game in; empty is the game's own first scene.
constexpr const char* kStarts[] = {"", "main", "idle", "connect", "blocks", "pack"};

// Gold comes in with every frame of the idle game, so no report matches the amount a save took between two of them;
// its file is checked to read, and the other amounts to match.
constexpr int kGold = 2, kGems = 3;

struct Report {
    double seconds = 0;
    Progress held;
};

// The child's way out in the middle of a save. The step at which it dies is counted down on whichever thread
// writes. On the main thread it reports what the game holds and dies there; on the writer thread it holds the write
// where it is and leaves the dying to the main thread's end of frame, which first reports what the game held when
// it queued the write (unless the main thread is itself waiting for the disk; then the writer dies soon after).
std::atomic<long> stepsToDeath{0};
std::atomic<bool> dying{false};
std::thread::id mainThread;
World* childWorld = nullptr;
int reportPipe = -1;

void Send(const std::string& line) {
    if (::write(reportPipe, line.data(), line.size()) < 0) std::_Exit(0);
}

void ReportHeld() {
    const Progress held = HeldProgress(childWorld);
    std::string line = fmt::format("{}", childWorld->time().unscaledTime);
    for (const auto& amount : held.amounts) line += amount ? fmt::format(" {}", *amount) : " -";
    Send(line + '\n');
}

void DieAtStep(WriteStep step) {
    if (stepsToDeath.fetch_sub(1) != 1) return;
    Send(fmt::format("save {}\n", int(step)));
    if (std::this_thread::get_id() == mainThread) {
        ReportHeld();
        ::raise(SIGKILL);
    }
    dying = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    ::raise(SIGKILL);
}

// The child: plays until it is killed, telling the parent what it holds at the end of every frame ("-" for none).
[[noreturn]] void Child(const fs::path& data, uint64_t seed, const char* scene, long deathStep, int out) {
    reportPipe = out;
    mainThread = std::this_thread::get_id();
    if (deathStep > 0) {
        stepsToDeath = deathStep;
        SetWriteStepHookForTesting(DieAtStep);
    }
    RandomPlayOptions options;
    options.seed = seed;
    options.inputs = 1L << 40;
    options.dataDir = data;
    options.scene = scene;
    options.restarts = false;  // one world, one clock for the reports
    options.onStart = [](World& world) {
        childWorld = &world;
        world.AddFrameHook(FramePhase::Layout, [] {
            ReportHeld();
            if (dying) ::raise(SIGKILL);
        });
    };
    RandomPlay play(options);
    const bool ok = play.Run();
    if (!ok) fmt::print(stderr, "zirra-soak kill: the game failed: {}\n", play.failure());
    std::_Exit(ok ? 0 : 1);
}

// The temporary files of writes that never finished, in the folders the saves lie in.
int WriteLeftovers(const fs::path& data) {
    int count = 0;
    std::error_code error;
    for (const fs::path& folder : {data, data / "files", data / "files" / "SaveFiles"})
        for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
             it.increment(error))
            count += IsWriteLeftover(it->path().filename().string());
    return count;
}

std::vector<Report> ParseReports(const std::string& text, bool& diedSaving) {
    std::vector<Report> reports;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("save ", 0) == 0) {
            diedSaving = true;
            continue;
        }
        std::istringstream fields(line);
        Report r;
        fields >> r.seconds;
        for (auto& amount : r.held.amounts) {
            std::string token;
            fields >> token;
            if (token != "-" && !token.empty()) amount = std::stod(token);
        }
        if (fields) reports.push_back(r);
    }
    return reports;
}

// The reports from a scene with amount `i`.
std::vector<const Report*> Holding(const std::vector<Report>& reports, int i) {
    std::vector<const Report*> held;
    for (const Report& r : reports)
        if (r.held.amounts[i]) held.push_back(&r);
    return held;
}

// Whether the amount `saved` of field `i` is one the game held within a save interval of the end (the kill, or the
// leaving of the last scene with the amount, whose save the kill may have cut), or, before the first save of the
// scene that holds it, what the disk held before the round or what the scene began with.
bool Kept(const std::vector<Report>& reports, int i, double saved, std::optional<double> before) {
    const std::vector<const Report*> held = Holding(reports, i);
    const auto same = [](double a, double b) { return float(a) == float(b); };
    // No scene that holds it ran: nothing may have changed it.
    if (held.empty()) return !before || same(saved, *before);
    const double end = held.back()->seconds, interval = SaveInterval(i);
    for (const Report* r : held)
        if (r->seconds >= end - interval && same(*r->held.amounts[i], saved)) return true;
    return end - held.front()->seconds < interval &&
           ((before && same(saved, *before)) || same(saved, *held.front()->held.amounts[i]));
}

// The amounts the game went through, each with the moment it first held it, for a failure's report.
std::string History(const std::vector<Report>& reports, int i) {
    std::string out;
    std::optional<double> shown;
    for (const Report* r : Holding(reports, i))
        if (!shown || float(*shown) != float(*r->held.amounts[i])) {
            shown = r->held.amounts[i];
            out += fmt::format("{}{} at {:.2f} s", out.empty() ? "" : ", ", *shown, r->seconds);
        }
    return out;
}

}  // namespace

int KillMode(const Args& args) {
    const ScratchFolder scratch("kill", args.seed);
    const fs::path& data = scratch;
    std::mt19937_64 random(args.seed);
    Progress before;                    // on disk when the round began
    std::set<std::string> filesBefore;  // likewise
    long savesCut = 0;
    for (long round = 1; round <= args.rounds; ++round) {
        int pipeFds[2];
        if (::pipe(pipeFds) != 0) return fmt::print(stderr, "zirra-soak kill: no pipe\n"), 1;
        const uint64_t childSeed = random();
        const char* scene = kStarts[random() % std::size(kStarts)];
        // Half the rounds die at a step of one of the first eight saves (five steps each), the others at a moment
        // 20 ms to 3 s in; a round whose save does not come in 8 s is killed then.
        const long deathStep = random() % 2 ? long(1 + random() % 40) : 0;
        const auto killAt =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(deathStep ? 8000 : 20 + random() % 2980);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeFds[0]);
            Child(data, childSeed, scene, deathStep, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        std::string text;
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
            fmt::print(stderr, "zirra-soak kill: round {} (opened in {}): {}; repeat with --seed {} --rounds {}\n",
                       round, *scene ? scene : "the first scene", what, args.seed, round);
            return 1;
        };
        if (WIFEXITED(status) && WEXITSTATUS(status) != 0) return fail("the game failed before the kill");
        if (WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL)
            return fail(fmt::format("the game died of signal {} before the kill", WTERMSIG(status)));

        const auto files = SavedFiles(data);
        for (const auto& [name, bytes] : files)
            if (const auto json = nlohmann::json::parse(bytes, nullptr, false); !json.is_object())
                return fail(name + " does not read after the kill");
        // Only the idle game's data reset removes files, and it removes every one of its own.
        bool idleReset = true;
        for (const std::string& name : filesBefore) idleReset = idleReset && !(IdleFile(name) && files.count(name));
        for (const std::string& name : filesBefore)
            if (!files.count(name) && !(IdleFile(name) && idleReset)) return fail(name + " is gone after the kill");
        filesBefore.clear();
        for (const auto& [name, bytes] : files) filesBefore.insert(name);
        // The start removes what earlier kills left half written; only this round's writes in flight may be there.
        if (const int leftovers = WriteLeftovers(data); leftovers > 2)
            return fail(fmt::format("{} unfinished writes are left beside the saves", leftovers));
        bool diedSaving = false;
        const std::vector<Report> reports = ParseReports(text, diedSaving);
        savesCut += diedSaving;
        const Progress saved = SavedProgress(data);
        for (int i = 0; i < Progress::kCount; ++i) {
            if (i == kGold) continue;
            if (!saved.amounts[i]) {
                if (before.amounts[i] && !(i == kGems && idleReset))
                    return fail(fmt::format("the {} are gone from the disk", Progress::kNames[i]));
                continue;
            }
            if (!Kept(reports, i, *saved.amounts[i], before.amounts[i])) {
                return fail(fmt::format("{} {} on disk, {} before the round, but the game held {} (died at {:.2f} s)",
                                        *saved.amounts[i], Progress::kNames[i],
                                        before.amounts[i] ? fmt::format("{}", *before.amounts[i]) : "none",
                                        History(reports, i), reports.empty() ? 0.0 : reports.back().seconds));
            }
        }
        before = saved;
        if (args.verbose)
            fmt::print("round {} in {}: {} reports{}\n", round, *scene ? scene : "the first scene", reports.size(),
                       diedSaving ? ", killed in the middle of a save" : "");
    }
    fmt::print(
        "zirra-soak kill: {} kills ({} in the middle of a save), seed {}, every file read and nothing older than a "
        "save was lost\n",
        args.rounds, savesCut, args.seed);
    return 0;
}

}  // namespace zirra::soak
