#include "idle/battle/field_attack.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "idle/battle/bulk_price.h"
#include "idle/battle/heroes.h"

namespace zirra::idle {
namespace {

// A slot emptied while its projectile flew: the landing deals nothing and rolls nothing.
TEST(FieldAttackTest, AFreedSlotsProjectileHitsNothing) {
    BattleFixture f;
    GrantHeroCards(f.battle, 6, 1);
    EquipSubHero(f.battle, 6);
    UnEquipSubHero(f.battle, 0);
    const float health = f.battle.enemies.EnemyHealthValue;
    const Hit hit = SlotHit(f.battle, 0);
    EXPECT_FALSE(hit.landed);
    EXPECT_EQ(hit.damage, 0);
    EXPECT_EQ(f.battle.enemies.EnemyHealthValue, health);
}

// A kill's gold lands before the frame's re-pricing: in MAX the buttons must already show what a press charges.
TEST(FieldAttackTest, AKillsGoldRepricesMaxAtOnce) {
    BattleFixture f;
    GrantHeroCards(f.battle, 6, 1);
    EquipSubHero(f.battle, 6);
    f.wallet.GoldWalletValue = 5'000;
    SelectBuyMode(f.battle, kBuyMax);
    Hit hit;
    for (int tries = 0; tries < 20 && !hit.kill.happened; ++tries) {
        f.battle.enemies.EnemyHealthValue = 1;
        hit = SlotHit(f.battle, 0);
    }
    ASSERT_TRUE(hit.kill.happened);
    ASSERT_GT(hit.kill.gold, 0);
    const float gold = f.wallet.GoldWalletValue;
    const MaxPurchase hero = MaxLevels(f.battle.heroes.SubHeroLevelPurchaseCost[6], gold);
    EXPECT_EQ(f.battle.heroes.FinalTempMaxPurchaseGroupValue[6], hero.levels);
    EXPECT_EQ(f.battle.heroes.SubHeroLevelPurchaseCostTemp[6], hero.price);
    const MaxPurchase leader = MaxLevels(f.battle.mainHero.DPSBasePurchaseCostValue, gold);
    EXPECT_EQ(f.battle.mainHero.FinalTempMaxPurchaseGroupValue, leader.levels);
    EXPECT_EQ(f.battle.mainHero.DPSBasePurchaseCostValueTemp, leader.price);
}

// The talent reset's recompute: the hit from DPS and speed with the triple sword's share, the critical hit kept.
TEST(FieldAttackTest, TheTalentResetRecomputesTheHitButNotTheCriticalHit) {
    BattleFixture f;
    GrantHeroCards(f.battle, 6, 1);
    EquipSubHero(f.battle, 6);
    f.battle.heroes.SubHeroActiveAttack[0] = 100;
    f.battle.heroes.SubHeroAnimatorAttackSpeed[0] = 2;
    f.battle.artifacts.TrippleSwordTotalValue = 0.5f;
    f.battle.heroes.CriticalDamage[0] = 7;
    ResetTalentCriticalDamage(f.battle, 0);
    EXPECT_EQ(f.battle.heroes.AttackDamage[0], 300);
    EXPECT_EQ(f.battle.heroes.CriticalDamage[0], 7);
}

}  // namespace
}  // namespace zirra::idle
