#pragma once

// The main hero's rules: its damage per second (shown, never dealt), its levels bought in the roster's buy mode,
// and its prestige reset.

#include <string>

#include "idle/battle/battle.h"

namespace zirra::idle {

// The animator never plays the hero faster than this.
inline constexpr float kAnimatorSpeedCap = 1.5f;

float MainHeroTotalDps(const Battle& battle);

// Prices the purchase of the buy mode in force against the gold held.
void PriceMainHero(Battle& battle);
// The level-up button: the gold covers the priced purchase and it buys at least one level.
bool CanUpgradeMainHero(const Battle& battle);
// Buys the priced levels, charging exactly the shown price. Returns the levels bought.
int BaseDPSUpgradeButton(Battle& battle);

// The total into the wallet, the animator speed.
void ManualUpdateDPS(Battle& battle);
// After a load or a prestige: the total, the single-level price, then the buy mode's price.
void MainHeroFirstCheck(Battle& battle);
// The village's prestige: the main hero and every slotted hero back to their reset levels, buy mode one level.
void HeroResetPrestigeActivate(Battle& battle);

// "Count: 8\n1.15K" in MAX mode, "UPGRADE\n1.15K" otherwise; empty above the cap.
std::string MainHeroUpgradeLabel(const MainHero& hero, bool maxMode);
// "DPS:750", " X2" after it under double gold; empty above the cap.
std::string MainHeroDpsLabel(const Battle& battle);

// Sum of initialCost × 1.03^k for k = 0 .. levels − 1, in single precision.
float CalculateIncrementalCost(float initialCost, int levels);
// Consecutive levels the funds pay.
int CalculateMaxLevels(float costPerLevel, float availableFunds);

}  // namespace zirra::idle
