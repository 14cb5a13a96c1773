/*
 * Builds the table that ties save keys to Village members on the first call and returns the same
 * one from then on.
 */
#include "idle/economy/village_save.h"

namespace zirra::idle {

const SaveTable<Village>& VillageFields() {
    // The composed keys are static and built before the table, so they last as long as it does
    // even if a field only refers to its key.
    static const std::array<std::string, kBuildingCount> stageKeys = [] {
        std::array<std::string, kBuildingCount> keys;
        for (int b = 0; b < kBuildingCount; ++b)
            keys[b] = "_JSONVillage" + std::string(kBuildingStems[b]) + "UpgradeCurrentLevel";
        return keys;
    }();
    static const SaveTable<Village> table = [] {
        using V = Village;
        SaveTable<V> fields{
            Field("_JSONMarketIncomeValueCollection", &V::MarketIncomeValueCollection),
            Field("_JSONMarketTimerCDValueCollection", &V::MarketTimerCDValueCollection),
            Field("_JSONMarketPurchaseCountValueCollection", &V::MarketPurchaseCountValueCollection),
            Field("_JSONMarketPurchaseCostCountValueCollection", &V::MarketPurchaseCostCountValueCollection),
            Field("_JSONVillageUpgradeLevel", &V::VillageUpgradeLevel),
            Field("_JSONTotalOfflineEarningHoursValue", &V::TotalOfflineEarningHoursValue),
            Field("_JSONOfflineTotalCoinEarningsValue", &V::OfflineTotalCoinEarningsValue),
        };
        for (int b = 0; b < kBuildingCount; ++b) {
            SaveField<V> stage = Element(stageKeys[b], &V::UpgradeCurrentLevel, b);
            // Asks the village passed in for its number of stages when called, not when the table
            // is built; a building without a stage list has 0. The index is captured by value
            // because the loop variable is gone by then.
            stage.idCount = [b](const V& v) {
                return b < int(v.UpgradeNextLevel.size()) ? int(v.UpgradeNextLevel[b].size()) : 0;
            };
            fields.push_back(std::move(stage));
        }
        return fields;
    }();
    return table;
}

}  // namespace zirra::idle
