// Makes every write fail at each of its steps in turn, as a full disk does: the earlier files stay whole, the
// failure is logged, play goes on, and the first good save after it holds everything. Each step opens the game in
// another scene, the idle game's among them.

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/save/save_manager.h"
#include "modes.h"
#include "platform/files.h"
#include "random_play.h"
#include "scenes/idle/idle_state.h"

namespace zirra::soak {

namespace fs = std::filesystem;

int FullDiskMode(const Args& args) {
    struct Step {
        WriteStep step;
        const char* name;
    };
    const Step steps[] = {{WriteStep::Open, "open"},
                          {WriteStep::Write, "write"},
                          {WriteStep::Sync, "sync"},
                          {WriteStep::Close, "close"},
                          {WriteStep::Rename, "rename"}};
    // The scenes the game opens in, one a step, from a place the seed picks.
    const char* starts[] = {"main", "idle", "connect", "blocks", "pack"};
    std::atomic<int> at = 0;  // the step under way
    const Watchdog watchdog([&] {
        return fmt::format("zirra-soak full-disk: failing at {}: hung; repeat with --seed {}", steps[at.load()].name,
                           args.seed);
    });
    for (const Step& step : steps) {
        at = int(&step - steps);
        const char* scene = starts[(size_t(&step - steps) + args.seed) % std::size(starts)];
        const ScratchFolder scratch("full-disk", args.seed);
        const fs::path& data = scratch;
        auto fail = [&](const std::string& what) {
            SetWriteFailureForTesting(WriteStep::None);
            fmt::print(stderr, "zirra-soak full-disk: failing at {} (opened in {}): {}; repeat with --seed {}\n",
                       step.name, scene, what, args.seed);
            return 1;
        };
        int writeFailures = 0;
        RandomPlayOptions options;
        options.seed = args.seed;
        options.dataDir = data;
        options.restarts = false;
        options.scene = scene;
        options.tolerated = [&writeFailures](const std::string& text) {
            // The platform's own report, or a save manager's on top of it.
            const bool failedWrite = text.rfind("cannot write ", 0) == 0 ||
                                     text.find("Could not save") != std::string::npos ||
                                     text.find("Could not make the folder") != std::string::npos ||
                                     text.find("An exception occured while saving") != std::string::npos ||
                                     text.find("could not be written") != std::string::npos;
            writeFailures += failedWrite;
            return failedWrite;
        };
        RandomPlay play(options);
        nlohmann::json answer;
        std::string error;
        // Six seconds: a save is due.
        const drive::Command wait{"wait", {"6"}, "6"};
        if (!play.Begin() || !play.Play(200)) return fail(play.failure());
        play.driver().Run(wait, answer, error);
        // A pause waits for the disk: no save queued in the last frames lands after the files are read.
        play.driver().Run({"pause", {}, "pause"}, answer, error);
        play.driver().Run({"resume", {}, "resume"}, answer, error);
        const auto before = SavedFiles(data);

        SetWriteFailureForTesting(step.step);
        if (!play.Play(200)) return fail(play.failure());
        play.driver().Run(wait, answer, error);
        const auto during = SavedFiles(data);
        if (during != before) return fail("a file changed while no write could succeed");
        const bool saving = CurrencyManager::Exists() || play.world()->FindObjectOfType<IdleState>();
        if (writeFailures == 0 && saving) return fail("no failed write was logged");

        // Room again: the next save, the one a pause makes, holds everything the game holds.
        SetWriteFailureForTesting(WriteStep::None);
        play.driver().Run(wait, answer, error);
        play.driver().Run({"pause", {}, "pause"}, answer, error);
        for (const auto& [name, bytes] : SavedFiles(data))
            if (!nlohmann::json::parse(bytes, nullptr, false).is_object()) return fail(name + " does not read");
        const Progress held = HeldProgress(play.world()), saved = SavedProgress(data);
        for (int i = 0; i < Progress::kCount; ++i)
            if (held.amounts[i] && (!saved.amounts[i] || float(*saved.amounts[i]) != float(*held.amounts[i])))
                return fail(fmt::format("{} {} on disk after the disk had room again, {} held",
                                        saved.amounts[i] ? fmt::format("{}", *saved.amounts[i]) : "no",
                                        Progress::kNames[i], *held.amounts[i]));
        // And quitting from there has nothing left to write; then the game opens again on those files and plays on.
        const auto paused = SavedFiles(data);
        // Quitting writes everything whole, not only what the word games think changed: a failed write taken for a
        // good one would show here.
        if (SaveManager::Exists()) SaveManager::Instance()->ForgetWhatIsOnDisk();
        play.driver().Quit();
        for (const auto& [name, bytes] : SavedFiles(data))
            if (const auto it = paused.find(name); it == paused.end() || it->second != bytes)
                return fail(name + " was written again on quitting: the save after the full disk did not hold it all");
        if (!play.Play(50) || !play.Quit()) return fail(play.failure());
        if (args.verbose) fmt::print("failing at {}: {} failed writes, fine\n", step.name, writeFailures);
    }
    fmt::print("zirra-soak full-disk: writes failing at each of 5 steps, seed {}: nothing lost\n", args.seed);
    return 0;
}

}  // namespace zirra::soak
