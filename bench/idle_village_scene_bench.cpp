// The idle scene's village at its busiest: all 29 buildings owned and paying by themselves, MAX selected and the
// wallet at the 1e15 cap. One iteration is one frame: the update, the layout and the batching of the draw list.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_session.h"
#include "engine/world.h"
#include "figures.h"
#include "idle/economy/large_value.h"
#include "idle/economy/village_prices.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_state.h"

namespace zirra {
namespace {

void IdleVillageFrameAtTheCap(benchmark::State& state) {
    bench::ExpectBusiest("idle, village");
    bench::BenchSession game("zirra-bench-idle", std::chrono::system_clock::now());
    Session& session = *game.session;
    session.Boot(kIdleScene);
    game.Frame();
    IdleState* idle = session.world().FindObjectOfType<IdleState>();
    for (int b = 0; b < idle::kBuildingCount; ++b) {
        idle->village.MarketPurchaseCountValueCollection[b] = 10;
        idle->village.VillageUpgradeLevel[b] = 10;
    }
    idle::PurchaseCollection(idle->village, idle::kBuyMax, idle::kAmountCap, idle->Bonuses());
    for (int i = 0; i < 10; ++i) {
        idle->wallet.GoldWalletValue = idle::kAmountCap;
        game.Frame();
    }
    std::vector<double> times;
    size_t drawCalls = 0;
    for (auto _ : state) {
        const double from = bench::ThreadMilliseconds();
        idle->wallet.GoldWalletValue = idle::kAmountCap;
        game.Frame();
        times.push_back(bench::ThreadMilliseconds() - from);
        drawCalls = std::max(drawCalls, game.list.batches.size());
    }
    state.counters["p99_ms"] = bench::ReportBusiest("idle, village", times, drawCalls);
    state.counters["draw_calls"] = double(drawCalls);
}
BENCHMARK(IdleVillageFrameAtTheCap)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zirra
