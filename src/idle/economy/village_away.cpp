/*
 * Pays the village for time not played and resets it on prestige. Offline gold takes two steps:
 * OfflineEarningFirstCheck turns the time away into a waiting total, and OfflineCollectButton
 * moves that total to the wallet. Time travel pays the wallet at once. Each change of the gold is
 * followed by RefreshWallet.
 */
#include "idle/economy/village_away.h"

#include <algorithm>

#include "idle/economy/large_value.h"
#include "idle/economy/village_prices.h"
#include "idle/economy/village_stages.h"

namespace zirra::idle {

bool OfflineEarningFirstCheck(Village& village, bool& offlineBoostOn) {
    if (!offlineBoostOn) {
        village.OfflineTimeValue = 0;
    } else {
        float away = village.OfflineTimeValue;
        float before = village.TotalOfflineEarningHoursValue;
        float& budget = village.TotalOfflineEarningHoursValue;
        // budget refers to the saved field itself, so before keeps the old value for the payouts
        // below. With 3600 s of budget and 5000 s away it becomes -1400.
        budget = before - away;
        for (int b = 0; b < kBuildingCount; ++b) {
            float income = village.MarketIncomeValueCollection[b];
            float cycle = village.MarketTimerCDValueCollection[b];
            bool owned = village.Owned(b);
            // Each pass pays only its own absence; an earlier pass's amounts were added when they were earned.
            village.OfflineCountValue[b] = 0;
            village.OfflineCoinEarningsValue[b] = 0;
            if (budget <= 0) {
                // The budget ran out, so only the time it covered is paid: with 3600 s left, a 10
                // s cycle and an income of 5, 360 cycles pay 1800. Cycle counts may be fractional.
                if (before >= cycle && owned) {
                    village.OfflineCountValue[b] = before / cycle;
                    village.OfflineCoinEarningsValue[b] = Capped(before / cycle * income);
                } else {
                    budget = 0;
                    offlineBoostOn = false;
                }
            }
            if (budget >= 1 && away >= cycle && owned) {
                village.OfflineCountValue[b] = away / cycle;
                village.OfflineCoinEarningsValue[b] = Capped(away / cycle * income);
            }
            village.OfflineTotalCoinEarningsValue =
                std::min(village.OfflineTotalCoinEarningsValue + village.OfflineCoinEarningsValue[b], kOfflineTotalCap);
        }
        // Cleared so that the next call does not pay the same absence again.
        village.OfflineTimeValue = 0;
    }
    // Gold left waiting by an earlier pass counts too, even with the boost off.
    return village.OfflineTotalCoinEarningsValue >= 1;
}

std::string OfflineTotalText(Village& village) {
    // The cap goes into the stored total, so the amount shown is also the amount collected.
    village.OfflineTotalCoinEarningsValue = Capped(village.OfflineTotalCoinEarningsValue);
    return FormatLargeValue(village.OfflineTotalCoinEarningsValue).value_or("");
}

float OfflineCollectButton(Village& village, Wallet& wallet) {
    float paid = village.OfflineTotalCoinEarningsValue;
    wallet.GoldWalletValue += paid;
    village.OfflineTotalCoinEarningsValue = 0;
    RefreshWallet(wallet);
    return paid;
}

void DisableOfflineEarnings(Village& village, bool& offlineBoostOn) {
    if (village.TotalOfflineEarningHoursValue > 0) return;
    village.TotalOfflineEarningHoursValue = 0;
    offlineBoostOn = false;
}

float TimeTravelActivate(Village& village, Wallet& wallet) {
    for (int b = 0; b < kBuildingCount; ++b) {
        if (!village.Owned(b)) continue;
        village.TimeTravelEarningsCountValueCollection[b] =
            kTimeTravelSeconds / village.MarketTimerCDValueCollection[b];
        village.TimeTravelEarningsCoinValueCollection[b] =
            village.TimeTravelEarningsCountValueCollection[b] * village.MarketIncomeValueCollection[b];
    }
    // The sum takes in unowned buildings too, whose entries are still the 0 from NewVillage. It is
    // kept apart from the shown total, which grows with each use; paying that one would pay
    // earlier uses again.
    float hour = 0;
    for (int b = 0; b < kBuildingCount; ++b) hour = Capped(hour + village.TimeTravelEarningsCoinValueCollection[b]);
    float& shown = village.TotalTimeTravelEarningsCoinValue;
    shown = Capped(shown + hour);
    wallet.GoldWalletValue += hour;
    RefreshWallet(wallet);
    return hour;
}

void ResetPrestigeActivate(Village& village, Wallet& wallet, const VillageBonuses& bonuses) {
    for (int b = 0; b < kBuildingCount; ++b) {
        village.MarketIncomeValueCollection[b] = village.MarketIncomeValueCollectionReset[b];
        float& count = village.MarketPurchaseCountValueCollection[b];
        // A building owned 12 times is kept once; one never bought stays at 0.
        if (count >= 1) count = 1;
        village.MarketPurchaseCostCountValueCollection[b] = village.MarketPurchaseCostCountValueCollectionReset[b];
        village.VillageUpgradeLevel[b] = 1;
    }
    village.UpgradeCurrentLevel.fill(0);
    // Gold is reset before PurchaseCollection, which is handed the wallet's gold.
    ResetPrestigeGold(wallet);
    RefreshWallet(wallet);
    PurchaseCollection(village, kBuyOne, wallet.GoldWalletValue, bonuses);
    // Undiscounted until the next frame prices the row again.
    for (int b = 0; b < kBuildingCount; ++b)
        village.MarketPurchaseCostCountValueCollectionTemp[b] =
            Capped(village.MarketPurchaseCostCountValueCollection[b]);
    ManualMarketValueCheckUpdate(village);
}

}  // namespace zirra::idle
