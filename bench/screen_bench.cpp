// A busy screen: 2,000 drawn nodes in 100 cards, 200 of them moving every frame, with or without as many again in
// a hidden page (which should cost nothing). One iteration is one frame: update, layout and the batching of the
// draw list.

#include <benchmark/benchmark.h>

#include <cmath>

#include "bench_world.h"
#include "engine/draw/stock_art.h"
#include "engine/ui/image.h"

namespace zirra {
namespace {

// Bobs its node up and down, as a tween would.
struct Bob : Component {
    float phase;
    Vec2 home;
    explicit Bob(float phase) : phase(phase) {}
    void Start() override { home = node().anchoredPosition(); }
    void Update() override {
        phase += 0.1f;
        node().SetAnchoredPosition(home + Vec2{0, 8 * std::sin(phase)});
    }
};

// 20 nodes: a shadow, the card, a header, an icon, a bar with its fill and 14 dots; two of them bob.
void AddCard(Node& parent, int index, Vec2 at, bool moving) {
    Node& card = parent.AddChild("card" + std::to_string(index));
    card.SetSize({240, 300});
    card.SetAnchoredPosition(at);
    card.Add<Image>(art::RoundedRect(32), Image::Type::Sliced);
    Node& shadow = card.AddChild("shadow");
    shadow.Stretch({-12, -16}, {-12, -4});
    shadow.Add<Image>(art::SoftShadow(32, 12), Image::Type::Sliced).SetColor(Color::Hex(0x2B2250, 0.25f));
    shadow.SetAsFirstSibling();
    Node& header = card.AddChild("header");
    header.SetSize({220, 140});
    header.SetAnchoredPosition({0, 70});
    header.Add<Image>(art::RoundedRect(24), Image::Type::Sliced).SetColor(Color::Hex(0xF0559B));
    Node& icon = header.AddChild("icon");
    icon.SetSize({100, 100});
    icon.Add<Image>(art::Circle()).SetColor(Color::Hex(0xFFC533));
    if (moving) icon.Add<Bob>(float(index));
    Node& bar = card.AddChild("bar");
    bar.SetSize({200, 28});
    bar.SetAnchoredPosition({0, -110});
    bar.Add<Image>(art::Capsule(28), Image::Type::Sliced).SetColor(Color::Hex(0xEFEBFB));
    Node& fill = bar.AddChild("fill");
    fill.Stretch();
    auto& filled = fill.Add<Image>(Sprite{}, Image::Type::Filled);
    filled.SetColor(Color::Hex(0x3FBF5A));
    filled.SetFillAmount(0.35f);
    for (int d = 0; d < 14; ++d) {
        Node& dot = card.AddChild("dot" + std::to_string(d));
        dot.SetSize({12, 12});
        dot.SetAnchoredPosition({-91 + 14 * d, -60});
        dot.Add<Image>(art::Circle()).SetColor(Color::Hex(0x6B3FE0));
        if (moving && d == 0) dot.Add<Bob>(float(d));
    }
}

struct Screen : bench::BenchWorld {
    explicit Screen(bool withHiddenPage) {
        Boot([withHiddenPage](Node& root) {
            for (int page = 0; page < (withHiddenPage ? 2 : 1); ++page) {
                Node& pageNode = root.AddChild(page == 0 ? "shown" : "hidden");
                pageNode.Stretch();
                for (int i = 0; i < 100; ++i) {
                    // Ten cards a row in a grid that overflows the screen, as a long list does.
                    const Vec2 at{-405 + 90.f * (i % 10), 800 - 170.f * (i / 10)};
                    AddCard(pageNode, i, at, page == 0);
                }
                pageNode.SetActive(page == 0);
            }
        });
        // The first frame makes the art and the meshes.
        world.Frame(1 / 60.0);
        DrawFrame(world, list);
    }
};

void BM_BusyScreenFrame(benchmark::State& state) {
    Screen screen(state.range(0) != 0);
    for (auto _ : state) {
        screen.Frame();
        benchmark::DoNotOptimize(screen.list.vertices.data());
    }
    state.counters["nodes"] = double(screen.world.nodesAlive());
    state.counters["draw_calls"] = double(screen.list.batches.size());
    state.counters["vertices"] = double(screen.list.vertices.size());
    state.counters["rasters"] = double(screen.art.rasterCount());
}
BENCHMARK(BM_BusyScreenFrame)->ArgName("hidden_page")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zirra
