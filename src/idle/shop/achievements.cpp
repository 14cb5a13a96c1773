/*
 * Keeps two reward systems over the same slots, both paying gems into the wallet. In the first,
 * the Report functions move progress toward a goal in the AchievementRecord and
 * AchievementCollectButton pays it. In the second, OneShotCheck and OneShotWatch open a slot by
 * flag, OneShotCollect pays it once, and the flags live in Preferences. Each system marks its
 * changes with its own flag, dirty or oneShotDirty.
 */
#include "idle/shop/achievements.h"

#include <string>

#include "engine/data/preferences.h"
#include "idle/economy/wallet.h"

namespace zirra::idle {

namespace {

using S = AchievementSlot;

// A slot's starting goal and reward with their steps. A goal of 1 marks a slot that happens once.
struct SlotValues {
    // A collection adds the step to the goal and the growth to the step, and the reward moves the
    // same way.
    float goal, goalStep, goalGrowth, reward, rewardStep, rewardGrowth;
    // Gems paid by the one-shot system, apart from the reward above.
    int oneShotReward;
};
// Rows are looked up by slot number, so their order must match AchievementSlot. The first row
// gives goals of 10, 20, 35 and 55 with rewards of 50, 75, 105 and 140.
constexpr std::array<SlotValues, kAchievementSlots> kSlots{{
    {10, 10, 5, 50, 25, 5, 0},              // ManyBuildings
    {1000, 1000, 500, 50, 25, 5, 0},        // CollectedGems
    {10000, 40000, 50000, 100, 50, 25, 0},  // EarnedGold
    {1, 0, 0, 50, 0, 0, 100},               // FirstBuilding
    {1000, 1000, 1000, 50, 25, 5, 0},       // OverallDamage
    {1, 0, 0, 500, 0, 0, 0},                // MaximumHeroEvolve
    {1, 0, 0, 50, 0, 0, 100},               // CollectFromPost
    {1, 0, 0, 50, 0, 0, 200},               // CollectTalentPoints
    {1, 2, 1, 100, 50, 10, 200},            // Artifact
    {1, 2, 1, 100, 50, 10, 0},              // CollectedArtifactCounts
    {1, 0, 0, 1000, 0, 0, 500},             // FirstPrestige
    {50, 0, 0, 2000, 0, 0, 2000},           // CollectAllHeroes
    {1, 0, 0, 100, 0, 0, 100},              // FirstHero
    {5, 10, 5, 100, 50, 10, 0},             // CollectedHeroes
    {1, 0, 0, 500, 0, 0, 500},              // KingOfTheCastle
    {1, 1, 1, 500, 100, 50, 1000},          // LegendaryHero
    {25, 50, 25, 50, 25, 5, 0},             // BuildingUpgrades
    {3, 5, 2, 100, 50, 10, 150},            // UnlockAchievment
    {10, 10, 10, 50, 25, 5, 0},             // HeroesUpgradeDiamon
    {1000, 1000, 1000, 50, 25, 5, 0},       // HeroesMaxDps
    {1, 0, 0, 50, 0, 0, 200},               // CollectCalendar
    {10, 40, 25, 100, 50, 10, 0},           // WavesCollection
}};
// True for the slots whose steps are 0, CollectAllHeroes with its goal of 50 included. Collecting
// one of these completes it instead of raising its goal.
constexpr std::array<bool, kAchievementSlots> kSingle{false, false, false, true,  false, true,  true, true,
                                                      false, false, true,  true,  true,  false, true, false,
                                                      false, false, false, false, true,  false};

bool Valid(int slot) {
    return slot >= 0 && slot < kAchievementSlots;
}

std::string Key(const char* name, int i) {
    return name + std::to_string(i);
}

}  // namespace

// Pushes one entry per slot onto every list, so that one index reads all six.
AchievementRecord FirstRunAchievements() {
    AchievementRecord r;
    for (const SlotValues& v : kSlots) {
        r.AchievementCompleteCollection.push_back(false);
        r.AchievementGemPointsCollection.push_back(v.reward);
        r.AchievementGemPointsIncreaseCollection.push_back(v.rewardStep);
        r.CurrentAchievementPointsValueCollection.push_back(0);
        r.MaxAchievementPointsValueCollection.push_back(v.goal);
        r.AchievementPointsValueIncreaseCollection.push_back(v.goalStep);
    }
    return r;
}

// Adds to the first-run record what it does not carry: the growths, the one-shot rewards and the
// single-task marks, all taken from the constant tables.
Achievements NewAchievements() {
    Achievements a;
    a.record = FirstRunAchievements();
    for (size_t i = 0; i < kSlots.size(); ++i) {
        a.AchievementGemPointsAdditionalInIncreaseCollection[i] = kSlots[i].rewardGrowth;
        a.AchievementPointsValueAdditionalInIncreaseCollection[i] = kSlots[i].goalGrowth;
        a.rewardCollectionAchievment[i] = kSlots[i].oneShotReward;
    }
    a.AchievementSingleTask = kSingle;
    return a;
}

// Limits which slots ProgressAnyOpen considers; AchievementCollectButton does not ask it.
bool ProgressDriven(AchievementSlot slot) {
    switch (slot) {
        case S::EarnedGold:
        case S::MaximumHeroEvolve:
        case S::Artifact:
        case S::CollectedArtifactCounts:
        case S::FirstPrestige:
        case S::FirstHero:
        case S::CollectedHeroes:
        case S::LegendaryHero:
        case S::BuildingUpgrades:
        case S::UnlockAchievment:
        case S::WavesCollection:
            return true;
        default:
            return false;
    }
}

// Artifact, FirstPrestige, FirstHero, LegendaryHero and UnlockAchievment are in this list and in
// ProgressDriven's, and the two systems track them separately.
bool OneShotDriven(AchievementSlot slot) {
    switch (slot) {
        case S::FirstBuilding:
        case S::CollectFromPost:
        case S::CollectTalentPoints:
        case S::Artifact:
        case S::FirstPrestige:
        case S::FirstHero:
        case S::LegendaryHero:
        case S::UnlockAchievment:
        case S::CollectCalendar:
            return true;
        default:
            return false;
    }
}

bool Complete(const Achievements& a, int slot) {
    return Valid(slot) && a.record.AchievementCompleteCollection[size_t(slot)];
}

bool Collectable(const Achievements& a, int slot) {
    // Complete returns false for an invalid slot too, so the range needs its own test before the
    // lists are indexed.
    if (!Valid(slot) || Complete(a, slot)) return false;
    return a.record.CurrentAchievementPointsValueCollection[size_t(slot)] >=
           a.record.MaxAchievementPointsValueCollection[size_t(slot)];
}

void ReportSet(Achievements& a, AchievementSlot slot, float progress) {
    float& p = a.record.CurrentAchievementPointsValueCollection[size_t(slot)];
    // Only a changed value sets dirty, so reporting the same progress again asks for no save.
    if (p != progress) a.dirty = true;
    p = progress;
}

void ReportOnce(Achievements& a, AchievementSlot slot) {
    // Sets progress to 1 rather than adding, so repeated reports do not pile up, and a completed
    // slot is left untouched.
    if (!Complete(a, int(slot))) ReportSet(a, slot, 1);
}

void ReportAdd(Achievements& a, AchievementSlot slot, float amount) {
    a.record.CurrentAchievementPointsValueCollection[size_t(slot)] += amount;
    a.dirty = true;
}

// Progress is not reset by a collection but counts on toward the next goal: 40 in the first slot
// can be collected three times, at 10, 20 and 35.
bool AchievementCollectButton(Achievements& a, Wallet& wallet, int n) {
    if (!Collectable(a, n)) return false;
    const size_t i = size_t(n);
    AchievementRecord& r = a.record;
    a.AchievementID = n;
    wallet.GemWalletValue += r.AchievementGemPointsCollection[i];
    RefreshWallet(wallet);
    if (a.AchievementSingleTask[i]) {
        // Goal, reward and progress stay as they are; the mark alone makes Collectable refuse the
        // slot from now on.
        r.AchievementCompleteCollection[i] = true;
    } else {
        // The goal takes the old step before the step grows: from goal 10 and step 10 it becomes
        // 20 and the step 15. The other order would give 25. The reward lines below depend on the
        // same order.
        r.MaxAchievementPointsValueCollection[i] += r.AchievementPointsValueIncreaseCollection[i];
        r.AchievementPointsValueIncreaseCollection[i] += a.AchievementPointsValueAdditionalInIncreaseCollection[i];
        r.AchievementGemPointsCollection[i] += r.AchievementGemPointsIncreaseCollection[i];
        r.AchievementGemPointsIncreaseCollection[i] += a.AchievementGemPointsAdditionalInIncreaseCollection[i];
        // Counts collections of repeating slots only, UnlockAchievment's own among them.
        r.CurrentAchievementPointsValueCollection[size_t(S::UnlockAchievment)] += 1;
    }
    a.dirty = true;
    return true;
}

void LoadOneShot(Achievements& a, const Preferences& prefs) {
    for (int i = 0; i < kAchievementSlots; ++i) {
        // Only a stored 1 reads as true. The key names here must match those SaveOneShot writes.
        a.collectedAchievment[size_t(i)] = prefs.GetInt(Key("collectedAchievment", i)) == 1;
        a.canCollectAchievment[size_t(i)] = prefs.GetInt(Key("canCollectAchievment", i)) == 1;
        a.achievmentCollectionValue[size_t(i)] = prefs.GetInt(Key("AchievmentValue", i));
    }
}

void SaveOneShot(Achievements& a, Preferences& prefs) {
    // Without changes nothing is written, so this can be called often.
    if (!a.oneShotDirty) return;
    for (int i = 0; i < kAchievementSlots; ++i) {
        prefs.SetInt(Key("AchievmentValue", i), a.achievmentCollectionValue[size_t(i)]);
        prefs.SetInt(Key("collectedAchievment", i), a.collectedAchievment[size_t(i)] ? 1 : 0);
        prefs.SetInt(Key("canCollectAchievment", i), a.canCollectAchievment[size_t(i)] ? 1 : 0);
    }
    prefs.Save();
    a.oneShotDirty = false;
}

namespace {
void SetCan(Achievements& a, AchievementSlot slot, bool can) {
    bool& flag = a.canCollectAchievment[size_t(slot)];
    // Marks a change only when the flag really flips, which lets OneShotWatch repeat its checks
    // without causing writes.
    if (flag != can) a.oneShotDirty = true;
    flag = can;
}
}  // namespace

void OneShotCheck(Achievements& a, AchievementSlot slot) {
    // These two open together, whichever is reported, but each is still collected on its own.
    if (slot == S::CollectTalentPoints || slot == S::FirstPrestige) {
        SetCan(a, S::CollectTalentPoints, true);
        SetCan(a, S::FirstPrestige, true);
        return;
    }
    SetCan(a, slot, true);
}

void OneShotCollect(Achievements& a, Wallet& wallet, int slot) {
    if (!Valid(slot)) return;
    const size_t i = size_t(slot);
    // Needs an open slot that has not been paid; collectedAchievment is set below, so a second
    // press pays nothing.
    if (a.canCollectAchievment[i] && !a.collectedAchievment[i]) {
        a.achievmentCollectionValue[i] += 1;
        wallet.GemWalletValue += float(a.rewardCollectionAchievment[i]);
        RefreshWallet(wallet);
        a.collectedAchievment[i] = true;
        a.oneShotDirty = true;
    }
    // A press on any other valid slot opens UnlockAchievment, whether or not that press paid.
    if (slot != int(S::UnlockAchievment)) SetCan(a, S::UnlockAchievment, true);
}

void OneShotWatch(Achievements& a, float villageIncome, bool inboxPaid, bool legendaryOwned) {
    // Closes the slot again once its condition fails or its reward has been collected.
    auto watch = [&](S slot, bool condition) { SetCan(a, slot, condition && !a.collectedAchievment[size_t(slot)]); };
    watch(S::FirstBuilding, villageIncome > 20);
    watch(S::CollectFromPost, inboxPaid);
    // This flag follows ownership alone and may stay set after collection; OneShotCollect and
    // OneShotAnyOpen test the collected flag themselves.
    SetCan(a, S::LegendaryHero, legendaryOwned);
}

// The open flag can outlast a collection, so both flags have to be tested.
bool OneShotAnyOpen(const Achievements& a) {
    for (size_t i = 0; i < size_t(kAchievementSlots); ++i)
        if (a.canCollectAchievment[i] && !a.collectedAchievment[i]) return true;
    return false;
}

// A slot that has reached its goal but lies outside ProgressDriven is not reported here.
bool ProgressAnyOpen(const Achievements& a) {
    for (int i = 0; i < kAchievementSlots; ++i)
        if (ProgressDriven(AchievementSlot(i)) && Collectable(a, i)) return true;
    return false;
}

}  // namespace zirra::idle
