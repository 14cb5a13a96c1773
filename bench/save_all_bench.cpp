// A save-all of a scene's managers when nothing changed since the last one: it must write no file.

#include <benchmark/benchmark.h>

#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/save/memory_save_storage.h"
#include "framework/save/save_manager.h"
#include "platform/log.h"

namespace zirra {
namespace {

void SaveAllUnchanged(benchmark::State& state) {
    LogCapture quiet;
    ManualClock clock{WallTime{}};
    Random random;
    MemorySaveStorage storage;
    World world(clock, random);
    world.services().Provide<SaveStorage>(&storage);
    Node& root = world.activeScene().AddRoot("managers");
    auto& saves = root.Add<SaveManager>(SaveManager::WordGames());
    root.Add<CurrencyManager>();
    saves.Save();
    const int before = storage.writes;
    for (auto _ : state) saves.Save();
    state.counters["files_written"] = double(storage.writes - before);
}
BENCHMARK(SaveAllUnchanged);

}  // namespace
}  // namespace zirra
