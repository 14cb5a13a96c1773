#pragma once

// What a building costs in each buy mode, and buying it. Every price passes the discount twice, once in the bulk
// price and once more in the price shown, tested and charged; the three always agree.

#include "idle/economy/village.h"
#include "idle/economy/wallet.h"

namespace zirra::idle {

// Each level costs this much more than the one before, and pays this much more.
inline constexpr float kLevelGrowth = 1.03f;
inline constexpr int kLevelCap = 2'000'000'000;

// x × (1 − deflation) − reduction.
float Discounted(float price, const VillageBonuses& bonuses);

// Selects buy mode `mode` and prices every building in it against `gold`. MAX counts the purchases the gold pays
// at the once-discounted price, growing 3 % each, and stops at a price of 0 or less.
void PurchaseCollection(Village& village, int mode, float gold, const VillageBonuses& bonuses);

// The price shown, tested and charged: the bulk price discounted again, capped at 1e15.
float ShownPrice(const Village& village, int b, const VillageBonuses& bonuses);

// The buy button: the gold covers the shown price, MAX has at least one purchase, and the building is not
// saturated.
bool CanPurchase(const Village& village, int b, float gold, const VillageBonuses& bonuses);

// Buys for building `b` in the selected mode: charges the shown price (1 when it is 0 or less), grows price and
// income by 3 % a level, re-prices every row and refreshes totals and stages. Returns the levels bought, for the
// building-upgrades achievement. A MAX press with nothing affordable charges nothing and returns 0.
int PurchaseButton(Village& village, int b, Wallet& wallet, const VillageBonuses& bonuses);

}  // namespace zirra::idle
