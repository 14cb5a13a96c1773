/*
 * Derives what the village shows from its incomes and levels: the total income, stages, pictures,
 * lit paths and next incomes. The stage pass repeats until no building climbs, so a jump of many
 * levels settles within one call.
 */
#include "idle/economy/village_stages.h"

#include <algorithm>

#include "idle/economy/large_value.h"

namespace zirra::idle {

void CheckTotalValue(Village& village) {
    float total = 0;
    for (int b = 0; b < kBuildingCount; ++b) {
        if (!village.Owned(b)) continue;
        total = Capped(total + village.MarketIncomeValueCollection[b]);
    }
    village.TotalIncomeValue = total;
}

namespace {

// One pass over the buildings; false when a building climbed a stage and the pass must start again.
bool StagePass(Village& village) {
    for (int p = 0; p < kBuildingCount; ++p) {
        const std::vector<int>& levels = village.UpgradeNextLevel[p];
        int& stage = village.UpgradeCurrentLevel[p];
        int level = village.VillageUpgradeLevel[p];
        int last = std::max(int(levels.size()) - 1, 0);
        // Each entry is the last level of its stage: with 10, 25 and 50, level 10 is still stage
        // 0, while level 26 climbs twice and settles at stage 2.
        bool within = !levels.empty() && stage < int(levels.size()) && level <= levels[stage];
        if (within) {
            village.mapSprite[p] = stage;
            village.shopIcon[p] = stage < kShopIconStages ? stage + kShopIconOffset : stage;
        } else {
            if (stage < last) {
                ++stage;
                return false;
            }
            // Reached above the last milestone or with an empty list; the shop then uses the map
            // picture's number without the offset.
            village.mapSprite[p] = stage;
            village.shopIcon[p] = stage;
        }
        if (!levels.empty()) village.MarketNextMileStoneStatus[p] = float(levels[std::min(stage, last)]);
        village.MarketSpriteStatus[p] = stage;
    }
    return true;
}

}  // namespace

void CheckVillageStructure(Village& village) {
    // This ends because each false return has raised one stage, and no stage climbs past its last.
    while (!StagePass(village)) {
    }
    for (int b = 0; b < kBuildingCount; ++b)
        if (village.Owned(b) && kBuildingPath[b] != kNoPath) village.pathShown[kBuildingPath[b]] = true;
    for (int b = 0; b < kBuildingCount; ++b)
        village.MarketNextIncomeStatus[b] = Capped(village.MarketIncomeValueCollection[b] * kNextIncomeGrowth);
}

void ManualMarketValueCheckUpdate(Village& village) {
    CheckTotalValue(village);
    CheckVillageStructure(village);
}

}  // namespace zirra::idle
