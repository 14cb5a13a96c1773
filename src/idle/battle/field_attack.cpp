/*
 * Turns an attack into lost enemy health. A slot's normal and critical damage are worked out ahead
 * from the DPS and speed that RefreshSlots stored, and SlotHit only picks one of the two,
 * subtracts it and runs the kill check. Skill effects go another way: their start hands a talent
 * page to the talents, and two of them take health off when they end.
 */
#include "idle/battle/field_attack.h"

#include <cmath>

#include "idle/battle/enemy_waves.h"
#include "idle/battle/heroes.h"
#include "idle/battle/talents.h"

namespace zirra::idle {

// With attack 100, speed 2 and a sword share of 0.5 the normal hit is 200 * 0.5 + 200 = 300. The
// skull and talent values are percentages that count twice: 50 in all gives a critical hit of 300
// + 300 * 2 * 0.5 = 600.
void RecomputeSlotDamage(Battle& battle, int slot) {
    Heroes& heroes = battle.heroes;
    float attack = heroes.SubHeroActiveAttack[slot];
    float speed = heroes.SubHeroAnimatorAttackSpeed[slot];
    float damage = attack * speed * battle.artifacts.TrippleSwordTotalValue + attack * speed;
    heroes.AttackDamage[slot] = damage;
    heroes.CriticalDamage[slot] =
        damage +
        damage * 2 * ((battle.artifacts.BloodySkullTotalValue + battle.talents.TotalCritialDamageSubHeroes) / 100);
}

void ResetTalentCriticalDamage(Battle& battle, int slot) {
    if (slot < 0 || slot >= kSlotCount) return;
    Heroes& heroes = battle.heroes;
    const float attack = heroes.SubHeroActiveAttack[size_t(slot)];
    const float speed = heroes.SubHeroAnimatorAttackSpeed[size_t(slot)];
    heroes.AttackDamage[size_t(slot)] = attack * speed + attack * speed * battle.artifacts.TrippleSwordTotalValue;
}

Hit SlotHit(Battle& battle, int slot) {
    Hit hit;
    if (slot < 0 || slot >= kSlotCount || !battle.heroes.SubHeroActiveHeroConditionCollection[size_t(slot)]) {
        hit.landed = false;
        return hit;
    }
    // Both rolls are drawn before the miss is judged, so a miss uses up two random numbers as
    // well.
    float miss = battle.random->Range(0.f, kRollMax);
    float critical = battle.random->Range(0.f, kRollMax);
    float chance = battle.artifacts.InevitableVictoryTotalValue;
    if (miss >= kHitChance) {
        hit.missed = true;
        return hit;
    }
    Heroes& heroes = battle.heroes;
    // The test against 0 matters: a roll of exactly 0 would otherwise be critical without any
    // chance.
    if (critical <= chance && chance != 0) {
        hit.critical = true;
        hit.damage = heroes.CriticalDamage[slot];
    } else {
        hit.damage = std::nearbyint(heroes.AttackDamage[slot]);
    }
    // A critical hit overwrites the slot's normal damage here, so the recompute below must put it
    // back before the next normal hit reads it.
    heroes.AttackDamage[slot] = hit.damage;
    battle.enemies.EnemyHealthValue -= hit.damage;
    hit.kill = EnemyHealthCheckReduction(battle);
    if (hit.critical) RecomputeSlotDamage(battle, slot);
    if (hit.kill.happened && hit.kill.gold > 0 && heroes.maxIsSelected) RepriceHeroes(battle);
    return hit;
}

void StartSkillEffect(Battle& battle, Skill skill) {
    // Indexed by the Skill value, so the pages must stay in the order of that enum.
    static constexpr std::array<int, kSkillCount> pages{10, 11, 12, 13};
    SkillValueManualUpdate(battle, pages[size_t(skill)]);
}

float EndSkillEffect(Battle& battle, Skill skill) {
    Enemies& enemies = battle.enemies;
    Talents& talents = battle.talents;
    switch (skill) {
        case Skill::LightningStrike:
            // The talent value is a percentage of full health: 5000 health and a value of 20 take
            // 5000 / 100 * 20 = 1000.
            talents.LightningStrikeDamageValue =
                enemies.EnemyMaxHealthValue / 100 * talents.TalentSkillsCollectionValue[10];
            enemies.EnemyHealthValue -= talents.LightningStrikeDamageValue;
            return talents.LightningStrikeDamageValue;
        case Skill::MeteorShower:
            enemies.EnemyHealthValue -= talents.MeteorDamageValue;
            return talents.MeteorDamageValue;
        default:
            return 0;
    }
}

}  // namespace zirra::idle
