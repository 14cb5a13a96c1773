#pragma once

// The buildings' income cycles. Below 10 owned a building waits for a tap to collect; from 10 it pays by itself;
// at 1e15 it is saturated and stops.

#include "idle/economy/village.h"
#include "idle/economy/wallet.h"

namespace zirra::idle {

inline constexpr float kAutomaticCount = 10;
// The seconds a saturated building shows.
inline constexpr float kSaturatedTimer = 999;

// One frame of every owned building's cycle. Returns the gold paid, which the earned-gold achievement hears of.
float MarketCheckUpdate(Village& village, float deltaSeconds, Wallet& wallet, const VillageBonuses& bonuses);

// One frame of the village: the cycles, then every row re-priced in the selected mode against the gold now, so
// that MAX counts follow the wallet. Returns the gold paid.
float UpdateVillage(Village& village, float deltaSeconds, Wallet& wallet, const VillageBonuses& bonuses);

// Collects building `b`'s waiting cycle by hand; the equipment's increase does not apply. Returns the gold paid.
float ManualCollectCoin(Village& village, int b, Wallet& wallet, const VillageBonuses& bonuses);

}  // namespace zirra::idle
