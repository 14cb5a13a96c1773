#pragma once

// The village outside its cycles: offline earnings for the time away while the offline boost has budget, one
// hour of income at once (time travel), and the prestige that puts every building back.

#include "idle/economy/village.h"
#include "idle/economy/wallet.h"

namespace zirra::idle {

inline constexpr float kOfflineTotalCap = 1e14f;
inline constexpr float kTimeTravelSeconds = 3600;

// Pays the time away (OfflineTimeValue) into the offline total, taking it from the budget, while the boost is on;
// the boost goes off once a pass finds the budget spent. An absence is paid once: later checks add nothing for it.
// Returns whether the offline collect button shows.
bool OfflineEarningFirstCheck(Village& village, bool& offlineBoostOn);

// The offline total's text, the total first capped at 1e15.
std::string OfflineTotalText(Village& village);

// Moves the offline total into the wallet; returns the gold paid. The wallet refresh follows.
float OfflineCollectButton(Village& village, Wallet& wallet);

// Switches the boost off once its budget is spent.
void DisableOfflineEarnings(Village& village, bool& offlineBoostOn);

// Pays one hour of every owned building's income, fractions of cycles included, no bonus applied. Returns the
// gold paid. TotalTimeTravelEarningsCoinValue adds it up for the boost shop's pop-up until the scene clears it
// 0.1 s later; a second time travel before then pays only its own hour.
float TimeTravelActivate(Village& village, Wallet& wallet);

// Every building back to its reset income and price, count 1 if owned, level 1 and stage 0; the wallet keeps its
// share of gold and the mode is x1 with undiscounted prices until the next frame. Timers, the offline budget and
// total, and the paths stay. The main hero's prestige follows.
void ResetPrestigeActivate(Village& village, Wallet& wallet, const VillageBonuses& bonuses);

}  // namespace zirra::idle
