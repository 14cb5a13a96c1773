// The idle scene's shop at its busiest for the files: a legendary hero owned (its one-shot achievement is watched
// every frame) and all 29 buildings paying by themselves (the earned-gold achievement moves with every payment).
// One iteration is one frame. The counters tell how often the achievement file and the preference store were
// written in a frame, and how many of those writes left the bytes as they were (none should).

#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/data/preferences.h"
#include "engine/world.h"
#include "idle/economy/village_prices.h"
#include "platform/draw_list.h"
#include "scenes/idle/idle_battle.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_shop.h"
#include "scenes/idle/idle_state.h"
#include "scenes/session.h"

namespace zirra {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A durable write renames a new file over the old one, so each write gives the file a new inode.
struct WatchedFile {
    fs::path path;
    ino_t inode = 0;
    std::string bytes;
    long writes = 0, unchanged = 0;

    void Start() {
        inode = Inode();
        bytes = Bytes(path);
    }
    ino_t Inode() const {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    void Check() {
        const ino_t now = Inode();
        if (now == inode) return;
        inode = now;
        ++writes;
        std::string latest = Bytes(path);
        if (latest == bytes) ++unchanged;
        bytes = std::move(latest);
    }
};

fs::path FindAchievementFile(const fs::path& data) {
    for (const auto& entry : fs::recursive_directory_iterator(data))
        if (entry.is_regular_file() &&
            Bytes(entry.path()).find("_JSONAchievementCompleteCollection") != std::string::npos)
            return entry.path();
    return {};
}

void IdleShopFilesWithALegendaryHeroAndAllBuildingsPaying(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / ("zirra-bench-idle-shop-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);
    ManualClock clock(WallTime(std::chrono::sys_days(std::chrono::year{2027} / 3 / 17)));
    SessionSetup setup;
    setup.clock = &clock;
    setup.dataDir = data;
    setup.contentDir = FindContent();
    {
        Session session(std::move(setup));
        session.Boot(kIdleScene);
        auto frame = [&] {
            clock.Advance(std::chrono::duration<double>(1.0 / 60));
            session.Frame(1.0 / 60);
        };
        for (int i = 0; i < 30; ++i) frame();
        World& world = session.world();
        IdleState* idle = world.FindObjectOfType<IdleState>();
        IdleShop* shop = world.FindObjectOfType<IdleShop>();
        if (!idle || !shop || !shop->fight()) return state.SkipWithError("the idle scene did not start");
        shop->SkipTutorial();
        shop->fight()->heroes.SubHeroActive[8] = true;  // a legendary hero
        for (int b = 0; b < idle::kBuildingCount; ++b) {
            idle->village.MarketPurchaseCountValueCollection[b] = 10;
            idle->village.VillageUpgradeLevel[b] = 10;
        }
        idle::PurchaseCollection(idle->village, idle::kBuyMax, 1e12f, idle->Bonuses());
        // The one-shot slot opens once; from then on the watch holds without a change.
        for (int i = 0; i < 120; ++i) frame();

        WatchedFile achievements{FindAchievementFile(data)};
        WatchedFile preferences{world.services().Get<Preferences>()->file()};
        if (achievements.path.empty()) return state.SkipWithError("no achievement file");
        achievements.Start();
        preferences.Start();
        DrawList list;
        long frames = 0;
        for (auto _ : state) {
            frame();
            session.Draw(list);
            achievements.Check();
            preferences.Check();
            ++frames;
            benchmark::DoNotOptimize(list.batches.size());
        }
        const double n = double(std::max(1L, frames));
        state.counters["achievement_writes_per_frame"] = double(achievements.writes) / n;
        state.counters["preference_writes_per_frame"] = double(preferences.writes) / n;
        state.counters["unchanged_writes"] = double(achievements.unchanged + preferences.unchanged);
    }
    fs::remove_all(data);
}
BENCHMARK(IdleShopFilesWithALegendaryHeroAndAllBuildingsPaying)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zirra
