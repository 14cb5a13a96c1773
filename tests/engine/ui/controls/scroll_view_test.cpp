/*
 * Exercises a scrolling list through drags, the wheel, a scrollbar and nesting, reading the result
 * from the content's anchored position. The fixture builds one vertical list before each test, and
 * tests add buttons or a second list as they need them. Most expected distances follow from one
 * rule: the step of a drag that crosses the threshold starts the drag but does not move the
 * content.
 */
#include "engine/ui/controls/scroll_view.h"

#include <gtest/gtest.h>

#include "engine/pointer_fixture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scrollbar.h"

namespace zirra {
namespace {

// A 500 x 500 viewport at (0, 0) over content 500 x 2000 anchored at its top, in rows of 100 with a button each.
// The content's y is how far the list has scrolled down.
struct ScrollViewTest : testing::PointerFixture {
    Node* viewport = nullptr;
    Node* content = nullptr;
    ScrollView* view = nullptr;
    std::vector<int> clicks;

    ScrollViewTest() { view = &List(*canvas, "list", {0, 0, 500, 500}, {500, 2000}, false, true); }

    // Each call overwrites the viewport and content members, so scrolled() reads the list built
    // last. The parent is a reference bound before that, which lets a caller pass the current
    // content as the parent of a new list.
    ScrollView& List(Node& parent, std::string name, Rect r, Vec2 contentSize, bool horizontal, bool vertical) {
        viewport = &Area(parent, name, r);
        viewport->Add<RectMask>();
        content = &viewport->AddChild("content");
        // Anchors and pivot both sit at the top-left corner, so position 0 means the tops line up
        // and a positive y has moved the content up.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta(contentSize);
        auto& v = viewport->Add<ScrollView>();
        v.content = content;
        v.horizontal = horizontal;
        v.vertical = vertical;
        return v;
    }
    void AddButtons() {
        for (int i = 0; i < 20; ++i) {
            // Rows are placed from the content's bottom edge: row 0 starts at 1900 and so lies at
            // the top of the list.
            Node& row = Area(*content, "row" + std::to_string(i), {0, 2000 - (i + 1) * 100.f, 400, 100});
            row.Add<Button>().onClick.Subscribe([this, i] { clicks.push_back(i); });
        }
    }
    float scrolled() const { return content->anchoredPosition().y; }
};

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
    AddButtons();
    Tap({100, 450});
    EXPECT_EQ(clicks, std::vector<int>{0});

    view->inertia = false;
    // Ten steps of 20 make 200, less the first step, which gives 180. The press lands 250 below
    // the top, on row 2, hence the check of that button's state.
    Drag({100, 250}, {100, 450}, 10);  // 20 units a frame: the first step crosses the threshold
    EXPECT_NEAR(scrolled(), 180, 0.01);
    EXPECT_EQ(clicks, std::vector<int>{0});
    EXPECT_NE(world.Find("canvas/list/content/row2")->Get<Button>()->state(), SelectionState::Pressed)
        << "the button was let go when the drag began";

