/*
 * Reads a soak run's progress from two sides, the save files on disk and the live managers in
 * memory, so that the two can be compared. Both readers fill the same four slots in the same
 * order: coins, keys, idle gold, idle gems. SaveInterval picks its interval by that index too, so
 * a change of order must be made in all three. The rest gives a run its scratch folder and a
 * thread that ends the process when inputs stop.
 */
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/save/save_manager.h"
#include "idle/economy/save_manager.h"
#include "modes.h"
#include "random_play.h"
#include "scenes/idle/idle_state.h"

namespace zirra::soak {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The number at `key` of a JSON object, if there is one.
std::optional<double> Number(const json& object, const char* key) {
    // The key is looked for first because operator[] on a const json object is undefined for a
    // missing key.
    if (!object.is_object() || !object.contains(key) || !object[key].is_number()) return std::nullopt;
    return object[key].get<double>();
}

}  // namespace

bool IdleFile(const std::string& name) {
    // The area name is joined to "files" without a separator, so these files lie beside the
    // "files" folder, as "filesWallet_Stats.text" does.
    for (const auto& area : idle::kSaveAreas)
        if (name == "files" + std::string(area.fileName)) return true;
    return false;
}

std::map<std::string, std::string> SavedFiles(const fs::path& dataDir) {
    std::map<std::string, std::string> out;
    std::error_code error;
    for (const fs::path& folder : {dataDir, dataDir / "files" / "SaveFiles"}) {
        // A folder that does not exist yet sets `error`, which skips the loop and adds nothing.
        for (auto it = fs::directory_iterator(folder, error); !error && it != fs::directory_iterator();
             it.increment(error)) {
            const std::string name = it->path().filename().string();
            if (!it->is_regular_file() || (it->path().extension() != ".json" && !IdleFile(name))) continue;
            out[fs::relative(it->path(), dataDir).string()] = Bytes(it->path());
        }
    }
    return out;
}

Progress SavedProgress(const fs::path& dataDir) {
    Progress saved;
    // With exceptions off, a missing or broken file parses to a discarded value, which is no
    // object, so its amounts are left unset.
    const json currency = json::parse(Bytes(dataDir / "files" / "SaveFiles" / "currency.json"), nullptr, false);
    if (currency.is_object() && currency.contains("amounts")) {
        saved.amounts[0] = Number(currency["amounts"], "coins");
        saved.amounts[1] = Number(currency["amounts"], "keys");
    }
    const json wallet = json::parse(Bytes(dataDir / "filesWallet_Stats.text"), nullptr, false);
    saved.amounts[2] = Number(wallet, "_JSONGoldWalletValue");
    saved.amounts[3] = Number(wallet, "_JSONGemWalletValue");
    return saved;
}

Progress HeldProgress(const World* world) {
    Progress held;
    if (CurrencyManager::Exists()) {
        held.amounts[0] = CurrencyManager::Instance()->GetAmount("coins");
        held.amounts[1] = CurrencyManager::Instance()->GetAmount("keys");
    }
    // A scene still starting holds the fresh amounts, not the player's: it holds none yet.
    if (const IdleState* idle = world ? world->FindObjectOfType<IdleState>() : nullptr; idle && idle->loaded()) {
        held.amounts[2] = idle->wallet.GoldWalletValue;
        held.amounts[3] = idle->wallet.GemWalletValue;
    }
    return held;
}

double SaveInterval(int i) {
    const double seconds = i < 2 ? SaveManager::WordGames().saveInterval : idle::kAutosaveSeconds;
    return seconds + 1.0 / 30;
}

fs::path FreshFolder(const std::string& name, uint64_t seed) {
    const fs::path folder = fs::temp_directory_path() / fmt::format("zirra-soak-{}-{}-{}", name, ::getpid(), seed);
    // The same name and seed in one process give the same path, so a second call empties the first
    // one's folder.
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

Watchdog::Watchdog(std::function<std::string()> message)
    : thread_([this, message = std::move(message)] {
          // The count covers every play in the process, so progress in any of them restarts the 60
          // seconds.
          long seen = RandomPlay::InputsPlayed();
          auto since = std::chrono::steady_clock::now();
          while (!done_) {
              std::this_thread::sleep_for(std::chrono::milliseconds(200));
              if (const long now = RandomPlay::InputsPlayed(); now != seen) {
                  seen = now;
                  since = std::chrono::steady_clock::now();
              } else if (std::chrono::steady_clock::now() - since > std::chrono::seconds(60)) {
                  // `message` runs on this thread while the play may be stuck, so it must not wait
                  // for the play.
                  fmt::print(stderr, "{}\n", message());
                  std::fflush(stderr);
                  std::_Exit(1);
              }
          }
      }) {}

Watchdog::~Watchdog() {
    done_ = true;
    // The thread sees `done_` only between sleeps, so this can take about 200 ms.
    thread_.join();
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace zirra::soak
