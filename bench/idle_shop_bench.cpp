// The idle scene's shop at its busiest for the files: a legendary hero owned (its one-shot achievement is watched
// every frame) and all 29 buildings paying by themselves (the earned-gold achievement moves with every payment).
// One iteration is one frame. The achievement file and the preference store are each written at most once a
// frame, and never with the bytes they already hold.

#include <benchmark/benchmark.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/data/preferences.h"
#include "engine/world.h"
#include "figures.h"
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

// A durable write renames a new file over the old one; the folder's watch sees each rename, so two writes
// within one frame count as two.
struct WatchedFile {
    fs::path path;
    int watch = -1;
    std::string bytes;
    long writes = 0, unchanged = 0, mostInAFrame = 0;

    ~WatchedFile() {
        if (watch >= 0) ::close(watch);
    }
    bool Start() {
        watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watch < 0 || ::inotify_add_watch(watch, path.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0)
            return false;
        bytes = Bytes(path);
        return true;
    }
    // After each frame: the writes it made, and whether the last of them changed the bytes.
    void Check() {
        long now = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t got; (got = ::read(watch, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if (event->len && path.filename() == event->name) ++now;
                at += sizeof(inotify_event) + event->len;
            }
        }
        if (now == 0) return;
        writes += now;
        mostInAFrame = std::max(mostInAFrame, now);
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
        if (!achievements.Start() || !preferences.Start()) return state.SkipWithError("cannot watch the files");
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
        bench::Report("idle shop: achievement file writes in one frame, most", double(achievements.mostInAFrame), 1,
                      "writes");
        bench::Report("idle shop: preference store writes in one frame, most", double(preferences.mostInAFrame), 1,
                      "writes");
        bench::Report("idle shop: file writes that changed nothing",
                      double(achievements.unchanged + preferences.unchanged), 0, "writes");
    }
    fs::remove_all(data);
}
BENCHMARK(IdleShopFilesWithALegendaryHeroAndAllBuildingsPaying)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zirra
