#include "engine/ui/controls/slider.h"

#include <gtest/gtest.h>

#include "engine/pointer_fixture.h"
#include "engine/ui/controls/scrollbar.h"

namespace zirra {
namespace {

// A track of 1000 x 100 (or 100 x 1000 upright) at (0, 0), with a fill and a 40-unit handle.
struct SliderTest : testing::PointerFixture {
    Node& Track(SlideDirection d) {
        const bool upright = AxisOf(d) == 1;
        Node& track = Area(*canvas, "track", {0, 0, upright ? 100.f : 1000.f, upright ? 1000.f : 100.f});
        return track;
    }
};

TEST_F(SliderTest, PressingAndDraggingTheTrackSetsTheValue) {
    Node& track = Track(SlideDirection::LeftToRight);
    auto& slider = track.Add<Slider>();
    Node& fill = Area(track, "fill", {0, 0, 0, 0}, false);
    slider.fillRect = &fill;
    slider.SetRange(0, 10);
    slider.SetWholeNumbers(true);
    std::vector<float> reported;
    slider.onValueChanged.Subscribe([&](float v) { reported.push_back(v); });

    Down({330, 50});
    EXPECT_EQ(slider.value(), 3);
    for (float x : {500.f, 870.f, 2000.f}) MoveTo({x, 80});  // past the end: held at the maximum
    Up({2000, 80});
    EXPECT_EQ(slider.value(), 10);
    EXPECT_EQ(reported, (std::vector<float>{3, 5, 9, 10}));
    EXPECT_EQ(fill.anchorMax(), (Vec2{1, 1}));

    slider.SetValue(-4);
    EXPECT_EQ(slider.value(), 0);
    EXPECT_EQ(fill.anchorMax().x, 0);
}

TEST_F(SliderTest, AGrabbedHandleDoesNotJumpAndDirectionsRunEitherWay) {
    struct Case {
        SlideDirection direction;
        Vec2 press, drag;  // a press on the track, then a drag by this much from the handle's edge
        float pressed, dragged;
    } cases[] = {
        {SlideDirection::LeftToRight, {250, 50}, {100, 0}, 0.25f, 0.35f},
        {SlideDirection::RightToLeft, {250, 50}, {100, 0}, 0.75f, 0.65f},
        {SlideDirection::BottomToTop, {50, 250}, {0, 100}, 0.25f, 0.35f},
        {SlideDirection::TopToBottom, {50, 250}, {0, 100}, 0.75f, 0.65f},
    };
    for (auto& c : cases) {
        Node& track = Track(c.direction);
        auto& slider = track.Add<Slider>();
        slider.direction = c.direction;
        Node& area = Area(track, "handle_area", {0, 0, track.size().x, track.size().y}, false);
        Node& handle = Area(area, "handle", {0, 0, 0, 0});
        handle.SetSizeDelta({40, 40});
        slider.handleRect = &handle;
        Tap(c.press);
        EXPECT_NEAR(slider.normalizedValue(), c.pressed, 1e-4);

        // Grabbed 15 units past the value; it moves with the pointer, not to it.
        const Vec2 grab =
            handle.WorldPosition() + Vec2{AxisOf(c.direction) == 0 ? 15.f : 0, AxisOf(c.direction) ? 15.f : 0};
        Down(grab);
        EXPECT_NEAR(slider.normalizedValue(), c.pressed, 1e-4);
        MoveTo(grab + c.drag);
        Up(grab + c.drag);
        EXPECT_NEAR(slider.normalizedValue(), c.dragged, 1e-4);
        world.Destroy(track);
        Frame();
    }
}

TEST_F(SliderTest, ScrollbarHandleDragsAndTheTrackPages) {
    Node& track = Track(SlideDirection::LeftToRight);
    auto& bar = track.Add<Scrollbar>();
    Node& handle = Area(track, "handle", {0, 0, 0, 0});
    bar.handleRect = &handle;
    bar.SetSize(0.2f);
    EXPECT_EQ(handle.anchorMax().x, 0.2f);

    Drag({100, 50}, {300, 50}, 4);  // the handle spans 0..200: carried 200 of the 800 it can travel
    EXPECT_NEAR(bar.value(), 0.25f, 1e-4);
    Tap({900, 50});  // beside it: one page on
    EXPECT_NEAR(bar.value(), 0.5f, 1e-4);
    Tap({10, 50});
    EXPECT_NEAR(bar.value(), 0.25f, 1e-4);

    bar.SetNumberOfSteps(3);
    EXPECT_EQ(bar.value(), 0.5f);
}

}  // namespace
}  // namespace zirra
