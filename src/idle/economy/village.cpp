/*
 * Builds the starting village. Each parallel list gets exactly kBuildingCount entries, because
 * code such as Owned indexes them by building number without a check. Prices, incomes and cycles
 * come from the content table, working state gets fixed starting values, and the refresh runs
 * last, over complete lists.
 */
#include "idle/economy/village.h"

#include "idle/economy/village_prices.h"
#include "idle/economy/village_stages.h"

namespace zirra::idle {

Village NewVillage(const std::vector<BuildingInfo>& buildings) {
    Village v;
    for (int b = 0; b < kBuildingCount; ++b) {
        // A building missing from the content table gets the defaults: price 0, income 0, no
        // stages and a cycle of 1, which keeps later divisions by the cycle defined. Entries
        // beyond the 29th are ignored.
        BuildingInfo info = b < int(buildings.size()) ? buildings[b] : BuildingInfo{};
        v.MarketIncomeValueCollection.push_back(info.income);
        v.MarketTimerCDValueCollection.push_back(info.cycle);
        v.MarketPurchaseCountValueCollection.push_back(0);
        v.MarketPurchaseCostCountValueCollection.push_back(info.price);
        v.VillageUpgradeLevel.push_back(0);
        v.UpgradeNextLevel.push_back(info.stageLevels);
        // These copies are what ResetPrestigeActivate puts income and price back to.
        v.MarketIncomeValueCollectionReset.push_back(info.income);
        v.MarketPurchaseCostCountValueCollectionReset.push_back(info.price);
    }
    auto sized = [](auto& list, auto value) { list.assign(kBuildingCount, value); };
    sized(v.MarketPurchaseCostCountValueCollectionTemp, 0.f);
    sized(v.FinalTempMaxPurchaseGroupValue, 0);
    sized(v.TempMaxMarketPurchaseCostGroupValue, 0.f);
    sized(v.TimerControl, false);
    sized(v.TimerCountDownTemp, 0.f);
    sized(v.collectShown, false);
    sized(v.MarketNextMileStoneStatus, 0.f);
    sized(v.MarketNextIncomeStatus, 0.f);
    sized(v.MarketSpriteStatus, 0);
    sized(v.mapSprite, 0);
    sized(v.shopIcon, kShopIconOffset);
    sized(v.OfflineCountValue, 0.f);
    sized(v.OfflineCoinEarningsValue, 0.f);
    sized(v.TimeTravelEarningsCountValueCollection, 0.f);
    sized(v.TimeTravelEarningsCoinValueCollection, 0.f);
    // Until the first frame prices the selected mode, every row shows its single price.
    for (int b = 0; b < kBuildingCount; ++b)
        v.MarketPurchaseCostCountValueCollectionTemp[b] = Discounted(v.MarketPurchaseCostCountValueCollection[b], {});
    ManualMarketValueCheckUpdate(v);
    return v;
}

}  // namespace zirra::idle
