#pragma once

// One area's save file: where it lies, and its load, save and delete at the engine's moments. The eleven areas
// differ only in their row of kSaveAreas and their field table (save_tables.h).

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "idle/economy/save_fields.h"
#include "idle/economy/save_store.h"

namespace zirra::idle {

enum class SaveArea {
    Wallet,
    Village,
    Talents,
    Heroes,
    MainHero,
    Equipment,
    EnemyWaves,
    Boosts,
    Artifacts,
    Achievements,
    Profile,
    COUNT
};
inline constexpr int kSaveAreaCount = int(SaveArea::COUNT);

struct SaveAreaInfo {
    std::string_view fileName;
    std::string_view manager;  // the tag of its log lines
    bool delayedRefresh;       // the owner refreshes 0.1 s after a load, not at once
};

inline constexpr std::array<SaveAreaInfo, kSaveAreaCount> kSaveAreas{{
    {"Wallet_Stats.text", "JSONGameplayWalletManagerScript", false},
    {"Village_Stats.text", "JSONGameplayVillageManagerScript", false},
    {"Talent_Stats.text", "JSONGameplayTalentManagerScript", true},
    {"SubHeroes_Stats.text", "JSONGameplaySubHeroManagerScript", false},
    {"MainHero_Stats.text", "JSONGameplayMainHeroManagerScript", false},
    {"Inventory_Stats.text", "JSONGameplayInventoryManagerScript", false},
    {"Enemy_Stats.text", "JSONGameplayEnemyManagerScript", false},
    {"Boost_Stats.text", "JSONGameplayBoostManagerScript", true},
    {"Artifact_Stats.text", "JSONGameplayArtifactManagerScript", false},
    {"Achievement_Stats.text", "JSONGameplayAchievementManagerScript", true},
    {"AccountProfile_Stats.text", "JSONGameplayAccountProfileManagerScript", true},
}};

// While the scene runs it saves every file this often, so that a crash costs seconds of play.
inline constexpr float kAutosaveSeconds = 10;

// Scene values of a manager. The desktop reads and writes under the persistent data folder only.
struct SaveLocation {
    bool PCSave = false;      // under FolderPath
    bool AndroidSave = true;  // under the persistent data folder
    std::string FolderPath;
    std::string FileName;
};

enum class LoadOutcome {
    Off,         // no branch enabled: nothing read or written
    Loaded,      // the file was copied in: the owner refreshes
    Created,     // there was no file: the first-run default was applied and saved
    Unreadable,  // the file was set aside and nothing copied; the next save writes a fresh one
    Kept,        // a save failed since the file was written, so the live values are newer and stay
};

class SaveManager {
public:
    // `dataFolder` is the persistent data folder's path as the platform gives it, without a trailing separator.
    SaveManager(SaveArea area, SaveStore* store, std::string dataFolder, SaveLocation location = {});

    // Scene start. `firstRun` sets the area's first-run values before they are saved.
    LoadOutcome LoadFile(std::span<const SaveSlot> live, const std::function<void()>& firstRun = {});
    // Back from a pause: loads again, unless the last save failed and the file is older than play.
    LoadOutcome Resume(std::span<const SaveSlot> live, const std::function<void()>& firstRun = {});
    // Writes every enabled branch; false, with an error logged, when a write did not happen.
    bool SaveFile(std::span<const SaveSlot> live);
    // The data reset: deletes the file, and saves nothing more until the next load.
    void DeleteFile();

    // The folder's text immediately followed by the file name, per enabled branch, FolderPath first.
    std::vector<std::string> Paths() const;
    // A save has failed since the file was last written whole.
    bool behind() const { return behind_; }
    const SaveLocation& location() const { return location_; }

private:
    SaveArea area_;
    SaveStore* store_;  // provided from outside, alive as long as the scene
    std::string dataFolder_;
    SaveLocation location_;
    bool behind_ = false;
    bool deleted_ = false;
};

}  // namespace zirra::idle
