/*
 * Steps scale tweens and particle bursts frame by frame and checks their values, their callback
 * counts and what remains afterwards. Sixty frames make one second, so the frame counts are chosen
 * to fall just before or after an expected event.
 */
#include <gtest/gtest.h>

#include "engine/anim/particle_burst.h"
#include "engine/anim/scale_tween.h"
#include "engine/world_fixture.h"

namespace zirra {
namespace {

struct TweenFixture : testing::WorldFixture {
    TweenFixture() : WorldFixture(7) {}
    Node& node = world.activeScene().AddRoot("button");
};

TEST_F(TweenFixture, EndsOnTimeAndCallsBackOnce) {
    int done = 0;
    TweenScale(node, {2, 2}, 0.5f, Ease::Linear).From({0, 0}).OnComplete([&] { ++done; });
    EXPECT_EQ(node.scale(), (Vec2{0, 0}));  // applied from the first frame
    // 15 frames are 0.25 s, half of the tween, so the scale from 0 to 2 stands at 1. The end comes
    // on frame 30, not on 29.
    Frames(15);
    EXPECT_NEAR(node.scale().x, 1, 0.01f);
    Frames(14);
    EXPECT_EQ(done, 0);
    Frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(node.scale(), (Vec2{2, 2}));
    Frames(10);
    EXPECT_EQ(done, 1);
    // A finished tween leaves its node, so a reference returned by TweenScale must not be used
    // after the end.
    EXPECT_EQ(node.Get<ScaleTween>(), nullptr);
}

TEST_F(TweenFixture, DelayYoyoAndKill) {
    int done = 0;
    auto& tween = TweenScale(node, {3, 3}, 0.25f).Delay(0.5f).Loops(2, true).OnComplete([&] { ++done; });
    // 29 frames are about 0.48 s, still inside the delay, so the scale is untouched.
    Frames(29);
    EXPECT_EQ(node.scale(), (Vec2{1, 1}));
    Frames(46);  // 0.5 s of delay and two passes of 0.25 s
    EXPECT_EQ(done, 1);
    EXPECT_EQ(node.scale(), (Vec2{1, 1}));  // a yoyo of two passes ends where it began
    (void)tween;

    auto& killed = TweenScale(node, {5, 5}, 1, Ease::Linear).OnComplete([&] { ++done; });
    Frames(30);
    // Kill leaves the scale where it is and skips the completion callback: done stays at 1 from
    // the tween before.
    killed.Kill();
    const Vec2 stopped = node.scale();
    Frames(60);
    EXPECT_EQ(node.scale(), stopped);
    EXPECT_EQ(done, 1);

    Ref<Node> guard = &world.activeScene().AddRoot("owner");
    // The second argument ties the callback to a node. The tween would end after 6 frames, well
    // within the 20 run below, but the callback is dropped with its owner.
    TweenScale(node, {1, 1}, 0.1f).OnComplete([&] { ++done; }, guard.get());
    world.Destroy(*guard);
    Frames(20);
    EXPECT_EQ(done, 1);  // its owner went first
}

TEST_F(TweenFixture, CoinsReachTheirTargetOneByOne) {
    Node& counter = world.activeScene().AddRoot("counter");
    counter.SetAnchoredPosition({400, 900});
    auto& burst = node.Add<ParticleBurst>();
    std::vector<int> arrived;
    int finished = 0;
    burst.OnArrive([&](int n) { arrived.push_back(n); });
    burst.OnFinished([&] { ++finished; });
    burst.Play(CoinsToTarget(counter, AtlasRegion{}, 5));
    EXPECT_EQ(burst.alive(), 5u);
    Frames(20);
    EXPECT_TRUE(arrived.empty());
    Frames(60);
    std::sort(arrived.begin(), arrived.end());  // flights differ in length, so the order may change
    EXPECT_EQ(arrived, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(burst.alive(), 0u);

    burst.Play(ConfettiBurst(40));
    Frames(10);
    // Each particle is a quad of four vertices, so 40 pieces give 160.
    EXPECT_EQ(burst.mesh().vertices.size(), 40u * 4);
    Frames(150);
    EXPECT_EQ(burst.alive(), 0u);
    // The callback stays registered between Play calls, so the second burst counts too.
    EXPECT_EQ(finished, 2);
}

}  // namespace
}  // namespace zirra
