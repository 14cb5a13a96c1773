/*
 * Drives the enemy rules through a battle fixture: a test writes health, counters or drop settings
 * straight into the battle's enemies, calls one of the free functions, then reads the changed
 * fields back. Kills go through KillEnemy, whose Kill result carries the gold, the drop and the
 * biome change. GoogleTest builds a new fixture for each TEST_F, so waves and kill counts begin
 * again every time. The last test formats numbers only and needs no battle.
 */
#include "idle/battle/enemy_waves.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace zirra::idle {
namespace {

struct EnemyWavesTest : BattleFixture, ::testing::Test {
    Enemies& e = battle.enemies;
    // Zero health alone is no kill. The check that follows notices it, pays the gold and prepares
    // a stronger enemy, so tests can call this in a loop.
    Kill KillEnemy() {
        e.EnemyHealthValue = 0;
        return EnemyHealthCheckReduction(battle);
    }
};

TEST_F(EnemyWavesTest, FirstRunAndALossAtWaveOneSeedTheSameStart) {
    EXPECT_EQ(e.WaveMinCountValue, 1);
    EXPECT_EQ(e.EnemyMaxHealthValue, 1000);
    EXPECT_EQ(WaveTimerText(e), "60s");
    e.EnemyID = 2;
    e.MinGoldCoinEnemyDropValue = 500;
    // 61 seconds outlast the 60 second timer, so the wave is lost. There is no wave before the
    // first, so the start values are written again and the drop of 500 set above falls back to 30.
    EXPECT_TRUE(EnemyHealthTimerCountDownUpdate(battle, 61));
    EXPECT_EQ(e.WaveMinCountValue, 1);
    EXPECT_EQ(e.WaveMaxCountValue, 2);
    EXPECT_EQ(e.MinGoldCoinEnemyDropValue, 30);
    EXPECT_EQ(e.MaxGoldCoinEnemyDropValue, 50);
    EXPECT_EQ(e.EnemyID, 2);
    // The kept ids wait for the next kill: until then the first enemy shows.
    EXPECT_EQ(EnemyPicture(e), e.EnemyCollectionSprite[0]);
    EXPECT_EQ(EnemyName(e), e.EnemyNameString[0]);
    KillEnemy();
    EXPECT_EQ(EnemyPicture(e), e.EnemyCollectionSprite[size_t(e.EnemyID)]);
    EXPECT_NE(EnemyPicture(e), e.EnemyCollectionSprite[0]);
}

TEST_F(EnemyWavesTest, ALossGoesBackAWaveWithLessHealthAndGold) {
    for (int k = 0; k < 3; ++k) KillEnemy();
    float health = e.EnemyMaxHealthValue, min = e.MinGoldCoinEnemyDropValue, max = e.MaxGoldCoinEnemyDropValue;
    EnemyWaveDecrease(battle);
    EXPECT_EQ(e.WaveMinCountValue, 3);
    // The loss takes 2% of the present health, which does not undo a kill's 2% rise. Three kills
    // lead from 1000 to about 1061.2, and the loss then gives about 1040.0, not the 1040.4 of two
    // kills.
    EXPECT_FLOAT_EQ(e.EnemyMaxHealthValue, health - health * 0.02f);
    EXPECT_GE(min - e.MinGoldCoinEnemyDropValue, 10);
    EXPECT_LE(min - e.MinGoldCoinEnemyDropValue, 12);
    EXPECT_GE(max - e.MaxGoldCoinEnemyDropValue, 20);
    EXPECT_LE(max - e.MaxGoldCoinEnemyDropValue, 22);
}

TEST_F(EnemyWavesTest, HealthLeftIsNoKillUntilItIsGone) {
    e.EnemyHealthValue = 1;
    EXPECT_FALSE(EnemyHealthCheckReduction(battle).happened);
    Kill kill = KillEnemy();
    EXPECT_TRUE(kill.happened);
    EXPECT_EQ(wallet.GoldWalletValue, kill.gold);
    EXPECT_GE(kill.gold, 30);
    EXPECT_LE(kill.gold, 50);
    EXPECT_FLOAT_EQ(e.EnemyMaxHealthValue, 1020);
}

TEST_F(EnemyWavesTest, EnemiesEvolveOnceAtTheEleventhAndMoveOnAtTheTwentySixth) {
    std::vector<int> pictures;
    for (int k = 0; k < 26; ++k) {
        KillEnemy();
        pictures.push_back(e.EnemyID);
    }
    // Kill k raises the death count to k + 1.
    EXPECT_EQ(pictures[8], 0);
    // Index 9 is the state after the tenth kill, when the death count has reached 11.
    EXPECT_EQ(pictures[9], 1);
    EXPECT_EQ(pictures[13], 1);
    EXPECT_EQ(pictures[19], 2);
    EXPECT_EQ(pictures[24], 3);
    EXPECT_EQ(e.EnemyNameID, 1);
    // The 25th kill brings the count to 26, which moves on to the next enemy and sets the count to
    // 1; the 26th kill makes it 2.
    EXPECT_EQ(e.EnemyDeathCount, 2);  // the next enemy's count began again at the 25th kill
}

TEST_F(EnemyWavesTest, HundredKillsChangeTheBiomeAndStoreAPoint) {
    // Starting in the last biome makes the change wrap round to 0.
    e.ImageBackgroundIDCount = kBiomeCount - 1;
    for (int k = 0; k < 99; ++k) EXPECT_FALSE(KillEnemy().biomeChanged);
    // A lost wave in between must not set back the kills counted towards the biome: the next kill
    // is still the hundredth.
    EnemyWaveDecrease(battle);
    EXPECT_TRUE(KillEnemy().biomeChanged);
    EXPECT_EQ(e.ImageBackgroundIDCount, 0);
    EXPECT_EQ(e.TempPointsCount, 1);
    EXPECT_EQ(e.WavePointsCount, 0);
}

TEST_F(EnemyWavesTest, PrestigeAlwaysDoublesThePoints) {
    e.TempPointsCount = 3;
    // Even with this value at 0 the points are doubled, 3 to 6.
    battle.artifacts.TalentedTotalValue = 0;
    e.ImageBackgroundIDCount = 4;
    ResetEnemyWave(battle);
    EXPECT_EQ(points, 6);
    EXPECT_EQ(battle.talents.TalentPointValue, 6);
    EXPECT_EQ(e.TempPointsCount, 0);
    EXPECT_EQ(e.ImageBackgroundIDCount, 0);
    EXPECT_EQ(e.MinGoldCoinEnemyDropValue, 100);
    EXPECT_EQ(e.MaxGoldCoinEnemyDropValue, 200);
}

TEST_F(EnemyWavesTest, DoubleGoldPaysTheIceExtraTwice) {
    doubleGold = true;
    battle.talents.IceSpikeSkillActivate = true;
    battle.talents.TotalAdditionalGoldValueIceSpike = 100;
    // Equal bounds take the chance out of the gold roll.
    e.MinGoldCoinEnemyDropValue = e.MaxGoldCoinEnemyDropValue = 40;
    Kill kill = KillEnemy();
    EXPECT_EQ(e.CurrentGoldCoinEnemyDropValue, 40);
    // The ice extra joins the roll before the doubling: (40 + 100) * 2 = 280. The stored drop
    // value stays the bare roll of 40.
    EXPECT_EQ(kill.gold, 280);
}

TEST_F(EnemyWavesTest, DropsComeFromTheBiomesRangeAndAddAFragment) {
    e.ItemChanceDropMaxValue = 1000;  // every first roll passes
    e.ItemChanceDropRange = 1000;
    e.ImageBackgroundIDCount = 3;
    Kill kill = KillEnemy();
    ASSERT_TRUE(kill.drop);
    EXPECT_GE(*kill.drop, e.MinimumItemDropRangeList[3]);
    EXPECT_LT(*kill.drop, e.MaximumItemDropRangeList[3]);
    EXPECT_TRUE(battle.inventory.InventoryActiveCollectionList[*kill.drop]);
    EXPECT_EQ(battle.inventory.InventoryFragmentCollectionList[*kill.drop], 1);
}

TEST(EnemyHealthTextTest, Bands) {
    struct Row {
        float health;
        const char* left;
        const char* full;
    };
    for (Row row :
         {Row{999, "999 ", " 999"}, {1000, "1000", " 1000"}, {1e7f, "10M", " 10M"}, {1e15f, "1000T", " 1000T"}}) {
        EXPECT_EQ(EnemyHealthText(row.health), row.left) << row.health;
        EXPECT_EQ(EnemyMaxHealthText(row.health), row.full) << row.health;
    }
    // Beyond the last band there is no text at all, so callers have to handle an empty result.
    EXPECT_FALSE(EnemyHealthText(2e15f));
}

}  // namespace
}  // namespace zirra::idle
