#pragma once

// The boost shop: four boosts sold for gems, with the switches and timers that the village and the battle read
// while a boost runs. Purchases charge without checking the gems again: the buy buttons are the guard, and the
// calendar and the inbox add the price first.

#include <array>
#include <string>

namespace zirra::idle {

struct Battle;

enum class Boost { DoubleGold, DoubleVillage, OfflineEarnings, TimeTravel };
inline constexpr int kBoostCount = 4;

// The boost file's five values.
struct Boosts {
    bool ActivateDoubleGoldIncomeCondition = false;
    float DoubleGoldIncomeCountDownTimerValue = 0;  // seconds left
    bool ActivateDoubleVillageIncomeCondition = false;
    float DoubleVillageIncomeCountdownTimerValue = 0;
    bool ActivateOfflineEarningsCondition = false;
};

struct BoostShop {
    // Gem prices, in boost order; the calendar and the inbox pay these back.
    std::array<float, kBoostCount> BoostCostValueCollection{100, 100, 300, 500};
    std::array<bool, kBoostCount> interactable{true, true, true, true};
    float DoubleGoldIncomeTimerCountdownReference = 600;  // seconds one purchase adds
    float DoubleVillageIncomeCountdownReference = 600;
    float OfflineEarningsCountdownReference = 4 * 3600;  // offline budget, in seconds away
    // The last time travel's battle share.
    float EnemyTotalHealthTimeTravel = 0, EnemyTotalGoldCoinTimeTravel = 0, PlayerFieldCountTimeTravel = 0,
          EnemyTotalGoldIncomeTimeTravel = 0;
    float timeTravelVillageGold = 0;    // the village's hour of the last time travel
    int DescriptionCountReference = 0;  // the boost the pop-up shows
    bool popupShown = false;            // the shop's pop-up, opened by every purchase
};

// Button states by the gems. The offline-earnings button is only ever disabled here.
void BoostFirstCheck(BoostShop& shop, float gems);
// Buys boost `boost` at its price; gold from a time travel goes to the wallet.
void PurchaseBoost(BoostShop& shop, Boosts& boosts, Battle& battle, Boost boost);
// The daily bundle's grant: the boost's effect without price or pop-up.
void GrantBoost(BoostShop& shop, Boosts& boosts, Battle& battle, Boost boost);
// Runs both timers down; true on the frame one of them ends.
bool BoostCountdown(Boosts& boosts, float seconds);
// "05:07".
std::string CountdownText(float secondsLeft);
// The pop-up's line for `name`: a time travel adds " Coins: " and the gold it paid, unless that passes 1e15.
// `coins` is the word in the player's language.
std::string BoostPopupLine(const BoostShop& shop, Boost boost, const std::string& name,
                           const std::string& coins = "Coins");
// The pop-up's collect: it closes and the buttons are checked again.
void PurchaseBoostCollectButton(BoostShop& shop, float gems);
// The battle share of a time travel, paid into the wallet.
float TimeTravelBattleGold(BoostShop& shop, Battle& battle);

}  // namespace zirra::idle
