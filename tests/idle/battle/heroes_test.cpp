/*
 * Checks how heroes are priced, levelled, evolved and placed in the team's four slots. Most tests
 * first own and equip a hero through Own, then pick a buy mode, press the upgrade and compare
 * wallet, level and cost. Two indexes run side by side: roster fields are read by hero number,
 * while upgrade and unequip calls take the slot that EquipSubHero returned. SelectBuyMode stores a
 * shown price and count that later presses rely on, so the gold has to be set before it in MAX.
 */
#include "idle/battle/heroes.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "idle/battle/bulk_price.h"
#include "idle/battle/main_hero.h"

namespace zirra::idle {
namespace {

// Hero 6 is common, hero 8 legendary.
struct HeroesTest : BattleFixture, ::testing::Test {
    // Returns the slot the hero landed in, or -1 when the team is full. Granting comes first
    // because a hero has to be owned to be equipped, and a grant of 0 cards is enough for that.
    int Own(int h, float cards = 0) {
        GrantHeroCards(battle, h, cards);
        return EquipSubHero(battle, h);
    }
};

TEST(BulkPriceTest, TenLevelsFromAHundred) {
    // Each level costs 3% more than the one before, so ten levels cost 100 * (1.03^10 - 1) / 0.03
    // = 1146.39.
    EXPECT_NEAR(BulkPrice(100, 10), 1146.39f, 0.01f);
    EXPECT_EQ(BulkPrice(100, 1), 100);
    // Zero levels are priced like one, so a button that can buy nothing still shows the next
    // level's price.
    EXPECT_EQ(BulkPrice(100, 0), 100);
    MaxPurchase max = MaxLevels(100, 1000);
    // Eight levels cost about 889 and nine about 1016, so 1000 gold stops at eight.
    EXPECT_EQ(max.levels, 8);
    EXPECT_EQ(max.price, BulkPrice(100, 8));
    EXPECT_EQ(MaxLevels(100, 99).levels, 0);
    EXPECT_EQ(MaxLevels(100, 99).price, 100);
    // A free level would otherwise be counted for ever.
    EXPECT_EQ(MaxLevels(0, 1000).levels, 0);
}

// The price shown is what a press takes, and it buys the levels the mode names, also once a rebuild has run.
TEST_F(HeroesTest, ShownPriceIsChargedInEveryModeAfterARebuild) {
    // The spare cards pay for the three evolutions in the loop below.
    int slot = Own(6, 100);
    ASSERT_EQ(slot, 0);
    for (int mode : {kBuyTen, kBuyHundred, kBuyMax}) {
        wallet.GoldWalletValue = 1e6f;
        SelectBuyMode(battle, mode);
        ASSERT_TRUE(EvolveHero(battle, 6));  // rebuilds the roster
        float shown = battle.heroes.SubHeroLevelPurchaseCostTemp[6];
        int levelBefore = battle.heroes.SubHeroLevel[6];
        int expected = DetermineLevelsPurchased(battle, mode, 6);
        ASSERT_GT(expected, 1);
        // Exactly the shown price is enough, and all of it is taken, except in MAX, where the gold sets the count.
        if (mode != kBuyMax) wallet.GoldWalletValue = shown;
        // Read only now, since the line above may have replaced the gold.
        float goldBefore = wallet.GoldWalletValue;
        ASSERT_TRUE(CanLevelSlot(battle, slot));
        EXPECT_EQ(UpgradeHeroBaseDPS(battle, slot), expected) << mode;
        // The tolerance grows with the price because float subtraction from a large purse loses
        // the last digits.
        EXPECT_NEAR(goldBefore - wallet.GoldWalletValue, shown, shown * 1e-6f) << mode;
        EXPECT_EQ(battle.heroes.SubHeroLevel[6] - levelBefore, expected) << mode;
    }
}

TEST_F(HeroesTest, TenLevelsGrowCostAndDamageTogether) {
    int slot = Own(6);
    battle.heroes.SubHeroLevelPurchaseCost[6] = 100;
    battle.heroes.SubHeroDPSBaseLevel[6] = 10;
    SelectBuyMode(battle, kBuyTen);
    wallet.GoldWalletValue = 5000;
    UpgradeHeroBaseDPS(battle, slot);
    EXPECT_NEAR(wallet.GoldWalletValue, 5000 - 1146.39f, 0.01f);
    // The stored cost is that of the next single level, 100 * 1.03^10, not the sum just paid.
    // Damage grows by the same factor, 10 to 13.439.
    EXPECT_NEAR(battle.heroes.SubHeroLevelPurchaseCost[6], 134.39f, 0.01f);
    EXPECT_NEAR(battle.heroes.SubHeroDPSBaseLevel[6], 13.439f, 0.001f);
    EXPECT_EQ(battle.heroes.SubHeroLevel[6], 11);
}

TEST_F(HeroesTest, MaxWithTooLittleGoldIsDisabledAndBuysNothing) {
    int slot = Own(6);
    wallet.GoldWalletValue = 50;
    SelectBuyMode(battle, kBuyMax);
    // With no level affordable the shown price is that of one level. The count of 0 is what marks
    // the button as disabled.
    EXPECT_EQ(battle.heroes.SubHeroLevelPurchaseCostTemp[6], battle.heroes.DefaultSubHeroLevelPurchaseCost);
    EXPECT_EQ(battle.heroes.FinalTempMaxPurchaseGroupValue[6], 0);
    EXPECT_FALSE(CanLevelSlot(battle, slot));
    EXPECT_EQ(UpgradeHeroBaseDPS(battle, slot), 0);
    EXPECT_EQ(wallet.GoldWalletValue, 50);
}

// Every press counts, bought or not; the bonus is replaced, not summed.
TEST_F(HeroesTest, MilestoneReplacesItsBonus) {
    int slot = Own(6);
    wallet.GoldWalletValue = 0;
    // With an empty purse no press buys anything, yet 99 presses bring the milestone to within
    // one.
    for (int press = 0; press < 99; ++press) UpgradeHeroBaseDPS(battle, slot);
    EXPECT_EQ(battle.heroes.SubHeroDPSBonusDamage[6], 0);
    UpgradeHeroBaseDPS(battle, slot);
    EXPECT_EQ(battle.heroes.SubHeroDPSBonusDamage[6], 2 * battle.heroes.SubHeroDPSBaseLevel[6]);
    // Reaching the target of 100 moves it on by another 100.
    EXPECT_EQ(battle.heroes.SubHeroLevelMilestoneTarget[6], 200);
}

TEST_F(HeroesTest, DpsCountsLevelDamageTwiceAfterARebuild) {
    Own(6);
    const RarityGrowth& common = battle.heroes.rarity[size_t(SubHeroType::Common)];
    float base = battle.heroes.DefaultSubHeroDPSBaseLevel;
    EXPECT_EQ(HeroDps(battle, 6), common.dps[0] + 2 * base);
    // The flag doubles the damage as well, and it covers the whole sum, not just the level part.
    doubleGold = true;
    EXPECT_EQ(HeroDps(battle, 6), 2 * (common.dps[0] + 2 * base));
}

TEST_F(HeroesTest, EvolveNeedsOwnershipCardsAndRoomForAStar) {
    EXPECT_FALSE(EvolveHero(battle, 8));  // not owned
    // These five cards make the hero owned but are one short; the single card granted next
    // completes the six, and evolving spends them all.
    GrantHeroCards(battle, 8, 5);
    EXPECT_FALSE(EvolveHero(battle, 8));  // six cards needed
    GrantHeroCards(battle, 8, 1);
    EXPECT_TRUE(EvolveHero(battle, 8));
    EXPECT_EQ(battle.heroes.SubHeroItemCount[8], 0);
    EXPECT_EQ(battle.heroes.SubHeroEvolveLevelID[8], 1);
    // At the star limit no number of cards helps.
    battle.heroes.SubHeroEvolveLevelID[8] = kMaxStars;
    GrantHeroCards(battle, 8, 1000);
    EXPECT_FALSE(CanEvolveHero(battle, 8));
}

TEST_F(HeroesTest, TheEquipButtonNeedsAnOwnedHeroOutOfTheTeamAndAFreeSlot) {
    battle.heroes.ActiveHeroID = 8;
    EXPECT_FALSE(CheckEquipButton(battle));  // not owned
    GrantHeroCards(battle, 8, 0);
    EXPECT_TRUE(CheckEquipButton(battle));
    EquipSubHero(battle, 8);
    EXPECT_FALSE(CheckEquipButton(battle));  // already in the team
    // Together with hero 8 these three fill all four slots, so owned hero 4 has nowhere to go.
    for (int h : {1, 2, 3}) Own(h);
    battle.heroes.ActiveHeroID = 4;
    GrantHeroCards(battle, 4, 0);
    EXPECT_FALSE(CheckEquipButton(battle));  // every slot used
}

TEST_F(HeroesTest, SlotsFillInOrderAndPrestigeKeepsHeroesInThem) {
    for (int h : {1, 2, 3, 4}) EXPECT_EQ(Own(h), h - 1);
    EXPECT_EQ(Own(5), -1);
    EXPECT_EQ(PlayerActiveCountInField(battle.heroes), 4);
    EXPECT_GT(wallet.SubHeroTotalDPS, 0);
    wallet.GoldWalletValue = 1e6f;
    SelectBuyMode(battle, kBuyHundred);
    // Slot 1 holds hero 2, as heroes 1 to 4 went into slots 0 to 3. That is why the level checked
    // after the prestige is read at index 2.
    UpgradeHeroBaseDPS(battle, 1);
    HeroResetPrestigeActivate(battle);
    EXPECT_EQ(battle.heroes.SubHeroLevel[2], battle.heroes.DefaultSubHeroLevel);
    EXPECT_EQ(battle.heroes.SubHeroUpgradeID, kBuyOne);
    EXPECT_EQ(PlayerActiveCountInField(battle.heroes), 4);
    UnEquipSubHero(battle, 0);
    EXPECT_EQ(PlayerActiveCountInField(battle.heroes), 3);
    // Hero 1 returns to slot 0 because that is the one just freed.
    EXPECT_EQ(Own(1), 0);
}

TEST_F(HeroesTest, SpeedTalentReachesOnlyTheFourSceneSpeeds) {
    battle.heroes.SubHeroAttackSpeedCollection = {1.8f, 1.9f, 2.0f, 2.1f, 2.2f};
    battle.talents.TotalAttackSpeedSubHero = 0.05f;
    ResetSpeedTalent(battle);
    // The second call must change nothing: the speed is worked out afresh from the base, 1.8 +
    // 0.05 = 1.85, and would reach 1.9 if the talent were added on again.
    ResetSpeedTalent(battle);
    EXPECT_FLOAT_EQ(battle.heroes.SubHeroAttackSpeedCollection[0], 1.85f);
    EXPECT_FLOAT_EQ(battle.heroes.SubHeroAttackSpeedCollection[3], 2.15f);
    EXPECT_FLOAT_EQ(battle.heroes.SubHeroAttackSpeedCollection[4], 2.2f);
}

TEST_F(HeroesTest, TextsOfTheRoster) {
    const auto& heroes = ShippedBattle().heroes;
    EXPECT_EQ(HeroDescription(heroes[32], 32),
              "A resident of the nearby cemeteries. \n Attack: Deadly Hug \n Rarity: Rare \n FUTURE UPDATE: Bonuses");
    EXPECT_NE(HeroDescription(heroes[0], 0).find("Rarity: EPIC"), std::string::npos);
    EXPECT_EQ(HeroDescription(heroes[33], 33).back(), ' ');
    // 5e10 is so large that the hero's other, small damage parts vanish in float rounding, which
    // leaves a round number to compare.
    battle.heroes.SubHeroAttackCount[6] = 5e10f;
    battle.heroes.SubHeroDPSBaseLevel[6] = 0;
    EXPECT_EQ(HeroDpsLabel(battle, 6), "DPS: 50B");
    doubleGold = true;
    EXPECT_EQ(HeroDpsLabel(battle, 6), "DPS: 100B X2");
}

}  // namespace
}  // namespace zirra::idle
