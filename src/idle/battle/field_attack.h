#pragma once

// What happens on the field when a slot hero's projectile lands and when a skill's effect plays: the rolls of a
// hit, its damage, and the four skills' starts and ends.

#include "idle/battle/battle.h"
#include "idle/battle/enemy_waves.h"

namespace zirra::idle {

// Miss and critical rolls run from 0 to this; a miss roll at or above kHitChance misses.
inline constexpr float kRollMax = 100;
inline constexpr float kHitChance = 95;

// The slot's normal and critical damage of one hit, from its DPS, its speed and the artifacts and talents.
void RecomputeSlotDamage(Battle& battle, int slot);
// The slot's hit again from its DPS and speed, with the triple sword's share; its critical hit stays as it was.
void ResetTalentCriticalDamage(Battle& battle, int slot);

struct Hit {
    bool landed = true;  // false for a slot freed while its projectile flew: it hits nothing
    bool missed = false;
    bool critical = false;
    float damage = 0;
    Kill kill;  // what the hit's kill check found
};

// One landed projectile of slot `slot`: rolls miss and critical, takes the damage off the enemy and checks for a
// kill. A slot that is not used (freed while the projectile flew) deals nothing and rolls nothing. A kill's gold
// re-prices the heroes and the main hero at once while MAX is chosen, so the price shown is the one charged.
Hit SlotHit(Battle& battle, int slot);

// A skill effect begins to play: it starts its talent effect, each time it is used.
void StartSkillEffect(Battle& battle, Skill skill);
// The end of a skill effect's animation: lightning and meteors take their damage off the enemy, without a kill
// check. The damage taken, 0 for the lasting skills.
float EndSkillEffect(Battle& battle, Skill skill);

}  // namespace zirra::idle
