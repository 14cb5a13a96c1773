/*
 * Runs one shared progression over several hosted word games. OnInitialize gives each game its
 * index and callbacks, so it has to run before a game can report anything. A reported completion
 * updates the stored progress, XP and player level, books any level-up coins in the OwedLedger and
 * opens a popup, whose result leads to the next level or home. Progress, level and XP are what
 * Save writes and LoadSaveData restores.
 */
#include "framework/pack/puzzle_pack_game_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/core.h>

#include "engine/event.h"
#include "engine/routine.h"
#include "framework/currency/currency_manager.h"
#include "framework/owed.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"

namespace zirra {

PuzzlePackGameManager::PuzzlePackGameManager(std::string id) {
    saveId = std::move(id);
}

void PuzzlePackGameManager::OnInitialize() {
    LastPackCategoryLevelsCompleted.clear();
    for (size_t i = 0; i < packGameInfos.size(); ++i) {
        IPackGameManager* game = packGameInfos[i].GameManager();
        if (!game) {
            LogError("[PuzzlePackGameManager] The game \"{}\" has no pack game manager", packGameInfos[i].name);
            // The entry keeps its slot, so the games after it keep their indices.
            continue;
        }
        // The index is the position in packGameInfos and becomes part of the saved keys, so
        // reordering that list would attach saved progress to other games.
        game->SetPackGameIndex(int(i));
        game->SetPackGameInfo(packGameInfos[i]);
        Bound complete(*this, &PuzzlePackGameManager::OnPackLevelComplete);
        game->SetOnPackLevelComplete([complete](const PackLevelCompleteData& data) { complete(data); });
        Bound started(*this, &PuzzlePackGameManager::OnPackLevelStarted);
        game->SetOnPackLevelStarted([started] { started(); });
    }
    InitSave();
}

std::string PuzzlePackGameManager::Key(int gameIndex, int categoryIndex) {
    // Game 1, category 12 gives "1_12" and game 11, category 2 gives "11_2"; without the separator
    // both would be "112". These strings are saved, so another format would no longer match old
    // progress.
    return fmt::format("{}_{}", gameIndex, categoryIndex);
}

IPackGameManager* PuzzlePackGameManager::Game(int gameIndex) {
    if (gameIndex < 0 || size_t(gameIndex) >= packGameInfos.size()) return nullptr;
    return packGameInfos[size_t(gameIndex)].GameManager();
}

namespace {

// first + perLevel * (level - 1), held within an int: a damaged save may name any level.
int Linear(int first, int perLevel, int level) {
    // With first 100, perLevel 50 and level 3 this is 100 + 50 * 2 = 200. Widening comes before
    // the multiplication, as the product of two ints can need about 62 bits.
    const int64_t value = int64_t(first) + int64_t(perLevel) * (int64_t(level) - 1);
    return int(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int PuzzlePackGameManager::GetNextLevelXp(int playerLevel) const {
    // -1 means the current player level; other values are used as given.
    if (playerLevel == -1) playerLevel = PlayerLevel;
    return Linear(firstLevelXpNeeded, additionalXpPerLevel, playerLevel);
}

int PuzzlePackGameManager::GetCoinsForLevel(int playerLevel) const {
    if (playerLevel == -1) playerLevel = PlayerLevel;
    return Linear(firstLevelCoinsReward, additionalCoinsPerLevel, playerLevel);
}

int PuzzlePackGameManager::GetLastCompletedCategoryLevelIndex(int gameIndex, int categoryIndex) const {
    const std::string key = Key(gameIndex, categoryIndex);
    for (auto& [k, level] : LastPackCategoryLevelsCompleted)
        if (k == key) return level;
    // Below every real index, so completing level 0 counts as new in SetLastCompletedLevel.
    return -1;
}

bool PuzzlePackGameManager::IsPackCategoryComplete(int gameIndex, int categoryIndex) {
    const int last = GetLastCompletedCategoryLevelIndex(gameIndex, categoryIndex);
    // Without this, an unplayed category that has no levels would count as complete, since -1 >= 0
    // - 1.
    if (last < 0) return false;
    IPackGameManager* game = Game(gameIndex);
    const int levels = game ? int(game->GetPackCategoryLevels(categoryIndex).size()) : 0;
    return last >= levels - 1;
}

bool PuzzlePackGameManager::SetLastCompletedLevel(int gameIndex, int categoryIndex, int levelIndex) {
    // Progress only moves forward. With 4 stored, finishing 3 or 4 again returns false and earns
    // no XP, while finishing 7 stores 7 and so covers 5 and 6 too.
    if (levelIndex <= GetLastCompletedCategoryLevelIndex(gameIndex, categoryIndex)) return false;
    const std::string key = Key(gameIndex, categoryIndex);
    auto entry = std::find_if(LastPackCategoryLevelsCompleted.begin(), LastPackCategoryLevelsCompleted.end(),
                              [&](auto& e) { return e.first == key; });
    if (entry == LastPackCategoryLevelsCompleted.end())
        LastPackCategoryLevelsCompleted.emplace_back(key, levelIndex);
    else
        entry->second = levelIndex;
    return true;
}

void PuzzlePackGameManager::OnPackLevelComplete(const PackLevelCompleteData& data) {
    const bool isNew = SetLastCompletedLevel(data.packGameIndex, data.categoryIndex, data.levelIndex);
    const int fromXp = PlayerXp;
    // Read before the level goes up: the comparison, the subtraction and the popup all need the
    // old level's threshold.
    const int needed = GetNextLevelXp(PlayerLevel);
    int toXp = fromXp;
    if (isNew) {
        toXp = int(std::min<int64_t>(int64_t(fromXp) + xpGrantedPerLevelCompleted, std::numeric_limits<int>::max()));
        PlayerXp = toXp;
        // One level at most per completion, whatever the surplus.
        if (toXp >= needed && PlayerLevel < std::numeric_limits<int>::max()) {
            ++PlayerLevel;
            // The surplus carries over: 90 XP plus 25 against a need of 100 leaves 15 at the new
            // level, while toXp stays 115 for the popup.
            PlayerXp = toXp - needed;
        }
    }
    OwedId levelUpCoins = 0;
    if (isNew && toXp >= needed) {
        // Minus one undoes the increment above, so going from level 3 to 4 pays the reward of
        // level 3.
        const int amount = GetCoinsForLevel(PlayerLevel - 1);
        OwedLedger& ledger = OwedLedger::Of(world());
        // Captures only the amount, so settling does not depend on this manager still being there.
        levelUpCoins = ledger.Owe("level-up coins", [amount] {
            if (CurrencyManager* store = CurrencyManager::Instance()) store->Give("coins", amount);
        });
        // Settles the debt after kLevelUpCoinsLatest seconds at the latest; if it was settled
        // earlier, Settle finds nothing and returns false. The ledger and the id are parameters
        // because captures would vanish with the temporary lambda while the coroutine is
        // suspended.
        ledger.Detach([](OwedLedger& owner, OwedId debt) -> Routine {
            co_await Seconds(kLevelUpCoinsLatest);
            owner.Settle(debt);
        }(ledger, levelUpCoins));
    }
    PopupManager* popups = PopupManager::Exists() ? PopupManager::Instance() : nullptr;
    // Progress is recorded and the coins are owed by now, so only the popup and the navigation
    // after it are skipped.
    if (!popups) return;
    Ref<PuzzlePackGameManager> self = this;
    // The values go by position: the completion, XP before, XP after without the level-up
    // subtraction, XP needed, and the debt's id, which is 0 when no level was gained.
    popups->Show("level_complete",
                 PopupData{std::any(data), std::any(fromXp), std::any(toXp), std::any(needed), std::any(levelUpCoins)},
                 [self, data](bool cancelled, const PopupData& outData) {
                     if (self) self->OnLevelCompletePopupClosed(data, cancelled, outData);
                 });
}

void PuzzlePackGameManager::OnLevelCompletePopupClosed(const PackLevelCompleteData& data, bool cancelled,
                                                       const PopupData& outData) {
    if (cancelled) return GoHome();
    const std::string action = PopupAction(outData);
    if (action == "home") return GoHome();
    // Any other action leaves the current screen as it is.
    if (action == "next-level") BeginNextLevel(data);
}

void PuzzlePackGameManager::BeginNextLevel(const PackLevelCompleteData& data) {
    IPackGameManager* game = Game(data.packGameIndex);
    if (!game) return GoHome();
    // After index 9 of 10 levels, next is 10, which fails the test below, and the search moves on
    // to later categories.
    const int next = data.levelIndex + 1;
    if (next < int(game->GetPackCategoryLevels(data.categoryIndex).size()))
        return game->BeginLevel(data.categoryIndex, next);
    // The next category that has a level; one without any is passed over.
    const int categories = int(game->GetPackCategories().size());
    // Looks only forward and starts the category found at level 0, whatever was completed there
    // before.
    for (int category = data.categoryIndex + 1; category < categories; ++category)
        if (!game->GetPackCategoryLevels(category).empty()) return game->BeginLevel(category, 0);
    GoHome();
}

void PuzzlePackGameManager::GoHome() {
    if (ScreenManager* screens = ScreenManager::Exists() ? ScreenManager::Instance() : nullptr) screens->Home();
}

SaveMap PuzzlePackGameManager::Save() {
    SaveList levels;
    for (auto& [key, level] : LastPackCategoryLevelsCompleted)
        levels.push_back(SaveMap{{"key", key}, {"value", level}});
    // LoadSaveData reads these same names; change them together.
    return SaveMap{{"lastCompletedLevels", levels}, {"playerLevel", PlayerLevel}, {"playerXp", PlayerXp}};
}

void PuzzlePackGameManager::LoadSaveData(bool exists, const JsonValue& saveData) {
    // Defaults come before the check for a save, so a first run starts at level 1 with no XP and
    // nothing from an earlier state remains.
    LastPackCategoryLevelsCompleted.clear();
    PlayerLevel = 1;
    PlayerXp = 0;
    if (!exists) return;
    for (const JsonValue& entry : saveData["lastCompletedLevels"].Items()) {
        // A malformed entry is dropped alone; the rest still load.
        if (!entry["key"].IsString() || !entry["value"].IsNumber()) continue;
        // A key written twice keeps its later value, as a map would.
        const std::string key = entry["key"].AsString();
        auto known = std::find_if(LastPackCategoryLevelsCompleted.begin(), LastPackCategoryLevelsCompleted.end(),
                                  [&](auto& e) { return e.first == key; });
        if (known != LastPackCategoryLevelsCompleted.end())
            known->second = entry["value"].AsInt();
        else
            LastPackCategoryLevelsCompleted.emplace_back(key, entry["value"].AsInt());
    }
    // Level 1 is the base of the linear formulas: level 0 with first 100 and 50 per level would
    // need only 50 XP.
    if (saveData["playerLevel"].IsNumber()) PlayerLevel = std::max(1, saveData["playerLevel"].AsInt());
    if (saveData["playerXp"].IsNumber()) PlayerXp = std::max(0, saveData["playerXp"].AsInt());
}

}  // namespace zirra
