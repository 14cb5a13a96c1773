#pragma once

// The idle game's two achievement lists over the same 22 slots. The progressive list keeps a progress, a goal
// and a gem reward per slot, and a repeatable slot gets a higher goal and reward at each collect; its state is
// the achievement file. The one-shot list lets a slot be collected once for a fixed reward; its state is in the
// preference store.

#include <array>
#include <string>
#include <vector>

namespace zirra {
class Preferences;
}

namespace zirra::idle {

struct Wallet;

enum class AchievementSlot {
    ManyBuildings,
    CollectedGems,
    EarnedGold,
    FirstBuilding,
    OverallDamage,
    MaximumHeroEvolve,
    CollectFromPost,
    CollectTalentPoints,
    Artifact,
    CollectedArtifactCounts,
    FirstPrestige,
    CollectAllHeroes,
    FirstHero,
    CollectedHeroes,
    KingOfTheCastle,
    LegendaryHero,
    BuildingUpgrades,
    UnlockAchievment,
    HeroesUpgradeDiamon,
    HeroesMaxDps,
    CollectCalendar,
    WavesCollection,
};
inline constexpr int kAchievementSlots = 22;

// The achievement file's lists, one entry per slot.
struct AchievementRecord {
    std::vector<bool> AchievementCompleteCollection;
    std::vector<float> AchievementGemPointsCollection, AchievementGemPointsIncreaseCollection,
        CurrentAchievementPointsValueCollection, MaxAchievementPointsValueCollection,
        AchievementPointsValueIncreaseCollection;
};
// The first run's lists.
AchievementRecord FirstRunAchievements();

struct Achievements {
    AchievementRecord record;
    // Scene values per slot: growth of the reward and goal increases, single-task slots.
    std::array<float, kAchievementSlots> AchievementGemPointsAdditionalInIncreaseCollection{};
    std::array<float, kAchievementSlots> AchievementPointsValueAdditionalInIncreaseCollection{};
    std::array<bool, kAchievementSlots> AchievementSingleTask{};
    float AchievementBuildingUpgradeAdditional = 0;
    int AchievementID = -1;
    // Set by every report and collect; the scene writes the file once a frame when it is set.
    bool dirty = false;

    // One-shot list.
    std::array<bool, kAchievementSlots> canCollectAchievment{}, collectedAchievment{};
    std::array<int, kAchievementSlots> achievmentCollectionValue{};
    std::array<int, kAchievementSlots> rewardCollectionAchievment{};
    bool oneShotDirty = false;  // preference keys to write
};

Achievements NewAchievements();
// The slots that some part of the game drives, in each list; the rest are not shown.
bool ProgressDriven(AchievementSlot slot);
bool OneShotDriven(AchievementSlot slot);

// Progressive list.
bool Collectable(const Achievements& a, int slot);
bool Complete(const Achievements& a, int slot);
void ReportSet(Achievements& a, AchievementSlot slot, float progress);  // = progress
void ReportOnce(Achievements& a, AchievementSlot slot);                 // = 1 unless complete
void ReportAdd(Achievements& a, AchievementSlot slot, float amount = 1);
// Pays the reward and raises a repeatable slot's goal; false when the slot is not collectable.
bool AchievementCollectButton(Achievements& a, Wallet& wallet, int slot);

// One-shot list.
void LoadOneShot(Achievements& a, const Preferences& prefs);
void SaveOneShot(Achievements& a, Preferences& prefs);
// Makes `slot` collectable unless collected (the named checks).
void OneShotCheck(Achievements& a, AchievementSlot slot);
// Pays the slot when collectable; in any case slot 17 becomes collectable (except by its own collect).
void OneShotCollect(Achievements& a, Wallet& wallet, int slot);
// The per-frame watches of slots 3, 6 and 15.
void OneShotWatch(Achievements& a, float villageIncome, bool inboxPaid, bool legendaryOwned);
bool OneShotAnyOpen(const Achievements& a);
bool ProgressAnyOpen(const Achievements& a);

}  // namespace zirra::idle
