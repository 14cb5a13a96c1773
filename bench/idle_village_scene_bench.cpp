// The idle scene's village at its busiest: all 29 buildings owned and paying by themselves, MAX selected and the
// wallet at the 1e15 cap. One iteration is one frame: the update, the layout and the batching of the draw list.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "engine/world.h"
#include "idle/economy/large_value.h"
#include "idle/economy/village_prices.h"
#include "platform/draw_list.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_state.h"
#include "scenes/session.h"

namespace zirra {
namespace {

void IdleVillageFrameAtTheCap(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path data = fs::temp_directory_path() / ("zirra-bench-idle-" + std::to_string(::getpid()));
    fs::remove_all(data);
    ManualClock clock(std::chrono::system_clock::now());
    SessionSetup setup;
    setup.clock = &clock;
    setup.dataDir = data;
    setup.contentDir = FindContent();
    {
        Session session(std::move(setup));
        session.Boot(kIdleScene);
        session.Frame(1.0 / 60);
        IdleState* idle = session.world().FindObjectOfType<IdleState>();
        for (int b = 0; b < idle::kBuildingCount; ++b) {
            idle->village.MarketPurchaseCountValueCollection[b] = 10;
            idle->village.VillageUpgradeLevel[b] = 10;
        }
        idle::PurchaseCollection(idle->village, idle::kBuyMax, idle::kAmountCap, idle->Bonuses());
        DrawList list;
        for (int i = 0; i < 10; ++i) {
            idle->wallet.GoldWalletValue = idle::kAmountCap;
            session.Frame(1.0 / 60);
            session.Draw(list);
        }
        for (auto _ : state) {
            idle->wallet.GoldWalletValue = idle::kAmountCap;
            clock.Advance(std::chrono::duration<double>(1.0 / 60));
            session.Frame(1.0 / 60);
            session.Draw(list);
            benchmark::DoNotOptimize(list.batches.size());
        }
    }
    fs::remove_all(data);
}
BENCHMARK(IdleVillageFrameAtTheCap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zirra
