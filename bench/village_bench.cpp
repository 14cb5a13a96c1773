// The village's rules for one frame with every building owned, MAX selected and the wallet at the 1e15 cap: the
// re-pricing that counts each row's affordable purchases, the income cycles, the buy buttons and the row texts.

#include <benchmark/benchmark.h>

#include "idle/economy/village.h"
#include "idle/economy/village_income.h"
#include "idle/economy/village_prices.h"
#include "idle/economy/village_texts.h"

namespace zirra::idle {
namespace {

void VillageFrameAtTheCap(benchmark::State& state) {
    std::vector<BuildingInfo> buildings;
    for (int b = 0; b < kBuildingCount; ++b)
        buildings.push_back({"b", "", "🏠", 100 * float(b + 1), 10, 2 + float(b), {10, 25, 50, 100, 250}});
    Village village = NewVillage(buildings);
    for (int b = 0; b < kBuildingCount; ++b) {
        village.MarketPurchaseCountValueCollection[b] = 10;
        village.VillageUpgradeLevel[b] = 10;
    }
    Wallet wallet;
    VillageBonuses bonuses;
    size_t characters = 0;
    for (auto _ : state) {
        wallet.GoldWalletValue = 1e15f;
        MarketCheckUpdate(village, 1.f / 60, wallet, bonuses);
        PurchaseCollection(village, kBuyMax, wallet.GoldWalletValue, bonuses);
        for (int b = 0; b < kBuildingCount; ++b) {
            characters += CanPurchase(village, b, wallet.GoldWalletValue, bonuses);
            characters += PriceText(village, b, bonuses).size() + PriceCaption(village, b).size();
            characters += IncomeText(village, b, false).size() + CycleTimer(village, b).text.size();
        }
    }
    benchmark::DoNotOptimize(characters);
}
BENCHMARK(VillageFrameAtTheCap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zirra::idle
