// How long the battle takes a new player, played by its own rules.

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "idle/battle/enemy_waves.h"
#include "idle/battle/field_attack.h"
#include "idle/battle/heroes.h"
#include "idle/battle/main_hero.h"

namespace zirra::idle {
namespace {

constexpr float kStep = 0.05f;  // seconds per simulated frame
constexpr int kCommonHero = 6;

// One owned common hero in the first slot, hitting as its clip plays: one hit per clip second at the animator's
// capped speed.
struct Player : BattleFixture {
    float seconds = 0;
    float swing = 0;
    bool spends = true;

    Player() {
        wallet.GoldWalletValue = kFirstRunGold;
        GrantHeroCards(battle, kCommonHero, 1);
        EquipSubHero(battle, kCommonHero);
    }

    // One frame; the kill of a hit, if any.
    Kill Frame() {
        seconds += kStep;
        EnemyHealthTimerCountDownUpdate(battle, kStep);
        swing += kStep * std::min(battle.heroes.SubHeroAnimatorAttackSpeed[0], kAnimatorSpeedCap);
        Kill kill;
        if (swing >= 1) {
            swing -= 1;
            kill = SlotHit(battle, 0).kill;
        }
        // A sensible player levels the hero that fights whenever the gold allows, one level at a time.
        while (spends && CanLevelSlot(battle, 0)) UpgradeHeroBaseDPS(battle, 0);
        return kill;
    }
};

TEST(BalanceTest, AFreshCommonHeroBeatsTheFirstWaves) {
    Player player;
    player.spends = false;
    int kills = 0;
    while (player.seconds < 120 && kills < 5) kills += player.Frame().happened;
    EXPECT_EQ(kills, 5);
    EXPECT_EQ(player.battle.enemies.WaveMinCountValue, 6);  // no wave lost
}

TEST(BalanceTest, TheFirstBiomeChangeComesInFifteenToFortyMinutes) {
    Player player;
    bool changed = false;
    while (!changed && player.seconds < 3 * 3600) changed = player.Frame().biomeChanged;
    ASSERT_TRUE(changed);
    EXPECT_EQ(player.battle.enemies.TempPointsCount, 1);
    float minutes = player.seconds / 60;
    EXPECT_GE(minutes, 15);
    EXPECT_LE(minutes, 40);
    std::printf("first biome change after %.1f minutes, hero level %d\n", minutes,
                player.battle.heroes.SubHeroLevel[kCommonHero]);
}

}  // namespace
}  // namespace zirra::idle
