/*
 * Checks the two kinds of achievement that share one set of slots. Counted ones gather progress
 * through ReportAdd or ReportOnce and pay gems through AchievementCollectButton; one-shot ones are
 * opened by OneShotWatch or OneShotCheck and paid by OneShotCollect. Collecting also feeds the
 * unlock slot. One-shot state goes to the preference store through SaveOneShot and comes back
 * through LoadOneShot.
 */
#include "idle/shop/achievements.h"

#include <gtest/gtest.h>

#include "idle/economy/wallet.h"
#include "shop_fixture.h"

namespace zirra::idle {
namespace {

constexpr size_t kUnlock = size_t(AchievementSlot::UnlockAchievment);

TEST(Achievements, ARepeatableCollectRaisesGoalAndRewardAndCountsTowardUnlocks) {
    Achievements a = NewAchievements();
    Wallet wallet;
    const int n = int(AchievementSlot::CollectedHeroes);
    auto& r = a.record;
    // Fixed numbers make one collect traceable. With 12 reported against a goal of 10, the press
    // pays 100 gems, then the goal rises by 5 to 15, the step by 1 to 6 and the reward by 50 to
    // 150. The goal grows by the old step, so the step has to rise after it.
    r.MaxAchievementPointsValueCollection[size_t(n)] = 10;
    r.AchievementPointsValueIncreaseCollection[size_t(n)] = 5;
    a.AchievementPointsValueAdditionalInIncreaseCollection[size_t(n)] = 1;
    r.AchievementGemPointsCollection[size_t(n)] = 100;
    r.AchievementGemPointsIncreaseCollection[size_t(n)] = 50;
    EXPECT_FALSE(AchievementCollectButton(a, wallet, n));  // not reached yet: nothing paid
    ReportAdd(a, AchievementSlot::CollectedHeroes, 12);
    ASSERT_TRUE(AchievementCollectButton(a, wallet, n));
    EXPECT_EQ(wallet.GemWalletValue, 100);
    EXPECT_EQ(r.MaxAchievementPointsValueCollection[size_t(n)], 15);
    EXPECT_EQ(r.AchievementPointsValueIncreaseCollection[size_t(n)], 6);
    EXPECT_EQ(r.AchievementGemPointsCollection[size_t(n)], 150);
    EXPECT_EQ(r.CurrentAchievementPointsValueCollection[kUnlock], 1);
    EXPECT_FALSE(Collectable(a, n));  // 12 of 15
}

TEST(Achievements, ASingleTaskPaysOnceAndStaysComplete) {
    Achievements a = NewAchievements();
    Wallet wallet;
    const int n = int(AchievementSlot::FirstPrestige);
    ReportOnce(a, AchievementSlot::FirstPrestige);
    ASSERT_TRUE(AchievementCollectButton(a, wallet, n));
    // The reward comes from NewAchievements here, so the test notes what was paid and compares
    // against that instead of a fixed number.
    const float paid = wallet.GemWalletValue;
    EXPECT_GT(paid, 0);
    EXPECT_TRUE(Complete(a, n));
    EXPECT_FALSE(AchievementCollectButton(a, wallet, n));
    EXPECT_EQ(wallet.GemWalletValue, paid);
}

TEST(Achievements, OneShotSlotsCollectOnceAndAnyCollectOpensSeventeen) {
    Achievements a = NewAchievements();
    Wallet wallet;
    OneShotCollect(a, wallet, int(AchievementSlot::FirstHero));  // not collectable: pays nothing
    EXPECT_EQ(wallet.GemWalletValue, 0);
    // Even the press that paid nothing has opened this slot, so it does not depend on a reward
    // being given.
    EXPECT_TRUE(a.canCollectAchievment[kUnlock]);

    // 21 opens the slot and 20 closes it again, so the watch works out the flag anew as long as
    // the reward is uncollected.
    OneShotWatch(a, 21, false, false);
    EXPECT_TRUE(a.canCollectAchievment[size_t(AchievementSlot::FirstBuilding)]);
    OneShotWatch(a, 20, false, false);  // income fell back before the collect
    EXPECT_FALSE(a.canCollectAchievment[size_t(AchievementSlot::FirstBuilding)]);
    OneShotWatch(a, 21, false, false);
    OneShotCollect(a, wallet, int(AchievementSlot::FirstBuilding));
    OneShotCollect(a, wallet, int(AchievementSlot::FirstBuilding));
    EXPECT_EQ(wallet.GemWalletValue, float(a.rewardCollectionAchievment[size_t(AchievementSlot::FirstBuilding)]));
    EXPECT_EQ(a.achievmentCollectionValue[size_t(AchievementSlot::FirstBuilding)], 1);
}

TEST(Achievements, OneShotStateSurvivesInThePreferenceStoreAndIsWrittenOnlyWhenChanged) {
    const auto file = FreshPrefsFile();
    {
        // The inner block ends this store object before the file is opened again, so the flag read
        // below comes from the file and not from memory.
        Preferences prefs(file);
        Achievements a = NewAchievements();
        Wallet wallet;
        OneShotCheck(a, AchievementSlot::CollectCalendar);
        OneShotCollect(a, wallet, int(AchievementSlot::CollectCalendar));
        SaveOneShot(a, prefs);
        EXPECT_FALSE(a.oneShotDirty);
        EXPECT_EQ(prefs.GetInt("collectedAchievment20"), 1);
        EXPECT_EQ(prefs.GetInt("canCollectAchievment17"), 1);
        // A watch that changes nothing leaves nothing to write.
        OneShotWatch(a, 0, false, false);
        EXPECT_FALSE(a.oneShotDirty);
    }
    Preferences prefs(file);
    Achievements a = NewAchievements();
    LoadOneShot(a, prefs);
    EXPECT_TRUE(a.collectedAchievment[size_t(AchievementSlot::CollectCalendar)]);
    std::filesystem::remove(file);
}

TEST(Achievements, SlotsThatNothingDrivesAreNotShown) {
    for (AchievementSlot s :
         {AchievementSlot::ManyBuildings, AchievementSlot::CollectedGems, AchievementSlot::OverallDamage,
          AchievementSlot::HeroesUpgradeDiamon, AchievementSlot::HeroesMaxDps})
        EXPECT_FALSE(ProgressDriven(s));
    EXPECT_FALSE(OneShotDriven(AchievementSlot::CollectAllHeroes));
    EXPECT_FALSE(OneShotDriven(AchievementSlot::KingOfTheCastle));
}

}  // namespace
}  // namespace zirra::idle
