/*
 * Tests the talent pages: buying with points, the reset that hands points back, the page texts and
 * the countdown of lasting skills. Nearly every test begins with Reset, since prestige points
 * become spendable talent points only through the reset page. Purchases then act on the page that
 * is open and change fields of heroes, enemies and talents directly. Some pages open only after an
 * earlier one has been bought, so the order of Buy calls matters.
 */
#include "idle/battle/talents.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace zirra::idle {
namespace {

struct TalentsTest : BattleFixture, ::testing::Test {
    // A purchase takes no page argument but acts on the open page, so that is set first.
    bool Buy(int page) {
        battle.talents.TalentPageCount = page;
        return ButtonPurchase(battle);
    }
    void Reset(float prestigePoints) {
        points = prestigePoints;
        Buy(kResetPage);
    }
};

TEST_F(TalentsTest, HeroAttackGrowsWithEachPurchasesOwnValue) {
    Reset(5);
    battle.mainHero.MainHeroDPSMaxDamageValue = 1000;
    ASSERT_TRUE(Buy(1));
    EXPECT_NEAR(battle.talents.TotalAttackValueSubHero, 20.2f, 1e-3f);
    ASSERT_TRUE(Buy(1));
    // The second purchase is worth 40.2 by itself and is added to the first 20.2, giving 60.4.
    EXPECT_NEAR(battle.talents.TotalAttackValueSubHero, 20.2f + 40.2f, 1e-3f);
    EXPECT_EQ(battle.talents.TalentPointValue, 3);
}

TEST_F(TalentsTest, SpeedPageRaisesEverySpeedButKeepsOnlyItsLastTotal) {
    Reset(5);
    Buy(1);  // opens page 2
    float before = battle.heroes.SubHeroAttackSpeedCollection[0];
    Buy(2);
    Buy(2);
    // The two purchases add 0.0404 and 0.0804 to the speed, 0.1208 together. The total checked
    // next is overwritten each time and so holds just the second.
    EXPECT_NEAR(battle.heroes.SubHeroAttackSpeedCollection[0] - before, 0.1208f, 1e-5f);
    EXPECT_NEAR(battle.talents.TotalAttackSpeedSubHero, 0.0804f, 1e-6f);
}

TEST_F(TalentsTest, LockedPagesAndMissingPointsBuyNothing) {
    Reset(1);
    EXPECT_EQ(TalentButtonState(battle, 2).text, "LOCKED");
    // The refusal must not cost anything: the one point is still there for page 1 below.
    EXPECT_FALSE(Buy(2));
    EXPECT_EQ(TalentButtonState(battle, 1).text, "UNLOCK: 1/1");
    EXPECT_TRUE(Buy(1));
    // Buying page 1 has opened page 2, but no point is left to spend on it.
    EXPECT_FALSE(TalentButtonState(battle, 2).interactable);
    EXPECT_FALSE(Buy(2));
    EXPECT_EQ(battle.talents.TalentPointValue, 0);
}

TEST_F(TalentsTest, ResetReturnsEveryPointAndRelocksTheSkills) {
    Reset(7);
    // Seven pages at one point each use up all seven points.
    for (int page : {1, 2, 4, 5, 10, 11, 12}) ASSERT_TRUE(Buy(page)) << page;
    // Any value other than the default will do, to show that the reset restores it.
    battle.enemies.ItemChanceDropMaxValue = 9;
    Reset(7);
    EXPECT_EQ(battle.talents.TalentPointValue, 7);
    for (int page : {2, 5}) EXPECT_TRUE(battle.talents.TalentCollectionUnlockCondition[page]);
    // The skill pages lock again, unlike pages 2 and 5 above.
    for (int page : {11, 12, 13}) EXPECT_FALSE(battle.talents.TalentCollectionUnlockCondition[page]);
    EXPECT_EQ(battle.talents.TotalAttackValueSubHero, 0);
    EXPECT_EQ(battle.enemies.ItemChanceDropMaxValue, battle.enemies.ItemChanceDropMaxValueDefault);
    EXPECT_EQ(battle.heroes.SubHeroAttackSpeedCollection, battle.heroes.SubHeroAttackSpeedCollectionDefault);
}

TEST_F(TalentsTest, PageTexts) {
    Reset(3);
    Buy(10);
    Buy(11);
    Buy(12);
    const auto& pages = ShippedBattle().talents;
    std::string meteor = TalentPageText(battle, pages[11], 11);
    EXPECT_NE(meteor.find(" 1.01% OF BOSS HEALTH OVER 6 SECONDS  DURATION"), std::string::npos) << meteor;
    std::string scream = TalentPageText(battle, pages[13], 13);
    EXPECT_EQ(scream, pages[13].description + "0.01% MORE DAMAGE BY ALL HEROES FOR 5 SECONDS");
    EXPECT_EQ(TalentPageText(battle, pages[0], 0), pages[0].description + " 0");
}

TEST_F(TalentsTest, LastingSkillRunsUntilLessThanAHundredthIsLeft) {
    battle.talents.IceSpikeCountDownTimerResetReference = 10;
    SkillValueManualUpdate(battle, kIcePage);
    TickTalentSkills(battle, 0.5f);
    EXPECT_TRUE(battle.talents.IceSpikeSkillActivate);
    // The next tick leaves 0.005 seconds, under the limit of 0.01, so the skill stops and the rest
    // is cleared to exactly 0.
    battle.talents.CurrentIceSpikeCountDownTimer = 0.015f;
    TickTalentSkills(battle, 0.01f);
    EXPECT_FALSE(battle.talents.IceSpikeSkillActivate);
    EXPECT_EQ(battle.talents.CurrentIceSpikeCountDownTimer, 0);
}

}  // namespace
}  // namespace zirra::idle
