/*
 * Builds small node trees under a fixed panel, runs frames and compares where the layouts put the
 * children. Changes made through setters take effect in the next frame, so each check follows a
 * call to Frame, apart from the one for a forced rebuild. Expected rectangles are worked out from
 * padding, spacing and preferred sizes, and most are read through one helper that measures from
 * the panel's top-left corner.
 */
#include <gtest/gtest.h>

#include "engine/ui/display.h"
#include "engine/ui/layout/box_layout.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/custom_layout.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/ui/layout/safe_area.h"
#include "engine/world.h"

namespace zirra {
namespace {

// A child's rectangle measured from its parent's top-left corner, y downwards, as layouts place it.
Rect Placed(const Node& child) {
    // Both rectangles are relative to their own node's pivot, so the child's local position is
    // added before comparing edges. The y axis points up in the nodes and down in the result: a
    // parent's top at 150 and a child's top at 140 give 10.
    const Rect parent = child.parent()->rect();
    const Rect own = child.rect();
    const Vec2 at = child.localPosition();
    return {at.x + own.x - parent.x, parent.max().y - (at.y + own.max().y), own.width, own.height};
}

struct LayoutFixture : ::testing::Test {
    // The clock and the random source are declared before the world because its constructor takes
    // them, and members are built in the order of declaration.
    ManualClock clock{WallTime{}};
    Random random{1};
    World world{clock, random};
    Display display;
    Node* panel = nullptr;

