/*
 * Runs the income cycle of each owned building on two fields: TimerControl, set while a cycle is
 * armed, and TimerCountDownTemp, the seconds left. MarketCheckUpdate arms and counts down; it pays
 * automatic buildings itself, while smaller ones raise collectShown and wait for
 * ManualCollectCoin. Both ways of paying clear TimerControl, which lets the next frame arm a new
 * cycle.
 */
#include "idle/economy/village_income.h"

#include "idle/economy/large_value.h"
#include "idle/economy/village_prices.h"

namespace zirra::idle {
namespace {

// What an automatic cycle of income `income` pays.
float AutomaticPayout(const Village& village, float income, const VillageBonuses& bonuses) {
    // The increase is a fraction: 0.5 turns an income of 100 into 150, or 300 when doubled. The
    // doubled payout leaves out the two flat bonuses.
    float increase = village.InventoryVillageIncomeIncrease;
    if (bonuses.ActivateDoubleVillageIncomeCondition) return (income * increase + income) * 2;
    return income * increase + income + bonuses.TotalAdditionalGoldValue + bonuses.GoldenSeedsTotalValue;
}

void Arm(Village& village, int b) {
    // An armed cycle is left alone, so calling this every frame does not restart the countdown.
    if (village.TimerControl[b]) return;
    village.TimerCountDownTemp[b] = village.MarketTimerCDValueCollection[b];
    village.TimerControl[b] = true;
}

}  // namespace

float MarketCheckUpdate(Village& village, float deltaSeconds, Wallet& wallet, const VillageBonuses& bonuses) {
    float paid = 0;
    for (int b = 0; b < kBuildingCount; ++b) {
        float& count = village.MarketPurchaseCountValueCollection[b];
        if (count < 1) continue;
        float& left = village.TimerCountDownTemp[b];
        if (count >= kAmountCap) {
            count = kAmountCap;
            village.MarketIncomeValueCollection[b] = kAmountCap;
            village.MarketPurchaseCostCountValueCollection[b] = kAmountCap;
            left = kSaturatedTimer;
            village.collectShown[b] = false;
        } else if (count < kAutomaticCount) {
            Arm(village, b);
            left -= deltaSeconds;
            // The time left goes on falling below zero until the player collects.
            if (left <= 0 && village.TimerControl[b]) village.collectShown[b] = true;
        } else {
            village.collectShown[b] = false;
            Arm(village, b);
            left -= deltaSeconds;
            if (left <= 0 && village.TimerControl[b]) {
                // Time past the end is dropped: with 0.1 s left and a frame of 0.5 s, the other
                // 0.4 s do not count toward the next cycle, and a building pays at most once a
                // frame.
                left = 0;
                float payout = AutomaticPayout(village, village.MarketIncomeValueCollection[b], bonuses);
                wallet.GoldWalletValue += payout;
                paid += payout;
                RefreshWallet(wallet);
                village.TimerControl[b] = false;
            }
        }
    }
    return paid;
}

float UpdateVillage(Village& village, float deltaSeconds, Wallet& wallet, const VillageBonuses& bonuses) {
    float paid = MarketCheckUpdate(village, deltaSeconds, wallet, bonuses);
    // Pricing comes after the payouts because the MAX counts depend on the gold they add.
    PurchaseCollection(village, village.PurchaseID, wallet.GoldWalletValue, bonuses);
    return paid;
}

// Looks at neither the timer nor collectShown, so the caller decides whether a cycle is ready.
float ManualCollectCoin(Village& village, int b, Wallet& wallet, const VillageBonuses& bonuses) {
    float income = village.MarketIncomeValueCollection[b];
    village.TimerCountDownTemp[b] = 0;
    float payout = bonuses.ActivateDoubleVillageIncomeCondition
                       ? Capped(2 * income)
                       : income + bonuses.TotalAdditionalGoldValue + bonuses.GoldenSeedsTotalValue;
    wallet.GoldWalletValue += payout;
    RefreshWallet(wallet);
    village.TimerControl[b] = false;
    village.collectShown[b] = false;
    return payout;
}

}  // namespace zirra::idle
