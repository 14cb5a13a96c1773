/*
 * Prices the shop rows for the selected buy mode and carries out purchases. PurchaseCollection
 * stores the mode, each row's bulk price and, for MAX, its count; ShownPrice, CanPurchase and
 * PurchaseButton read those stored results, so it has to run again when the gold, the bonuses or a
 * base price change.
 */
#include "idle/economy/village_prices.h"

#include <algorithm>

#include "idle/economy/large_value.h"
#include "idle/economy/village_stages.h"

namespace zirra::idle {
namespace {

// d(C) × (1 + 1.03 + … + 1.03^(terms−1)): the factor summed first, its terms by repeated multiplication, all in
// single precision, and then the one product.
float BulkPrice(float discounted, int terms) {
    // Three terms give 1 + 1.03 + 1.0609 = 3.0909, so a price of 100 becomes 309.09.
    float factor = 0, term = 1;
    for (int i = 0; i < terms; ++i) {
        factor += term;
        term *= kLevelGrowth;
    }
    return discounted * factor;
}

}  // namespace

float Discounted(float price, const VillageBonuses& bonuses) {
    return price * (1 - bonuses.DeflationTotalValue) - bonuses.TotalReduceUpgradeCost;
}

void PurchaseCollection(Village& village, int mode, float gold, const VillageBonuses& bonuses) {
    village.PurchaseID = mode;
    // A mode outside the range is still stored, but the rows keep their former prices.
    if (mode < kBuyOne || mode > kBuyMax) return;
    for (int b = 0; b < kBuildingCount; ++b) {
        float base = village.MarketPurchaseCostCountValueCollection[b];
        float single = Discounted(base, bonuses);
        float& bulk = village.MarketPurchaseCostCountValueCollectionTemp[b];
        if (mode == kBuyMax) {
            // With a price of 100 and 250 gold, the loop takes 100 and 103, leaving 47, and stops
            // at 106.09: count 2, sum 203.
            float price = single, left = gold, sum = 0;
            int count = 0;
            // A price of 0 or less would never outgrow the gold.
            while (price > 0 && price <= left) {
                ++count;
                left -= price;
                sum += price;
                price *= kLevelGrowth;
            }
            village.FinalTempMaxPurchaseGroupValue[b] = count;
            // With nothing affordable the row falls back to the base price, and its count stays 0.
            if (!(sum > 0)) sum = base;
            village.TempMaxMarketPurchaseCostGroupValue[b] = Capped(sum);
            bulk = Discounted(village.TempMaxMarketPurchaseCostGroupValue[b], bonuses);
        } else {
            // Indexed by the mode itself, so the three fixed modes must be numbered 0, 1 and 2 in
            // this order.
            static constexpr int kTerms[] = {1, 10, 100};
            bulk = Capped(BulkPrice(single, kTerms[mode]));
        }
    }
    village.maxIsSelected = mode == kBuyMax;
}

float ShownPrice(const Village& village, int b, const VillageBonuses& bonuses) {
    return Capped(Discounted(village.MarketPurchaseCostCountValueCollectionTemp[b], bonuses));
}

bool CanPurchase(const Village& village, int b, float gold, const VillageBonuses& bonuses) {
    if (village.MarketPurchaseCountValueCollection[b] >= kAmountCap) return false;
    // The price alone would not do: with base 100, deflation 0.5 and 30 gold, one purchase at 50
    // is out of reach, yet the fallback row is shown at 25.
    if (village.PurchaseID == kBuyMax && village.FinalTempMaxPurchaseGroupValue[b] < 1) return false;
    return gold >= ShownPrice(village, b, bonuses);
}

// Refuses only a MAX press with a count of 0; gold and saturation are for CanPurchase to test
// beforehand.
int PurchaseButton(Village& village, int b, Wallet& wallet, const VillageBonuses& bonuses) {
    int mode = village.PurchaseID;
    int levels = 0;
    if (mode == kBuyOne) levels = 1;
    if (mode == kBuyTen) levels = 10;
    if (mode == kBuyHundred) levels = 100;
    if (mode == kBuyMax) levels = village.FinalTempMaxPurchaseGroupValue[b];
    if (mode == kBuyMax && levels < 1) return 0;

    float price = ShownPrice(village, b, bonuses);
    wallet.GoldWalletValue -= price > 0 ? price : 1;
    RefreshWallet(wallet);

    // The discount in force now is folded into the stored base price.
    float next = Discounted(village.MarketPurchaseCostCountValueCollection[b], bonuses);
    float income = village.MarketIncomeValueCollection[b];
    for (int i = 0; i < levels; ++i) {
        income *= kLevelGrowth;
        next *= kLevelGrowth;
    }
    village.MarketPurchaseCostCountValueCollection[b] = std::min(next, kAmountCap);
    village.MarketIncomeValueCollection[b] = std::min(income, kAmountCap);
    village.MarketPurchaseCountValueCollection[b] += float(levels);
    // Added in 64 bits, because a level near 2,000,000,000 plus a large count could overflow an
    // int before the cap applies.
    int64_t level = int64_t(village.VillageUpgradeLevel[b]) + levels;
    village.VillageUpgradeLevel[b] = level > kLevelCap - 1 ? kLevelCap : int(level);

    // Must follow the charge and the new base price, since it prices the rows from both.
    PurchaseCollection(village, mode, wallet.GoldWalletValue, bonuses);
    ManualMarketValueCheckUpdate(village);
    return levels;
}

}  // namespace zirra::idle
