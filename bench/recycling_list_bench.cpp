// Scrolling a recycling list: one iteration is one frame of a drag down the list, with its update, layout and
// the batching of the draw list. A list of 10,000 items should cost no more than twice a list of 100.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_world.h"
#include "engine/draw/stock_art.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "framework/list/recyclable_list.h"

namespace zirra {
namespace {

constexpr float kRow = 120;

// A level row: a card with a badge.
struct LevelRow : RecyclableListItem<int> {
    void Initialize(const int&) override {}
    void Setup(const int& level) override {
        node().Get<Image>()->SetColor(level % 2 ? colors::White : Color::Hex(0xEFEBFB));
    }
    void Removed() override {}
};

struct ListScreen : bench::BenchWorld {
    std::unique_ptr<RecyclableListHandler<int>> handler;
    Node* content = nullptr;
    float direction = 1;

    explicit ListScreen(int items) {
        auto data = std::make_shared<std::vector<int>>();
        for (int i = 0; i < items; ++i) data->push_back(i);
        Boot([this, data](Node& root) {
            Node& view = root.AddChild("view");
            view.SetSize({1000, 1600});
            view.Add<RectMask>();
            auto& scroll = view.Add<ScrollView>();
            scroll.horizontal = false;
            content = &view.AddChild("content");
            content->SetAnchors({0, 1}, {1, 1});
            content->SetPivot({0.5f, 1});
            content->SetSizeDelta({0, 0});
            scroll.content = content;
            handler = std::make_unique<RecyclableListHandler<int>>(
                data,
                [](Node& row) {
                    row.SetSize({960, kRow});
                    row.Add<Image>(art::RoundedRect(24), Image::Type::Sliced);
                    Node& badge = row.AddChild("badge");
                    badge.SetSize({80, 80});
                    badge.Add<Image>(art::Circle()).SetColor(Color::Hex(0xFFC533));
                    row.Add<Button>();
                    row.Add<LevelRow>();
                },
                Vec2{960, kRow}, *content, scroll);
        });
        handler->Setup();
        world.Frame(1 / 60.0);
        DrawFrame(world, list);
    }

    // Thirty units a frame, turning at the ends of a stretch of fifty rows.
    void Step() {
        float y = content->anchoredPosition().y + 30 * direction;
        if (y > 50 * kRow || y < 0) direction = -direction;
        content->SetAnchoredPosition({0, y});
        Frame();
    }
};

void BM_ScrollRecyclingList(benchmark::State& state) {
    ListScreen screen(int(state.range(0)));
    for (auto _ : state) {
        screen.Step();
        benchmark::DoNotOptimize(screen.list.vertices.data());
    }
    state.counters["rows"] = double(screen.handler->listItemPool().size());
    state.counters["nodes"] = double(screen.world.nodesAlive());
}
BENCHMARK(BM_ScrollRecyclingList)->ArgName("items")->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zirra
