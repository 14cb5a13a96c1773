#include "wordblocks/backgrounds/decoration_rules.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/fixture.h"
#include "wordblocks/backgrounds/decorations.h"

namespace zirra::wordblocks {
namespace {

TEST(Decorations, DotsLeaveByAnotherEdgeAndCloseDotsAreJoined) {
    Random random(7);
    for (int i = 0; i < 200; ++i) {
        const auto [in, out] = PickEdges(random);
        EXPECT_NE(in, out);
    }
    EXPECT_FLOAT_EQ(*LineAlpha(0, 300, 100, 1, 1), 1.5f);
    EXPECT_FLOAT_EQ(*LineAlpha(200, 300, 100, 1, 0.5f), 0.25f);
    EXPECT_FALSE(LineAlpha(300, 300, 100, 1, 1));
    EXPECT_FALSE(LineAlpha(10, 100, 100, 1, 1));  // equal thresholds: no line, no division by zero
}

TEST(Decorations, RangesThatAreTooSmallNeitherHangNorCrash) {
    Random random(3);
    std::set<int> sizes;
    for (int i = 0; i < 300; ++i) sizes.insert(BubbleGroupSize(random, 2, 5));
    EXPECT_EQ(sizes, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(BubbleGroupSize(random, 3, 3), 3);
    EXPECT_EQ(BubbleGroupSize(random, -2, -1), 0);
    EXPECT_EQ(NextColorIndex(random, 1, 0), 0);
    EXPECT_EQ(NextColorIndex(random, 0, -1), -1);
    for (int i = 0; i < 50; ++i) EXPECT_NE(NextColorIndex(random, 3, 1), 1);
    EXPECT_EQ(StreakLanes(1000, 0, 10), std::vector<float>{-10});
    EXPECT_EQ(StreakLanes(1000, 100, 0), (std::vector<float>{0, -200, 200, -400, 400}));
    // A cloud at the left edge has almost nothing to cross; one at the right edge nearly all.
    EXPECT_NEAR(CloudTime(-540, 1080, 200, 30), 30 * 100 / 1280.f, 1e-3);
    EXPECT_NEAR(CloudTime(540, 1080, 200, 30), 30 * 1180 / 1280.f, 1e-3);
}

struct Streaks : FrameworkFixture {};

TEST_F(Streaks, AStreakWithNoFreeLaneGoesBackAtOnceAndAFinishedOneFreesItsLane) {
    Node& canvas = world->activeScene().AddRoot("canvas");
    canvas.Add<Canvas>();
    Node& area = canvas.AddChild("area");
    area.SetSize({400, 100});
    // Lanes of spacing 100 in a height of 100: one lane a side.
    auto& spawner = area.Add<ObjectSpawner>(
        [](Node& n) {
            n.Add<Image>();
            auto& streak = n.Add<PhaseCircleImage>();
            streak.spacing = 100;
            streak.leftYOffset = 0;
            streak.minSpeed = streak.maxSpeed = 6000;
        },
        100.f);
    Frames(1);
    for (int i = 0; i < 6; ++i) spawner.Spawn();
    int moving = 0;
    for (auto* streak : area.GetAllInChildren<PhaseCircleImage>())
        if (streak->CG().alpha > 0) ++moving;
    EXPECT_EQ(moving, 2);  // the others found no lane and went back unseen
    Frames(30);
    for (auto* streak : area.GetAllInChildren<PhaseCircleImage>()) EXPECT_EQ(streak->CG().alpha, 0);
    spawner.Spawn();
    moving = 0;
    for (auto* streak : area.GetAllInChildren<PhaseCircleImage>())
        if (streak->CG().alpha > 0) ++moving;
    EXPECT_EQ(moving, 1);  // lanes came back
}

}  // namespace
}  // namespace zirra::wordblocks
