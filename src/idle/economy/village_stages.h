#pragma once

// The village's totals and its buildings' stages: which picture each shows on the map and in the shop, the next
// milestone, the lit paths and the next incomes of the status panel.

#include "idle/economy/village.h"

namespace zirra::idle {

// The status panel's next income: 1.02 times the present one, where a purchase multiplies by 1.03.
inline constexpr float kNextIncomeGrowth = 1.02f;
// Stages 0 to 4 have a shop picture of their own, this far after their map picture.
inline constexpr int kShopIconOffset = 5;
inline constexpr int kShopIconStages = 5;

// TotalIncomeValue: the incomes of the owned buildings, capped at 1e15 once the running sum reaches it.
void CheckTotalValue(Village& village);

// Climbs each building one stage per pass while its level passes the stage's last level, then sets its pictures
// and milestone, lights the paths of owned buildings (never darkens one) and recomputes the next incomes.
void CheckVillageStructure(Village& village);

// The full refresh after a load, a purchase or a change of discount: totals, then stages.
void ManualMarketValueCheckUpdate(Village& village);

}  // namespace zirra::idle
