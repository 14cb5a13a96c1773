/*
 * Covers buying levels for the main hero and the damage figure shown for him. Purchases follow one
 * path: set cost and gold, let SelectBuyMode work out the shown price and count, then press and
 * compare the wallet. ManualUpdateDPS copies the damage into the wallet for display, so it has to
 * run again after each change.
 */
#include "idle/battle/main_hero.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "idle/battle/bulk_price.h"
#include "idle/battle/heroes.h"
#include "idle/economy/large_value.h"

namespace zirra::idle {
namespace {

struct MainHeroTest : BattleFixture, ::testing::Test {
    MainHero& hero = battle.mainHero;
};

TEST_F(MainHeroTest, MaxBuysWhatTheGoldPaysAndLeavesTheRest) {
    hero.DPSBasePurchaseCostValue = 100;
    wallet.GoldWalletValue = 1000;
    SelectBuyMode(battle, kBuyMax);
    EXPECT_EQ(hero.FinalTempMaxPurchaseGroupValue, 8);
    EXPECT_EQ(MainHeroUpgradeLabel(hero, true), "Count: 8\n" + *FormatLargeValue(BulkPrice(100, 8)));
    EXPECT_EQ(BaseDPSUpgradeButton(battle), 8);
    // Eight levels cost about 889 of the 1000 gold, and the rest stays because a ninth would bring
    // the total to about 1016.
    EXPECT_FLOAT_EQ(wallet.GoldWalletValue, 1000 - BulkPrice(100, 8));
    EXPECT_EQ(hero.MainHeroLevel, 9);
}

TEST_F(MainHeroTest, MaxWithTooLittleGoldChargesNothing) {
    hero.DPSBasePurchaseCostValue = 100;
    wallet.GoldWalletValue = 99;
    SelectBuyMode(battle, kBuyMax);
    // The label pairs a count of 0 with the price of one level, so the player sees what is needed.
    EXPECT_EQ(MainHeroUpgradeLabel(hero, true), "Count: 0\n100");
    EXPECT_FALSE(CanUpgradeMainHero(battle));
    EXPECT_EQ(BaseDPSUpgradeButton(battle), 0);
    EXPECT_EQ(wallet.GoldWalletValue, 99);
}

// After a load the shown price follows the buy mode, so a ten-level press takes the ten-level price.
TEST_F(MainHeroTest, ALoadKeepsTheShownPriceOfTheMode) {
    hero.DPSBasePurchaseCostValue = 100;
    SelectBuyMode(battle, kBuyTen);
    MainHeroFirstCheck(battle);
    EXPECT_EQ(hero.DPSBasePurchaseCostValueTemp, BulkPrice(100, 10));
    wallet.GoldWalletValue = hero.DPSBasePurchaseCostValueTemp;
    EXPECT_EQ(BaseDPSUpgradeButton(battle), 10);
    EXPECT_EQ(wallet.GoldWalletValue, 0);
    // The next single level now costs 100 * 1.03^10.
    EXPECT_NEAR(hero.DPSBasePurchaseCostValue, 134.39f, 0.01f);
}

TEST_F(MainHeroTest, DamageIsShownNeverDealt) {
    hero.MainHeroDPSMaxDamageValue = 750;
    ManualUpdateDPS(battle);
    EXPECT_EQ(wallet.MainHeroTotalDPS, 750);
    EXPECT_EQ(MainHeroDpsLabel(battle), "DPS:750");
    doubleGold = true;
    ManualUpdateDPS(battle);
    EXPECT_EQ(wallet.MainHeroTotalDPS, 1500);
    hero.AttackSpeedValue = 4;
    ManualUpdateDPS(battle);
    // A high attack speed is cut to the cap before it reaches the animation.
    EXPECT_EQ(hero.animatorSpeed, kAnimatorSpeedCap);
    EXPECT_EQ(battle.enemies.EnemyHealthValue, battle.enemies.EnemyMaxHealthValue);
}

}  // namespace
}  // namespace zirra::idle
