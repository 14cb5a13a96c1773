#pragma once

// The enemy's rules: the wave countdown, a lost wave, a kill with its gold, growth, evolution, biome change and
// equipment drop, and the prestige that starts the waves again.

#include <optional>
#include <string>

#include "idle/battle/battle.h"

namespace zirra::idle {

// Kills between two biome changes; each change stores one prestige point.
inline constexpr float kKillsPerBiome = 100;

// What a kill did, for the scene's effects and the achievements.
struct Kill {
    bool happened = false;
    float gold = 0;  // paid into the wallet
    bool biomeChanged = false;
    std::optional<int> drop;  // the item whose fragment dropped
};

// Seeds a first run (wave 0 or below) or restores the enemy at full health.
void EnemyFirstCheck(Battle& battle);
// The wave countdown; loses the wave when it runs out. True when a wave was lost.
bool EnemyHealthTimerCountDownUpdate(Battle& battle, float seconds);
// The wave is lost: one wave back, 2 % less health, less gold.
void EnemyWaveDecrease(Battle& battle);
// After a hero's hit: a kill when the health is gone.
Kill EnemyHealthCheckReduction(Battle& battle);
// The enemy is killed.
Kill EnemyWaveIncrease(Battle& battle);
// The prestige: waves from the start, and the points collected granted, doubled.
void ResetEnemyWave(Battle& battle);

// The enemy's picture and name now.
const std::string& EnemyPicture(const Enemies& enemies);
const std::string& EnemyName(const Enemies& enemies);

// Health left as its label shows it ("540 ", "125000", "12M"); none above 1e15.
std::optional<std::string> EnemyHealthText(float health);
// Full health as its label shows it (" 1000", " 12M").
std::optional<std::string> EnemyMaxHealthText(float health);
// "Wave 12".
std::string WaveText(float wave);
// Seconds left, "59s".
std::string WaveTimerText(const Enemies& enemies);

}  // namespace zirra::idle
