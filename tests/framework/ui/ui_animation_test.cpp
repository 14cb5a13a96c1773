/*
 * Runs property animations on one node and checks the values they write after a set number of
 * frames. Factory calls find or make the component for a property, Play starts it and frames
 * advance it; the tests then read the node, the colour or the group's alpha. Beyond plain runs,
 * the cases cover reuse, curves, looping, delays, a missing or dying target, and multi-step shakes
 * and twists.
 */
#include "framework/ui/ui_animation.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/world_fixture.h"
#include "framework/ui/ui_component_base.h"
#include "platform/log.h"

namespace zirra {
namespace {

struct Swatch : Graphic {
    void Populate(Mesh&) override {}
};

struct TweenFixture : testing::WorldFixture {
    Node& node = world.activeScene().AddRoot("n");

    // Rounds to whole frames at 60 a second, so a product just under a whole number does not lose
    // a frame: 0.1 s is 6 frames.
    void Run(double seconds) { Frames(int(std::lround(seconds * 60))); }
};

TEST_F(TweenFixture, ZeroDurationWritesTheEndOnTheFirstFrameAndGoes) {
    int finished = 0;
    UIAnimation& a = UIAnimation::PositionX(node, 0, 40, 0);
    a.AddFinishedCallback([&](Node&) { ++finished; });
    a.Play();
    Run(1 / 60.0);
    EXPECT_FLOAT_EQ(node.anchoredPosition().x, 40);
    EXPECT_EQ(finished, 1);
    Run(1 / 60.0);
    // The component has left its node by now, so `a` must not be used from here.
    EXPECT_EQ(UIAnimation::GetAnimation(node, UIAnimation::Type::PositionX), nullptr);
}

TEST_F(TweenFixture, FactoriesReuseTheLiveComponentAndKeepItsOptions) {
    UIAnimation& first = UIAnimation::ScaleX(node, 2, 1);
    first.style = UIAnimation::Style::EaseIn;
    first.Play();
    Run(0.5);
    // Half a second into a one-second run the first animation is still live, so the same component
    // comes back with the style set on it.
    UIAnimation& again = UIAnimation::ScaleX(node, 3, 1);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(again.style, UIAnimation::Style::EaseIn);
    EXPECT_EQ(node.GetAll<UIAnimation>().size(), 1u);
    // Another property gets its own component and leaves the other axis alone.
    UIAnimation::PositionY(node, 0, 10, 1).Play();
    EXPECT_EQ(node.GetAll<UIAnimation>().size(), 2u);
}

TEST_F(TweenFixture, CustomCurveOvershootsPositionsButNotColours) {
    Swatch& swatch = node.Add<Swatch>();
    Curve overshoot;
    overshoot.AddKey({0, 0});
    // At half time the curve gives 1.5, which takes the position to about 150 while the colour is
    // held at 1.
    overshoot.AddKey({0.5f, 1.5f});
    overshoot.AddKey({1, 1});
    UIAnimation& move = UIAnimation::PositionX(node, 0, 100, 1);
    move.style = UIAnimation::Style::Custom;
    move.animationCurve = overshoot;
    move.Play();
    UIAnimation& tint = UIAnimation::Color(swatch, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}, 1);
    tint.style = UIAnimation::Style::Custom;
    tint.animationCurve = overshoot;
    tint.Play();
    Run(0.5);
    EXPECT_GT(node.anchoredPosition().x, 120);
    EXPECT_FLOAT_EQ(swatch.color().r, 1);

    UIAnimation& keyless = UIAnimation::PositionY(node, 0, 100, 1);
    keyless.style = UIAnimation::Style::Custom;  // no curve set: it runs straight, not stuck at its start
    keyless.Play();
    Run(0.5);
    EXPECT_NEAR(node.anchoredPosition().y, 50, 2);
}

TEST_F(TweenFixture, ReversePingPongsAndStopLeavesTheDelayedStart) {
    UIAnimation& a = UIAnimation::PositionX(node, 0, 10, 0.5f);
    a.loopType = UIAnimation::LoopType::Reverse;
    a.Play();
    // One pass takes 0.5 s, so the value is at its end now and back at its start after another 0.5
    // s.
    Run(0.5);
    EXPECT_NEAR(node.anchoredPosition().x, 10, 1e-3);
    Run(0.5);
    EXPECT_NEAR(node.anchoredPosition().x, 0, 1e-3);

    UIAnimation& delayed = UIAnimation::PositionY(node, 0, 10, 1);
    delayed.startDelay = 0.5f;
    delayed.Play();
    // Stop does not cancel a start still waiting: at 0.4 s nothing plays, but by 0.6 s the 0.5 s
    // delay is over and it does.
    delayed.Stop();
    Run(0.4);
    EXPECT_FALSE(delayed.IsPlaying());
    Run(0.2);
    EXPECT_TRUE(delayed.IsPlaying());
}

TEST_F(TweenFixture, AlphaNeedsACanvasGroupAndTheNodeFactoryAddsOne) {
    UIAnimation& bare = UIAnimation::GetUIAnimation(node, UIAnimation::Type::Alpha);
    LogCapture log;
    bare.Play();
    auto entries = log.Take();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].text.rfind("[UIAnimation] Cannot play Alpha animation on", 0), 0u);
    EXPECT_FALSE(bare.IsPlaying());
    UIAnimation::Alpha(node, 1, 0, 0.1f).Play();
    EXPECT_NE(node.Get<CanvasGroup>(), nullptr);
    Run(0.2);
    EXPECT_FLOAT_EQ(node.Get<CanvasGroup>()->alpha, 0);
}

TEST_F(TweenFixture, AnAnimationAskedOfANodeOnItsWayOutIsLeftUnplayed) {
    CanvasGroup& group = node.Add<CanvasGroup>();
    // The node is marked for removal but can still be reached here. The frames at the end carry it
    // through that removal.
    world.Destroy(node);
    LogCapture log;
    UIAnimation& fade = UIAnimation::Alpha(group, 1, 0, 0.1f);
    fade.Play();
    EXPECT_TRUE(log.Take().empty());
    EXPECT_FALSE(fade.IsPlaying());
    Run(0.2);
}

TEST_F(TweenFixture, EffectsFollowTheirSteps) {
    auto& base = node.Add<UIComponentBase>();
    base.Shake(0, 3, 10, 0.1f);
    std::vector<float> xs;
    // Samples fall at the ends of the 0.1 s steps: -10, 10, -10, then back at rest.
    for (int i = 0; i < 6; ++i) {
        Run(0.1);
        xs.push_back(node.anchoredPosition().x);
    }
    EXPECT_NEAR(xs[0], -10, 1e-3);
    EXPECT_NEAR(xs[1], 10, 1e-3);
    EXPECT_NEAR(xs[2], -10, 1e-3);
    EXPECT_NEAR(xs[3], 0, 1e-3);

    base.Twist(0, 15, 0.1f);  // 0 to -15, then from +15 back to 0
    Run(0.1);
    EXPECT_NEAR(node.rotation(), -15, 1e-3);
    // One frame is a sixth of the 0.1 s step; a straight run down from 15 would be at 12.5, above
    // the bound of 10.
    Run(1 / 60.0);
    EXPECT_GT(node.rotation(), 10);
    Run(0.2);
    EXPECT_NEAR(node.rotation(), 0, 1e-3);
}

}  // namespace
}  // namespace zirra
