/*
 * Plays the game through a drive::Driver with text commands such as "tap 120 300", drawing its
 * choices from one generator seeded by the options, so that a seed repeats them. Begin opens the
 * game, Play loops over Step with a WalkHome now and then, and Quit closes it; that order matters,
 * as Play and Quit use the driver that Start creates. Step and WalkHome check the game after what
 * they press, and the first failure leaves its text in failure_ and ends the run through a false
 * result.
 */
#include "random_play.h"

#include <unistd.h>

#include <fmt/core.h>

#include "drive/script.h"
#include "engine/world.h"
#include "framework/ui/popup_manager.h"
#include "modes.h"

namespace zirra::soak {

namespace {

// The scenes a player can be in; those this build lacks are skipped.
constexpr const char* kScenes[] = {"loading", "main", "connect", "blocks", "pack", "idle"};

// What a way home presses when the back key does not help: the buttons that close, claim or leave.
// Only the last few names of the path count: a button's own, not the screen's it sits on.
bool LeadsOut(const std::string& path) {
    size_t from = path.size();
    // Goes back over up to three slashes; a path with fewer is taken whole.
    // "/main/shop/popup/close" leaves "/shop/popup/close", so nothing in "main" can match.
    for (int names = 0; names < 3 && from != std::string::npos && from > 0; ++names) from = path.rfind('/', from - 1);
    const std::string tail = from == std::string::npos ? path : path.substr(from);
    for (const char* word : {"close", "claim", "ok", "back", "home", "games", "no thanks", "give up", "continue",
                             "accept", "start", "skip", "resume", "collect", "next"})
        if (tail.find(word) != std::string::npos) return true;
    return false;
}

}  // namespace

RandomPlay::RandomPlay(RandomPlayOptions options) : options_(std::move(options)), random_(options_.seed) {
    if (options_.dataDir.empty()) {
        ownFolder_ = true;
        // The process id and the seed keep the folders of runs side by side apart.
        options_.dataDir =
            std::filesystem::temp_directory_path() / fmt::format("zirra-soak-{}-{}", ::getpid(), options_.seed);
        // A folder left by an earlier process with the same id and seed would otherwise open this
        // run with old saves.
        std::filesystem::remove_all(options_.dataDir);
    }
}

RandomPlay::~RandomPlay() {
    // The game goes before its folder, so that it is not running on files being removed.
    driver_.reset();
    if (ownFolder_) {
        std::error_code ignored;
        // The overload with an error code reports failure without throwing, which in a destructor
        // would end the program.
        std::filesystem::remove_all(options_.dataDir, ignored);
    }
}

void RandomPlay::Start() {
    // The old game must be gone before the next one opens on the same data folder.
    driver_.reset();
    drive::DriveOptions drive;
    drive.dataDir = options_.dataDir;
    // Drawn from the run's own generator: a restarted game gets a new seed, yet the same one when
    // the run is repeated.
    drive.seed = random_();
    drive.now = options_.now;
    // Only the first start may begin elsewhere: a restart is a player opening the game again.
    if (!driver_ && done_ == 0) drive.scene = options_.scene;
    drive.moreScenes = [this](World& world) {
        // Check and Step read world_, so it has to follow every new driver; it is set before
        // onStart runs.
        world_ = &world;
        if (options_.onStart) options_.onStart(world);
    };
    driver_ = std::make_unique<drive::Driver>(drive);
}

// Runs one command and returns its answer. `ok` turns false only when the driver fails to run a
// parsed command; a refused command does not fail the run, as that is left to Check.
nlohmann::json RandomPlay::Do(const std::string& line) {
    last_ = line;
    if (options_.verbose) fmt::print("{:>7} {}\n", done_.load(), line);
    nlohmann::json answer = {{"ok", true}};
    std::string error;
    if (auto command = drive::ParseCommand(line); command && !driver_->Run(*command, answer, error))
        answer["ok"] = false;
    return answer;
}

std::vector<nlohmann::json> RandomPlay::Tappable() {
    std::vector<nlohmann::json> out;
    const nlohmann::json view = Do("view");
    for (const auto& node : view["nodes"])
        if (node.value("tappable", false)) out.push_back(node);
    return out;
}

// Stops at the first error entry that `tolerated` does not accept; without that callback every one
// fails. Amounts the scene does not hold are skipped, and zero passes.
bool RandomPlay::Check(const std::string& what) {
    for (const LogEntry& entry : log_.Take(LogLevel::Error)) {
        if (options_.tolerated && options_.tolerated(entry.text)) continue;
        failure_ = fmt::format("after {} ({}): logged error: {}", done_.load(), what, entry.text);
        return false;
    }
    // No balance below zero, in the word games' currencies or the idle wallet.
    const Progress held = HeldProgress(world_);
    for (int i = 0; i < Progress::kCount; ++i)
        if (held.amounts[i] && *held.amounts[i] < 0) {
            failure_ = fmt::format("after {} ({}): {} {}", done_.load(), what, *held.amounts[i], Progress::kNames[i]);
            return false;
        }
    return true;
}

// Tries up to 40 times, with 0.6 s of waiting after each. The first attempt never counts as home,
// so at least one wait and Check come before success.
bool RandomPlay::WalkHome() {
    for (int attempt = 0; attempt < 40; ++attempt) {
        if (driver_->quit()) Start();
        const nlohmann::json view = Do("view");
        if (view.value("scene", "") == "main" && view.value("screen", "") == "main" && attempt > 0) {
            // Home, with nothing over it.
            if (!PopupManager::Exists() || PopupManager::Instance()->activePopups().empty()) return true;
        }
        // The back key or a button, at random: a fixed alternation can close and reopen the same popup for ever.
        if (random_() % 2 == 0 && !(view.value("scene", "") == "main" && view.value("screen", "") == "main")) {
            // Never pressed on the home screen itself, even under a popup; there only buttons are
            // tapped.
            Do("back");
        } else {
            std::vector<nlohmann::json> out;
            for (auto& node : Tappable())
                if (LeadsOut(node["path"].get<std::string>())) out.push_back(node);
            if (!out.empty()) {
                // The rect is x, y, width, height, and the tap goes to its middle: [100, 200, 50,
                // 30] gives "tap 125 215".
                const auto& r = out[random_() % out.size()]["rect"];
                Do(fmt::format("tap {} {}", r[0].get<int>() + r[2].get<int>() / 2,
                               r[1].get<int>() + r[3].get<int>() / 2));
            }
        }
        Do("wait 0.6");
        if (!Check("walking home")) return false;
    }
    const nlohmann::json view = Do("view");
    std::string popups;
    if (PopupManager::Exists())
        for (const std::string& id : PopupManager::Instance()->ActivePopupIds()) popups += " " + id;
    std::string buttons;
    for (auto& node : Tappable()) buttons += " " + node["path"].get<std::string>();
    failure_ = fmt::format("after {}: no way back to the home screen from scene {} screen {} popups [{}] (buttons:{})",
                           done_.load(), view.value("scene", ""), view.value("screen", ""), popups, buttons);
    return false;
}

bool RandomPlay::Step() {
    // The last input may have closed the game; it is opened again here even when `restarts` is
    // off.
    if (driver_->quit()) Start();
    std::uniform_int_distribution<int> percent(0, 99);
    const int roll = percent(random_);
    // The bounds are cumulative percentages: 55 tap a button, 8 tap anywhere, 15 drag, 6 go back,
    // 3 pause, 4 move the clock, 3 load a scene, 2 restart and 4 wait. With `restarts` off, the
    // restart's 2 fall to the wait.
    if (roll < 55) {
        const auto nodes = Tappable();
        if (!nodes.empty()) {
            const auto& r = nodes[random_() % nodes.size()]["rect"];
            Do(fmt::format("tap {} {}", r[0].get<int>() + r[2].get<int>() / 2, r[1].get<int>() + r[3].get<int>() / 2));
        } else {
            Do(fmt::format("tap {} {}", random_() % 540, random_() % 960));
        }
    } else if (roll < 63) {
        Do(fmt::format("tap {} {}", random_() % 540, random_() % 960));
    } else if (roll < 78) {
        std::string line = "drag";
        const int points = 2 + int(random_() % 3);
        for (int i = 0; i < points; ++i) line += fmt::format(" {} {}", random_() % 540, random_() % 960);
        Do(line);
    } else if (roll < 84) {
        Do("back");
    } else if (roll < 87) {
        Do("pause");
        Do(fmt::format("wait {}", 0.1 + double(random_() % 30) / 10));
        Do("resume");
    } else if (roll < 91) {
        // Forward by up to two days, or back by up to a day.
        const long seconds = long(random_() % (3 * 86400)) - 86400;
        Do(fmt::format("clock {}", seconds));
    } else if (roll < 94) {
        std::vector<const char*> scenes;
        for (const char* scene : kScenes)
            if (world_ && world_->HasScene(scene)) scenes.push_back(scene);
        if (world_ && !scenes.empty()) {
            last_ = fmt::format("load scene {}", scenes[random_() % scenes.size()]);
            // "load scene " is 11 characters long, so the rest is the scene's name.
            world_->LoadScene(last_.substr(11));
        }
    } else if (roll < 96 && options_.restarts) {
        last_ = "restart";
        // Half the restarts quit first; the others just drop the driver.
        if (random_() % 2) driver_->Quit();
        Start();
    } else {
        Do(fmt::format("wait {}", double(random_() % 60) / 10));
    }
    Do("wait 0.1");
    return Check(last_);
}

bool RandomPlay::Begin() {
    Start();
    return Check("starting");
}

bool RandomPlay::Run() {
    if (!Begin()) return false;
    // A failed Play skips Quit, so the failure it recorded stays.
    return Play(options_.inputs) && Quit();
}

bool RandomPlay::Quit() {
    driver_->Quit();
    return Check("quitting");
}

bool RandomPlay::Play(long inputs) {
    // done_ rises only after a whole input passes, so during a failure it still counts the inputs
    // before it. It carries on between calls, which lets a long run be played in parts.
    for (const long end = done_ + inputs; done_ < end; ++done_, ++played_) {
        if (!Step()) return false;
        // With homeEvery 50 this holds at done_ 49, 99 and so on, right after every 50th input.
        if (options_.homeEvery > 0 && done_ % options_.homeEvery == options_.homeEvery - 1 && !WalkHome()) return false;
    }
    return true;
}

}  // namespace zirra::soak
