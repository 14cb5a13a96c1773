/*
 * Runs whole battle frames and checks that they refresh the highest affordable purchase from the
 * current gold and report a wave lost on time.
 */
#include "idle/battle/battle_frame.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "idle/battle/heroes.h"

namespace zirra::idle {
namespace {

TEST(BattleFrameTest, MaxPricesFollowTheGoldEachFrame) {
    BattleFixture f;
    GrantHeroCards(f.battle, 6, 1);
    EquipSubHero(f.battle, 6);
    f.wallet.GoldWalletValue = 0;
    SelectBuyMode(f.battle, kBuyMax);
    EXPECT_FALSE(CanLevelSlot(f.battle, 0));
    f.wallet.GoldWalletValue = 10'000;  // a kill paid in
    BattleFrame(f.battle, 0.1f);
    EXPECT_GT(f.battle.heroes.FinalTempMaxPurchaseGroupValue[6], 1);
    EXPECT_TRUE(CanLevelSlot(f.battle, 0));
    EXPECT_GT(f.battle.mainHero.FinalTempMaxPurchaseGroupValue, 1);
}

TEST(BattleFrameTest, TheWaveIsLostWhenItsTimeRunsOut) {
    BattleFixture f;
    float limit = f.battle.enemies.EnemyHealthMaxTimerCDValue;
    int lost = 0;
    // Runs one second past the limit in half-second steps: enough for one loss, too short for the
    // restarted timer to give a second.
    for (float t = 0; t < limit + 1; t += 0.5f) lost += BattleFrame(f.battle, 0.5f);
    EXPECT_EQ(lost, 1);
}

}  // namespace
}  // namespace zirra::idle
