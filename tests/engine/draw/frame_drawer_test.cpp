#include "engine/draw/frame_drawer.h"

#include "engine/draw/canvas_system.h"
#include "engine/draw/draw_fixture.h"

namespace zirra::testing {
namespace {

using FrameDrawer = DrawFixture;

struct Batch {
    int texture;
    uint32_t quads;
};

// The batches in order, each taking up where the one before it ends, and together every index of the list.
void ExpectBatches(const DrawList& list, const std::vector<Batch>& expected) {
    ASSERT_EQ(list.batches.size(), expected.size());
    uint32_t next = 0;
    for (size_t b = 0; b < expected.size(); ++b) {
        EXPECT_EQ(list.batches[b].texture, expected[b].texture) << "batch " << b;
        EXPECT_EQ(list.batches[b].indexCount, expected[b].quads * 6) << "batch " << b;
        EXPECT_EQ(list.batches[b].firstIndex, next) << "batch " << b;
        next += list.batches[b].indexCount;
    }
    EXPECT_EQ(next, list.indices.size());
    for (int index : list.indices) EXPECT_LT(size_t(index), list.vertices.size());
}

TEST_F(FrameDrawer, PlacesCanvasUnitsInWindowPixelsWithYDownwards) {
    Node& canvas = AddCanvas("ui");
    // 200 x 100 units, its centre 400 units right of and 600 above the canvas centre.
    AddBox(canvas, "box", {400, 600}, {200, 100}).Add<Quad>();
    Draw();
    EXPECT_EQ(list.width, 540);
    EXPECT_EQ(list.height, 960);
    ASSERT_EQ(list.batches.size(), 1u);
    // Half a pixel per unit: centre at (270 + 200, 480 - 300), 100 x 50 pixels.
    EXPECT_EQ(Span(0), (PixelRect{420, 155, 100, 50}));
}

TEST_F(FrameDrawer, MergesNeighboursOfOneTextureAndSplitsAtAChange) {
    Node& canvas = AddCanvas("ui");
    const int pages[] = {1, 1, 2, 1, 1};
    for (int i = 0; i < 5; ++i) AddBox(canvas, "q" + std::to_string(i), {i * 10.f, 0}, {50, 50}).Add<Quad>(pages[i]);
    Draw();
    ExpectBatches(list, {{1, 2}, {2, 1}, {1, 2}});
}

TEST_F(FrameDrawer, JoinsAnEarlierBatchOfItsTextureOverWhatItDoesNotOverlap) {
    Node& canvas = AddCanvas("ui");
    // Rows of an icon on one page beside a label on another, no two overlapping: two batches for all the rows.
    for (int i = 0; i < 5; ++i) {
        AddBox(canvas, "icon" + std::to_string(i), {-200, i * 120.f}, {100, 100}).Add<Quad>(1);
        AddBox(canvas, "label" + std::to_string(i), {100, i * 120.f}, {300, 100}).Add<Quad>(2);
    }
    // A badge over the last label still draws after it.
    AddBox(canvas, "badge", {100, 480}, {50, 50}).Add<Quad>(1);
    Draw();
    ExpectBatches(list, {{1, 5}, {2, 5}, {1, 1}});
}

// Squares of 40 units in one graphic, the n-th on `pages[n]` and `step` units right of the one before, as the
// glyphs of a label on two atlas pages.
struct Glyphs : Graphic {
    std::vector<int> pages;
    float step;
    Glyphs(std::vector<int> pages, float step) : pages(std::move(pages)), step(step) {}
    void Populate(Mesh& mesh) override {
        for (size_t n = 0; n < pages.size(); ++n) {
            mesh.SetTexture(pages[n]);
            mesh.AddRect({n * step, 0, 40, 40}, {0, 0}, {1, 1}, color());
        }
    }
};

TEST_F(FrameDrawer, EachPartOfAGraphicJoinsItsPageOverThePartsItDoesNotOverlap) {
    Node& canvas = AddCanvas("ui");
    // A label whose glyphs alternate between two pages: one batch a page.
    AddBox(canvas, "label", {0, 300}, {200, 40}).Add<Glyphs>(std::vector{1, 2, 1, 2}, 50.f);
    // Glyphs that overlap, as a shadow under its letter, keep their order.
    AddBox(canvas, "shadowed", {0, -300}, {200, 40}).Add<Glyphs>(std::vector{1, 2, 1}, 10.f);
    Draw();
    ExpectBatches(list, {{1, 3}, {2, 3}, {1, 1}});

    // Glyphs laid out again so that each overlaps the next: the boxes follow the new mesh.
    Glyphs& label = *canvas.Find("label")->Get<Glyphs>();
    label.step = 10;
    label.SetVerticesDirty();
    Draw();
    ExpectBatches(list, {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 1}});
}

TEST_F(FrameDrawer, CanvasGroupAlphaMultipliesDownAndIgnoresParentsWhenAsked) {
    Node& canvas = AddCanvas("ui");
    Node& outer = AddBox(canvas, "outer", {0, 0}, {100, 100});
    outer.Add<CanvasGroup>().alpha = 0.5f;
    Node& inner = AddBox(outer, "inner", {0, 0}, {100, 100});
    inner.Add<CanvasGroup>().alpha = 0.5f;
    inner.Add<Quad>().SetColor(Color{1, 1, 1, 0.8f});
    Node& alone = AddBox(outer, "alone", {0, 0}, {100, 100});
    auto& own = alone.Add<CanvasGroup>();
    own.alpha = 0.5f;
    own.ignoreParentGroups = true;
    alone.Add<Quad>();
    Draw();
    ASSERT_EQ(list.vertices.size(), 8u);
    EXPECT_EQ(list.vertices[0].a, 51);   // 0.8 x 0.5 x 0.5
    EXPECT_EQ(list.vertices[4].a, 128);  // its own half alone

    // A change of alpha reaches the vertices though the graphic itself has not changed.
    outer.Get<CanvasGroup>()->SetAlpha(1);
    Draw();
    EXPECT_EQ(list.vertices[0].a, 102);
    // Invisible graphics are left out.
    outer.Get<CanvasGroup>()->SetAlpha(0);
    Draw();
    EXPECT_EQ(list.vertices.size(), 4u);
}

TEST_F(FrameDrawer, MasksClipIntersectDropAndLetThroughWhatIsInside) {
    Node& canvas = AddCanvas("ui");
    // A 400 x 400 unit mask at the centre: window pixels 170..370 across, 380..580 down.
    Node& viewport = AddBox(canvas, "viewport", {0, 0}, {400, 400});
    viewport.Add<RectMask>();
    AddBox(viewport, "inside", {0, 0}, {100, 100}).Add<Quad>(1);
    AddBox(viewport, "across", {200, 0}, {100, 100}).Add<Quad>(1);
    AddBox(viewport, "outside", {600, 0}, {100, 100}).Add<Quad>(1);
    // A second mask over the right half of the first clips what is below both to their overlap.
    Node& half = AddBox(viewport, "half", {200, 0}, {400, 400});
    half.Add<RectMask>();
    AddBox(half, "deep", {0, 0}, {600, 100}).Add<Quad>(1);
    Draw();

    // The one wholly inside needs no clip of its own and joins the one across the edge; the one outside is dropped.
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_TRUE(list.batches[0].clipped);
    EXPECT_EQ(list.batches[0].clip, (PixelRect{170, 380, 200, 200}));
    EXPECT_EQ(list.batches[0].indexCount, 12u);
    EXPECT_TRUE(list.batches[1].clipped);
    EXPECT_EQ(list.batches[1].clip, (PixelRect{270, 380, 100, 200}));
    EXPECT_EQ(list.vertices.size(), 12u);
}

TEST_F(FrameDrawer, WhatLiesInsideAMaskSharesABatchWithWhatCrossesItsEdge) {
    Node& canvas = AddCanvas("ui");
    Node& viewport = AddBox(canvas, "viewport", {0, 0}, {400, 400});
    viewport.Add<RectMask>();
    // Overlapping cards down a scrolled list, inside and across the edge by turns, then one outside the mask
    // that must keep its own unclipped batch: the clip would cut it.
    for (int i = 0; i < 4; ++i)
        AddBox(viewport, "card" + std::to_string(i), {i % 2 ? 150.f : 0.f, i * 40.f - 60}, {200, 100}).Add<Quad>(1);
    AddBox(canvas, "badge", {0, 300}, {100, 100}).Add<Quad>(1);
    Draw();
    ASSERT_EQ(list.batches.size(), 2u);
    EXPECT_TRUE(list.batches[0].clipped);
    EXPECT_EQ(list.batches[0].indexCount, 24u);
    EXPECT_FALSE(list.batches[1].clipped);
    EXPECT_EQ(Span(1), (PixelRect{245, 305, 50, 50}));
}

TEST_F(FrameDrawer, CanvasesDrawBySortingOrderAndNestedOnesWithOverrideInTheirOwn) {
    Node& top = AddCanvas("top", 5);
    AddBox(top, "a", {0, 0}, {10, 10}).Add<Quad>(5);
    Node& nested = AddBox(top, "popup", {0, 0}, {10, 10});
    nested.Add<Canvas>().SetOverrideSorting(true);
    nested.Get<Canvas>()->SetSortingOrder(9);
    nested.Add<Quad>(9);
    // Without the override a nested canvas draws in its place in the hierarchy.
    Node& plain = AddBox(top, "plain", {0, 0}, {10, 10});
    plain.Add<Canvas>().SetSortingOrder(100);
    plain.Add<Quad>(6);
    Node& bottom = AddCanvas("bottom", -1);
    AddBox(bottom, "b", {0, 0}, {10, 10}).Add<Quad>(-1);
    Node& tie = AddCanvas("tie", 5);
    AddBox(tie, "c", {0, 0}, {10, 10}).Add<Quad>(7);
    Draw();
    std::vector<int> order;
    for (const DrawBatch& b : list.batches) order.push_back(b.texture);
    EXPECT_EQ(order, (std::vector<int>{-1, 5, 6, 7, 9}));
}

TEST_F(FrameDrawer, SkipsInactiveSubtreesAndReusesUnchangedMeshes) {
    int shown = 0, hidden = 0;
    Node& canvas = AddCanvas("ui");
    Node& box = AddBox(canvas, "box", {0, 0}, {100, 100});
    box.Add<Quad>(-1, &shown);
    Node& closed = AddBox(canvas, "closed", {0, 0}, {100, 100});
    AddBox(closed, "child", {0, 0}, {100, 100}).Add<Quad>(-1, &hidden);
    closed.SetActive(false);
    Draw();
    Draw();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(list.vertices.size(), 4u);

    // Moving re-places the vertices without populating again; resizing populates.
    box.SetAnchoredPosition({100, 0});
    Draw();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Span(0).x, 295);
    box.SetSize({200, 100});
    Draw();
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(Span(0).width, 100);
}

