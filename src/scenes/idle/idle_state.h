#pragma once

// The idle game's state while its scene runs: the wallet, the village, and the boost, achievement and profile
// records the village and the battle read, with the save files of all of them. Every area registers its live
// fields here; the state loads them at the scene's start (the profile and the wallet first), saves every one of
// them each 10 seconds, on a pause, a loss of focus, quitting and leaving the scene, and reads them again on
// resume. It also runs the village's income cycles, so that gold comes in whichever view shows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "idle/economy/save_manager.h"
#include "idle/economy/village.h"
#include "idle/economy/wallet.h"
#include "idle/shop/achievements.h"
#include "idle/shop/boost_shop.h"

namespace zirra {

class World;

// The boost shop's saved switches, and the achievement file's lists.
using IdleBoosts = idle::Boosts;
using IdleAchievements = idle::AchievementRecord;

struct IdleProfile {
    std::string PlayerNameStringValue;
    std::string GUIDValue;
    int PlayerAvatarCount = 0;
    float PointsValue = 0;  // prestige points
    std::vector<std::string> AvatarCollection{"🧝", "🧙", "🥷", "🧛", "🧚", "🦸"};
};

class IdleState final : public Component {
public:
    idle::Wallet wallet;
    idle::Village village;
    std::vector<idle::BuildingInfo> buildings;  // the content table, in VillageType order
    IdleBoosts boosts;
    IdleAchievements achievements;
    IdleProfile profile;
    // What the battle lends the village (deflation, cost reduction, talent gold, golden seeds); the boost is
    // filled in here.
    std::function<void(idle::VillageBonuses&)> lendBonuses;
    // The earned-gold achievement hears of village gold; unconnected until the achievements exist.
    std::function<void(float)> onGoldEarned;
    // The building-upgrades achievement hears the levels of each village purchase, once per purchase.
    std::function<void(int levels)> onBuildingLevelsBought;
    // Run after every load of all the areas, at the start and on each resume, once the areas' own refreshes that
    // do not wait have run: whoever needs several files read at once (the battle) recomputes here.
    std::vector<std::function<void()>> afterLoad;
    // The buy buttons that depend on gold or gems, re-checked in the order they were added.
    std::vector<std::function<void()>> purchaseChecks;
    // The boost shop's buttons, refreshed after every offline check; set by the shop.
    std::function<void()> refreshBoostButtons;

    // The building table and the village it starts, before the views are built on them.
    void LoadContent(World& world);
    idle::VillageBonuses Bonuses() const;

    using Bind = std::function<std::vector<idle::SaveSlot>()>;
    // Registers an area's file. `firstRun` sets its first-run values before they are first saved; `refresh` runs
    // after each load, 0.1 s later for the areas that wait.
    void AddArea(idle::SaveArea area, Bind live, std::function<void()> firstRun = {},
                 std::function<void()> refresh = {});
    // Writes every area's file.
    void SaveAll();
    // Writes the wallet's file at once, as after an achievement's reward.
    void WalletDataSave();
    // Writes one area's file at once; the save skips bytes that have not changed.
    void SaveArea(idle::SaveArea area);
    // Re-checks every buy button that depends on the amounts.
    void CheckSubHeroLevelPurchase();
    // The data reset: deletes every file; nothing is saved after it until the scene loads again.
    void DeleteFiles();
    bool deleted() const { return deleted_; }
    // The files have been read once: before that the amounts are the fresh ones of a scene still starting.
    bool loaded() const { return loaded_; }

    // Pays one hour of the village's income at once; the total the boost shop's pop-up reads clears 0.1 s later.
    float TimeTravel();
    // The offline total is paid into the wallet.
    void CollectOffline();
    // Computes the time away's earnings; called once the boost file is loaded, and again by whoever turns the
    // boost on.
    void CheckOfflineEarnings();
    // Switches the offline boost off once its budget is spent; the boost shop's offline row offers it.
    void DisableOfflineEarnings();
    float secondsSinceSave() const { return sinceSave_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    struct Area {
        idle::SaveArea area;
        std::unique_ptr<idle::SaveManager> manager;
        Bind live;
        std::function<void()> firstRun, refresh;
    };
    void LoadAll(bool resume);
    void Refresh(Area& area);
    void WriteDateQuit();
    void Leave();

    std::unique_ptr<idle::SaveStore> store_;  // over the world's storage, which outlives the scene
    std::vector<Area> areas_;
    float sinceSave_ = 0;
    bool loaded_ = false;
    bool deleted_ = false;
    bool timeTravelClearing_ = false;
    bool left_ = false;
};

}  // namespace zirra