    LayoutFixture() {
        world.services().Provide(&display);
        panel = &world.activeScene().AddRoot("panel");
        panel->SetSizeDelta({400, 300});
    }
    // The height always gets a preferred size, while a width left at -1 sets none. A flexible
    // width of -1 makes no claim on spare space: in the first box case the child without one stays
    // 100 wide and the other takes all that is left.
    Node& Child(std::string name, Vec2 size, float preferredWidth = -1, float flexibleWidth = -1) {
        Node& c = panel->AddChild(std::move(name));
        c.SetSizeDelta(size);
        auto& e = c.Add<LayoutElement>();
        e.SetPreferredSize(Axis::Horizontal, preferredWidth);
        e.SetPreferredSize(Axis::Vertical, size.y);
        e.SetFlexibleSize(Axis::Horizontal, flexibleWidth);
        return c;
    }
    void Frame() { world.Frame(1 / 60.0); }
};

TEST_F(LayoutFixture, BoxLayoutsPlaceTheirChildren) {
    // The inner width is 400 - 20 = 380. Controlled: 380 - 100 - 80 - 5 leaves 195, all for the
    // second child. Kept and centred: the pair takes 100 + 5 + 60 = 165, so half of the remaining
    // 215 goes in front. Forced to expand: each slot grows by 107.5, making the first 207.5 wide
    // while its child stays at 100. Column: 50 + 5 + 40 = 95, so it starts at 300 - 10 - 95 = 195.
    struct Case {
        const char* what;
        bool vertical, controlWidth, expandWidth;
        Alignment alignment;
        Rect first, second;
    };
    // Children: 100 x 50 with preferred width 100, and 60 x 40 with preferred width 80 and flexible width 1.
    // Padding 10 all round, spacing 5, a 400 x 300 panel.
    const Case cases[] = {
        {"row, sizes controlled, no forced expansion",
         false,
         true,
         false,
         Alignment::UpperLeft,
         {10, 10, 100, 280},
         {115, 10, 80 + 195, 280}},
        {"row, sizes kept, centred",
         false,
         false,
         false,
         Alignment::MiddleCenter,
         {10 + (380 - 165) / 2.f, 10, 100, 280},
         {10 + (380 - 165) / 2.f + 105, 10, 60, 280}},
        {"row, sizes kept, forced to expand",
         false,
         false,
         true,
         Alignment::UpperLeft,
         {10, 10, 100, 280},
         {10 + 207.5f + 5, 10, 60, 280}},
        {"column, widths fill, aligned to the bottom",
         true,
         true,
         true,
         Alignment::LowerRight,
         {10, 195, 380, 50},
         {10, 250, 380, 40}},
    };
    for (const Case& c : cases) {
        // The loop ends only when childCount drops straight away, which is why the children go
        // through DestroyNow. The old layout must be gone too, or two would arrange the same
        // panel.
        SCOPED_TRACE(c.what);
        while (panel->childCount() > 0) world.DestroyNow(panel->child(0));
        for (auto* old : panel->GetAll<BoxLayout>()) world.Destroy(*old);
        Frame();
        Node& a = Child("a", {100, 50}, 100);
        Node& b = Child("b", {60, 40}, 80, 1);
        // Both arms are cast to the base because a conditional expression needs one common type.
        BoxLayout& layout = c.vertical ? static_cast<BoxLayout&>(panel->Add<VerticalLayout>())
                                       : static_cast<BoxLayout&>(panel->Add<HorizontalLayout>());
        layout.SetPadding({10, 10, 10, 10});
        layout.SetSpacing(5);
        layout.SetChildAlignment(c.alignment);
        layout.SetControlChildSize(c.controlWidth, true);
        // Heights are forced to expand in rows only, which gives the 280. In a column the children
        // keep their preferred 50 and 40.
        layout.SetChildForceExpand(c.expandWidth, !c.vertical);
        Frame();
        EXPECT_EQ(Placed(a), c.first);
        EXPECT_EQ(Placed(b), c.second);
    }
}

TEST_F(LayoutFixture, GridFollowsItsConstraintCornerAndAxis) {
    auto& grid = panel->Add<GridLayout>();
    grid.SetCellSize({50, 40});
    grid.SetSpacing({10, 5});
    // The order is left, right, top, bottom, so the cells start at x 20 and y 30.
    grid.SetPadding({20, 0, 30, 0});
    for (int i = 0; i < 5; ++i) panel->AddChild(std::to_string(i));

    grid.SetConstraint(GridLayout::Constraint::FixedColumnCount, 2);
    Frame();
    // The second column starts one cell and one gap further on: 20 + 50 + 10 = 80. Child 4 opens
    // the third row at 30 + 2 * 45 = 120.
    EXPECT_EQ(Placed(*panel->Find("1")), (Rect{80, 30, 50, 40}));
    EXPECT_EQ(Placed(*panel->Find("4")), (Rect{20, 120, 50, 40}));
    EXPECT_FLOAT_EQ(grid.PreferredSize(Axis::Horizontal), 20 + 110);
    EXPECT_FLOAT_EQ(grid.PreferredSize(Axis::Vertical), 30 + 3 * 45 - 5);

    grid.SetConstraint(GridLayout::Constraint::FixedRowCount, 2);
    grid.SetStartAxis(Axis::Vertical);
    // The corner is that of the block of cells, not of the panel: the block itself stays against
    // the left and top padding.
    grid.SetStartCorner(GridLayout::Corner::LowerRight);
    Frame();
    // Three columns of two, filled upwards from the bottom-right corner.
    EXPECT_EQ(Placed(*panel->Find("0")), (Rect{20 + 120, 30 + 45, 50, 40}));
    EXPECT_EQ(Placed(*panel->Find("1")), (Rect{20 + 120, 30, 50, 40}));
    EXPECT_EQ(Placed(*panel->Find("4")), (Rect{20, 30 + 45, 50, 40}));

    // Flexible: as many columns as the width holds, (400 - 20 + 10) / 60 = 6.
    grid.SetConstraint(GridLayout::Constraint::Flexible);
    grid.SetStartAxis(Axis::Horizontal);
    grid.SetStartCorner(GridLayout::Corner::UpperLeft);
    Frame();
    // All five children fit in the first row, so child 4 is four steps of 60 along it.
    EXPECT_EQ(Placed(*panel->Find("4")), (Rect{20 + 240, 30, 50, 40}));
}

TEST_F(LayoutFixture, ContentSizeFitterFollowsTheContent) {
    auto& column = panel->Add<VerticalLayout>();
    column.SetPadding({0, 0, 8, 12});
    column.SetSpacing(4);
    column.SetChildForceExpand(false, false);
    auto& fitter = panel->Add<ContentSizeFitter>();
    fitter.SetFit(ContentSizeFitter::Fit::Unconstrained, ContentSizeFitter::Fit::PreferredSize);
    Child("a", {10, 30}, 10);
    Node& b = Child("b", {10, 50}, 10);
    Frame();
    EXPECT_EQ(panel->size(), (Vec2{400, 8 + 30 + 4 + 50 + 12}));

    b.SetActive(false);
    Frame();
    // An inactive child takes its spacing with it: both the 50 and the 4 are gone.
    EXPECT_EQ(panel->size(), (Vec2{400, 8 + 30 + 12}));

    fitter.SetFit(ContentSizeFitter::Fit::MinSize, ContentSizeFitter::Fit::PreferredSize);
    // Only the minimum counts on this axis now, so the width drops from 400 to 70 and the
    // preferred width of 10 plays no part.
    panel->Find("a")->Get<LayoutElement>()->SetMinWidth(70);
    Frame();
    EXPECT_FLOAT_EQ(panel->size().x, 70);
}

TEST_F(LayoutFixture, LaysOutOnlyWhatChanged) {
    int arranged = 0;
    auto& layout = panel->Add<CustomLayout>();
    layout.arrange = [&](CustomLayout& l, Axis axis) {
        // The callback runs once for each axis, so counting one axis counts whole passes.
        if (axis == Axis::Horizontal) ++arranged;
        for (Node* c : l.layoutChildren()) l.SetChildAlongAxis(*c, axis, 0, 10);
    };
    Node& a = panel->AddChild("a");
    Frame();
    EXPECT_EQ(arranged, 1);

    a.SetAnchoredPosition({3, 4});  // moving a child is not a layout change
    panel->SetAnchoredPosition({50, 50});
    Frame();
    Frame();
    EXPECT_EQ(arranged, 1);

    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The steps run in order on the same tree, and the one that destroys the child comes last
    // because the others still use it.
    const Step steps[] = {
        {"a child added", [&] { panel->AddChild("b"); }},
        {"a child switched off", [&] { a.SetActive(false); }},
        {"a child switched on", [&] { a.SetActive(true); }},
        {"a child resized by hand",
         [&] {
             a.SetSizeDelta({99, 99});
         }},
        {"the panel resized",
         [&] {
             panel->SetSizeDelta({200, 300});
         }},
        {"a child destroyed", [&] { world.Destroy(a); }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const int before = arranged;
        step.change();
        // The second frame would expose a layout that set itself off again by resizing its own
        // children.
        Frame();
        Frame();
        EXPECT_EQ(arranged, before + 1);
    }

    const int before = arranged;
    // Rearranges at once, with no frame run and nothing changed since the last pass.
    LayoutSystem::ForceRebuild(*panel);
    EXPECT_EQ(arranged, before + 1);
}

TEST_F(LayoutFixture, NestedLayoutsSettleInOneFrame) {
    // A column of rows; each row lays out two cells that it stretches over its height.
    auto& column = panel->Add<VerticalLayout>();
    column.SetChildForceExpand(true, false);
    Node& row = panel->AddChild("row");
    auto& rowSize = row.Add<LayoutElement>();
    rowSize.SetPreferredHeight(60);
    // Keeps the row at 60 instead of letting it share the panel's spare height.
    rowSize.SetFlexibleHeight(0);
    auto& cells = row.Add<HorizontalLayout>();
    cells.SetSpacing(10);
    Node& left = row.AddChild("left");
    row.AddChild("right");
    Frame();
    EXPECT_EQ(Placed(row), (Rect{0, 0, 400, 60}));
    EXPECT_EQ(Placed(left), (Rect{0, 0, 195, 60}));

    panel->SetSizeDelta({600, 300});
    // The new width has to pass from the column to the row and on to the cells within this one
    // frame: (600 - 10) / 2 = 295.
    Frame();
    EXPECT_EQ(Placed(left), (Rect{0, 0, 295, 60}));
}

TEST_F(LayoutFixture, SafeAreaInsetsInCanvasUnits) {
    display.Resize(540, 960);
    display.safeArea = {10, 40, 500, 880};
    // The safe area is written straight into a plain field, so the version is raised by hand
    // alongside it.
    ++display.version;
    Node& area = panel->AddChild("area");
    // Stretched over its parent, the node's offsets are the insets themselves.
    area.Stretch();
    area.Add<SafeArea>().left = false;
    Frame();
    // The left inset of 10 is ignored because that side is switched off. On the right 540 - (10 +
    // 500) leaves 30, and at the top 960 - (40 + 880) leaves 40; both are negative because they
    // pull the upper corner inwards.
    EXPECT_EQ(area.offsetMin(), (Vec2{0, 40}));
    EXPECT_EQ(area.offsetMax(), (Vec2{-30, -40}));
}

}  // namespace
}  // namespace zirra
