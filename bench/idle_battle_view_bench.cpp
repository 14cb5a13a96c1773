// The idle game's battle view, drawn: four heroes at full speed throwing, every skill playing, MAX chosen and the
// gold at the cap. One iteration is one frame of the whole scene (update, layout and the batching of the draw
// list). The second figure plays an hour of battle and reports whether the nodes and tasks stayed as many.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench_session.h"
#include "engine/world.h"
#include "figures.h"
#include "idle/battle/heroes.h"
#include "platform/log.h"
#include "scenes/idle/idle_battle.h"

namespace zirra {
namespace {

struct BattleScreen : bench::BenchSession {
    IdleBattle* state = nullptr;

    BattleScreen() : BenchSession("zirra-bench-battle", WallTime{}) {
        session->Boot("idle");
        Frame();
        state = session->world().FindObjectOfType<IdleBattle>();
        if (!state) return;
        for (const char* view : {"idle/village", "idle/team", "idle/shop"})
            if (Node* node = session->world().activeScene().Find(view)) node->SetActive(false);
        idle::Battle& b = state->battle;
        for (int h : {8, 22, 28, 36}) {
            idle::GrantHeroCards(b, h, 1);
            idle::EquipSubHero(b, h);
        }
        for (int p = 10; p <= 13; ++p) b.talents.TalentCollectionValue[size_t(p)] = 1;
        idle::SelectBuyMode(b, idle::kBuyMax);
        Frame();
    }
    // Every skill again as soon as it is ready, the gold at the cap.
    void Push() {
        state->battle.wallet->GoldWalletValue = 1e15f;
        for (int skill = 0; skill < idle::kSkillCount; ++skill) state->UseSkill(skill);
    }
};

void IdleBattleViewFrame(benchmark::State& run) {
    bench::ExpectBusiest("idle, battle");
    LogCapture quiet;
    BattleScreen screen;
    if (!screen.state) {
        run.SkipWithError("the idle scene has no battle");
        return;
    }
    std::vector<double> times;
    size_t drawCalls = 0;
    for (auto _ : run) {
        const double from = bench::ThreadMilliseconds();
        screen.Push();
        screen.Frame();
        times.push_back(bench::ThreadMilliseconds() - from);
        drawCalls = std::max(drawCalls, screen.list.batches.size());
    }
    run.counters["p99_ms"] = bench::ReportBusiest("idle, battle", times, drawCalls);
    run.counters["draw_calls"] = double(drawCalls);
    run.counters["nodes"] = double(screen.session->world().nodesAlive());
    run.counters["tasks"] = double(screen.session->world().routines().alive());
}
BENCHMARK(IdleBattleViewFrame)->Unit(benchmark::kMicrosecond);

void IdleBattleHour(benchmark::State& run) {
    LogCapture quiet;
    for (auto _ : run) {
        BattleScreen screen;
        if (!screen.state) {
            run.SkipWithError("the idle scene has no battle");
            return;
        }
        for (int i = 0; i < 600; ++i) screen.Frame();
        const double nodes = double(screen.session->world().nodesAlive());
        const double tasks = double(screen.session->world().routines().alive());
        for (int i = 0; i < 60 * 60 * 60; ++i) {
            if (i % 60 == 0) screen.Push();
            screen.Frame();
        }
        run.counters["nodes_grown"] = double(screen.session->world().nodesAlive()) - nodes;
        run.counters["tasks_grown"] = double(screen.session->world().routines().alive()) - tasks;
        run.counters["wave"] = screen.state->battle.enemies.WaveMinCountValue;
    }
}
BENCHMARK(IdleBattleHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace zirra
