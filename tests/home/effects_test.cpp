/*
 * Drives the small visual helpers of the home screen through frames of fixed length and compares
 * their timers, scales, colours and texts with exact figures. Most tests build their nodes in the
 * calendar fixture's world, wire the component's references by hand and then step frames. The
 * animator test makes its own world, because it needs nothing but a controller with layers. The
 * last test opens the calendar once and then goes through both sample components in turn, so its
 * later checks depend on the selection and month left by the earlier ones.
 */
#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "engine/anim/animator.h"
#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/effects/blink_animation.h"
#include "home/effects/calendar_samples.h"
#include "home/effects/control_layer_behaviour.h"
#include "home/effects/hand_touch.h"

namespace zirra::home {
namespace {

using Effects = CalendarFixture;

TEST_F(Effects, BlinkingStopsAfterItsCountOrNever) {
    Node& node = world.activeScene().AddRoot("blink");
    Image& image = node.Add<Image>();
    image.SetColor(colors::Black);
    auto& counted = node.Add<BlinkAnimation>();
    counted.BlinkImage = image;
    // A limit is set on this one alone; the other keeps the default, under which it blinks on and
    // countBlink stays 0.
    counted.maxCountBlink = 2;
    Node& other = world.activeScene().AddRoot("forever");
    auto& forever = other.Add<BlinkAnimation>();
    forever.BlinkImage = &other.Add<Image>();

    Frames(10, 0.1);
    EXPECT_EQ(image.color().r, 1);  // the image's own colour gives way to white
    EXPECT_LT(image.color().a, 1.f);
    Frames(30, 0.1);
    EXPECT_EQ(counted.countBlink, 2);
    // The timer itself is compared, since an alpha could look steady by chance between two samples
    // while the blink still ran.
    const float stopped = counted.time;
    EXPECT_GT(image.color().a, 0.95f);  // left at its last frame's alpha
    Frames(10, 0.1);
    EXPECT_EQ(counted.time, stopped);
    EXPECT_EQ(forever.countBlink, 0);  // counts nothing, stops never
    EXPECT_NE(forever.time, stopped);
    counted.ResetBlink();
    EXPECT_EQ(counted.countBlink, 0);
}

TEST_F(Effects, TheTapHintShrinksTheHandThenGrowsTheRing) {
    Node& node = world.activeScene().AddRoot("hint");
    Node& hand = node.AddChild("hand");
    Node& ring = node.AddChild("ring");
    auto& hint = node.Add<HandTouch>();
    hint.HandImage = hand;
    hint.PointerImage = ring;
    // A frame of zero length lets the component set the ring to 0 without moving its timer, so the
    // first real frame below lands on exactly 0.06.
    Frames(1, 0);
    EXPECT_EQ(ring.scale().x, 0);
    // The timer runs at 0.6 a second up to 0.30 and at 0.5 after it: a frame of 0.1 s adds 0.06
    // five times, then 0.05.
    const float times[] = {0.06f, 0.12f, 0.18f, 0.24f, 0.30f, 0.35f};
    for (float t : times) {
        Frames(1, 0.1);
        EXPECT_NEAR(hint.time, t, 1e-5);
    }
    EXPECT_NEAR(hand.scale().x, 1.25f * (1 - 0.35f), 1e-5);
    EXPECT_EQ(ring.scale().x, 0);
    Frames(3, 0.1);  // 0.40, 0.45, 0.50: the ring from here on
    EXPECT_NEAR(ring.scale().x, 1.5f, 1e-4);
    Frames(11, 0.1);  // past 1: a new cycle
    EXPECT_LT(hint.time, 0.5f);
    EXPECT_EQ(ring.scale().x, 0);
}

TEST(ControlLayerBehaviour, SetsTheListedLayersOnEntering) {
    ManualClock clock{WallTime{}};
    Random random{1};
    World world{clock, random};
    auto controller = std::make_shared<AnimatorController>();
    controller->layers = {{"base", 1, {{"idle"}, {"wave"}}}, {"arms", 0.5f, {{"rest"}}}, {"face", 0.5f, {{"rest"}}}};
    // Entering "wave" must raise layer 1 from 0.5 to 1 and drop layer 2 from 0.5 to 0. Both start
    // at 0.5 so that either change is visible.
    ControlLayerBehaviour{{{1, true}, {2, false}}}.AttachTo(controller->layers[0].states[1]);
    ControlLayerBehaviour{}.AttachTo(controller->layers[0].states[0]);
    auto& animator = world.activeScene().AddRoot("pet").Add<Animator>();
    animator.SetController(controller);
    world.Frame(0.1);
    EXPECT_EQ(animator.GetLayerWeight(1), 0.5f);  // the empty list changed nothing
    animator.Play("wave");
    world.Frame(0.1);
    EXPECT_EQ(animator.GetLayerWeight(1), 1);
    EXPECT_EQ(animator.GetLayerWeight(2), 0);
}

TEST_F(Effects, TheSamplesShowTheMonthAndTheSelection) {
    Text& info = root->AddChild("info").Add<Text>();
    Text& year = root->AddChild("year").Add<Text>();
    auto& display = root->Add<DisplayTutorial>();
    display.Picker = settings;
    display.InfoText = info;
    display.YearText = year;
    Text& dates = root->AddChild("dates").Add<Text>();
    auto& selection = root->Add<SelectionTutorial>();
    selection.DatePicker = settings;
    selection.InfoText = dates;
    Open();
    EXPECT_EQ(info.text(), "03-2027");
    EXPECT_EQ(dates.text(), "\r\n03/17/2027");
    EXPECT_EQ(CellOf(D(2027, 3, 17)).marker, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(CellOf(D(2027, 3, 17)).enabled);  // today's cell takes no tap

    // Text that is no number leaves the month as it was; a valid year moves the calendar but keeps
    // March.
    year.SetText("twenty");
    display.ModifyYear();
    EXPECT_EQ(info.text(), "03-2027");
    year.SetText("2025");
    display.ModifyYear();
    EXPECT_EQ(info.text(), "03-2025");

    selection.SelectDateRange();
    // The range runs from today through five days later, 17 to 22 March, which makes six dates.
    // Each is written as a line break and ten characters, so the last one takes up the final 12.
    EXPECT_EQ(content->Selection().Count(), 6);
    EXPECT_EQ(dates.text().substr(dates.text().size() - 12), "\r\n03/22/2027");
    selection.SelectSingleDate();
    EXPECT_EQ(dates.text(), "\r\n03/17/2027");
}

}  // namespace
}  // namespace zirra::home