struct Pass : WorldPass {
    int order;
    std::vector<int>* log;
    Pass(int order, std::vector<int>* log) : order(order), log(log) {}
    int drawOrder() const override { return order; }
    void Draw(DrawList& out) override {
        log->push_back(order);
        out.batches.push_back({order, false, {}, uint32_t(out.indices.size()), 0});
    }
};

TEST_F(FrameDrawer, WorldPassesDrawFirstInTheirOrderUntilRemoved) {
    CanvasSystem system(world);
    EXPECT_EQ(world.services().Get<CanvasSystem>(), &system);
    std::vector<int> log;
    Pass late(20, &log), early(10, &log);
    system.AddWorldPass(late);
    system.AddWorldPass(early);
    AddBox(AddCanvas("ui"), "q", {0, 0}, {10, 10}).Add<Quad>(3);
    Draw();
    EXPECT_EQ(log, (std::vector<int>{10, 20}));
    ASSERT_EQ(list.batches.size(), 3u);
    EXPECT_EQ(list.batches[2].texture, 3);
    system.RemoveWorldPass(early);
    log.clear();
    Draw();
    EXPECT_EQ(log, (std::vector<int>{20}));
}

TEST_F(FrameDrawer, TheLayoutPhaseRefitsRootCanvasesWhenTheWindowChanges) {
    CanvasSystem system(world);
    Node& canvas = AddCanvas("ui");
    AddBox(canvas, "q", {0, 0}, {1080, 1920}).Add<Quad>();
    display.Resize(1080, 2400);
    world.Frame(1 / 60.0);
    Draw();
    EXPECT_FLOAT_EQ(canvas.Get<Canvas>()->scaleFactor(), 1);
    EXPECT_EQ(Span(0), (PixelRect{0, 240, 1080, 1920}));
}

}  // namespace
}  // namespace zirra::testing