    Tap({100, 450});  // the list's top is now at 680: 230 below it is row 2
    EXPECT_EQ(clicks, (std::vector<int>{0, 2}));
}

TEST_F(ScrollViewTest, LetGoWhileMovingItCoastsSlowerAndSlowerThenStops) {
    Drag({100, 100}, {100, 400}, 5);
    const float released = scrolled();
    float speed = view->velocity().y;
    ASSERT_GT(speed, 1000);
    int frames = 0;
    // The cap on frames makes a list that never comes to rest fail the test instead of hanging it.
    while (view->velocity().y != 0 && frames < 600) {
        Frame();
        EXPECT_LE(view->velocity().y, speed);
        speed = view->velocity().y;
        ++frames;
    }
    EXPECT_LT(frames, 600) << "it comes to rest";
    EXPECT_GT(scrolled(), released + 200);
    const float rest = scrolled();
    Frames(10);
    EXPECT_EQ(scrolled(), rest);
}

TEST_F(ScrollViewTest, APressStopsTheCoasting) {
    AddButtons();
    Drag({100, 100}, {100, 400}, 5);
    Frames(3);
    // Without this the test could pass on a list that had already stopped by itself.
    ASSERT_NE(view->velocity().y, 0);
    Down({100, 250});  // on a button: the list is still what would be dragged
    const float held = scrolled();
    Frames(5);
    EXPECT_EQ(view->velocity().y, 0);
    EXPECT_EQ(scrolled(), held);
}

TEST_F(ScrollViewTest, PulledPastTheEdgeItSpringsBackOrStops) {
    // With inertia off, only the spring can bring the content back after the release.
    view->inertia = false;
    Down({100, 100});
    for (int i = 1; i <= 10; ++i) MoveTo({100, 100 - 30.f * i});
    EXPECT_LT(scrolled(), -10) << "elastic: it follows, but less";
    // Ten moves of 30, less the first, would carry the content 270 if it followed the pointer
    // fully.
    EXPECT_GT(scrolled(), -270);
    Up({100, -200});
    Frames(120);
    EXPECT_NEAR(scrolled(), 0, 0.01);
    EXPECT_EQ(view->velocity(), (Vec2{0, 0}));

    view->movement = ScrollView::Movement::Clamped;
    Drag({100, 100}, {100, -200}, 10);
    EXPECT_NEAR(scrolled(), 0, 0.01);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinTheEnds) {
    Wheel({250, 250}, -2);  // towards the player: further down the list
    EXPECT_EQ(scrolled(), 2 * view->scrollSensitivity);
    // The wheel stops dead at the ends, with none of the overshoot that a drag is allowed.
    Wheel({250, 250}, 10);
    EXPECT_EQ(scrolled(), 0);
    Wheel({250, 250}, -100);
    // The furthest scroll is the content's height less the viewport's: 2000 - 500.
    EXPECT_EQ(scrolled(), 1500);
    Wheel({700, 250}, 3);  // not over the list
    EXPECT_EQ(scrolled(), 1500);
}

TEST_F(ScrollViewTest, NormalizedPositionScrollbarAndChangesAgree) {
    Node& barNode = Area(*canvas, "bar", {500, 0, 40, 500});
    auto& bar = barNode.Add<Scrollbar>();
    // The normalized position is 1 at the top and 0 at the bottom, so the bar has to run upwards
    // to agree with it.
    bar.direction = SlideDirection::BottomToTop;
    bar.handleRect = &Area(barNode, "handle", {0, 0, 0, 0});
    view->SetVerticalScrollbar(&bar);
    std::vector<float> changes;
    view->onValueChanged.Subscribe([&](Vec2 n) { changes.push_back(n.y); });
    Frame();
    EXPECT_EQ(view->verticalNormalizedPosition(), 1);
    // The handle's share is the visible part of the content, 500 / 2000.
    EXPECT_EQ(bar.size(), 0.25f);
    EXPECT_EQ(bar.value(), 1);

    view->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(scrolled(), 1500);
    Frame();
    EXPECT_EQ(bar.value(), 0);
    bar.SetValue(0.5f);
    EXPECT_EQ(scrolled(), 750);
    Frame();
    // One entry for each move: neither the first layout nor the bar and the list updating each
    // other adds a change.
    EXPECT_EQ(changes, (std::vector<float>{0, 0.5f}));
}

TEST_F(ScrollViewTest, AVerticalListInsideAHorizontalPagerTakesOnlyVerticalDrags) {
    // The fixture's own list covers part of the same area and would take the presses. `view` goes
    // with it, so this test keeps its own references.
    world.Destroy(*viewport);
    Frame();
    ScrollView& pager = List(*canvas, "pager", {0, 0, 1000, 1000}, {3000, 1000}, true, false);
    // Saved now because the next call to List points content at the inner list.
    Node* pages = content;
    ScrollView& list = List(*content, "list", {0, 0, 1000, 1000}, {1000, 4000}, false, true);
    pager.inertia = list.inertia = false;

    Drag({500, 300}, {500, 600}, 6);
    // Six steps of 50, less the first.
    EXPECT_NEAR(content->anchoredPosition().y, 250, 0.01);
    EXPECT_EQ(pages->anchoredPosition().x, 0);

    Drag({600, 500}, {200, 520}, 8);  // mostly sideways: the pager's
    // Eight steps of -50, less the first. The 20 units of upward drift must not reach the inner
    // list.
    EXPECT_NEAR(pages->anchoredPosition().x, -350, 0.01);
    EXPECT_NEAR(content->anchoredPosition().y, 250, 0.01);
    EXPECT_FALSE(list.dragging() || pager.dragging());
}

}  // namespace
}  // namespace zirra
