#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/world.h"

namespace zirra {
namespace {

struct Heard : Component, AnimationEventReceiver {
    std::vector<std::string> names;
    void OnAnimationEvent(std::string_view name) override { names.emplace_back(name); }
};

std::shared_ptr<AnimatorController> HeroController(int* deathsEntered) {
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "idle";
    idle->loop = true;
    idle->length = 0.5f;
    idle->events = {{0.25f, "step"}};
    auto attack = std::make_shared<AnimationClip>();
    attack->name = "attack";
    attack->tracks = {{"", AnimatedProperty::PositionX, Curve::Linear(0, 0, 0.5f, 10)},
                      {"sword", AnimatedProperty::Rotation, Curve::Linear(0, 0, 0.5f, 90)}};
    attack->events = {{0.3f, "hit"}};

    using Mode = AnimatorCondition::Mode;
    AnimatorLayer base;
    base.states = {
        {"Idle", idle, 1, {{"Attack", {{"attack", Mode::If}}}, {"Walk", {{"mode", Mode::Equals, 2}}}}},
        {"Attack", attack, 1, {{"Idle", {}, true, 1}}},
        {"Walk", idle, 2, {}},
        {"Dead", nullptr, 1, {}, [deathsEntered](Animator&) { ++*deathsEntered; }},
    };
    base.anyState = {{"Dead", {{"dead", Mode::If}}}};
    auto controller = std::make_shared<AnimatorController>();
    controller->layers = {base};
    return controller;
}

struct AnimatorFixture : ::testing::Test {
    ManualClock clock{WallTime{}};
    Random random{1};
    World world{clock, random};
    Node& hero = world.activeScene().AddRoot("hero");
    Node& sword = hero.AddChild("sword");
    int deaths = 0;
    Heard& heard = hero.Add<Heard>();
    Animator& animator = hero.Add<Animator>();
    AnimatorFixture() { animator.SetController(HeroController(&deaths)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(0.05);
    }
    int Count(const std::string& name) const { return int(std::count(heard.names.begin(), heard.names.end(), name)); }
};

TEST_F(AnimatorFixture, EventsFireOncePerPass) {
    int registered = 0;
    animator.OnEvent("step", [&] { ++registered; });
    Frames(20);  // a second: two passes of the idle loop
    EXPECT_EQ(Count("step"), 2);
    EXPECT_EQ(registered, 2);
    EXPECT_NEAR(animator.currentClipNormalizedTime(), 2, 1e-4f);

    animator.SetSpeed(2);
    Frames(10);  // half a second at double speed
    EXPECT_EQ(Count("step"), 4);
    animator.SetSpeed(1);

    // A frame far longer than the loop still counts every pass (capped by the world at a third of a second).
    world.Frame(1.0 / 3);
    EXPECT_EQ(Count("step"), 5);
}

TEST_F(AnimatorFixture, TransitionsFollowTheParameters) {
    Frames(1);
    animator.SetTrigger("attack");
    Frames(1);
    EXPECT_TRUE(animator.IsInState("Attack"));
    EXPECT_FALSE(animator.GetBool("attack"));  // the trigger is used up
    Frames(5);
    EXPECT_NEAR(hero.anchoredPosition().x, 5, 1e-3f);
    EXPECT_NEAR(sword.rotation(), 45, 1e-2f);
    EXPECT_NEAR(animator.currentClipNormalizedTime(), 0.5f, 1e-4f);
    Frames(5);  // the clip ends and leaves by its exit time
    EXPECT_EQ(Count("hit"), 1);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_FLOAT_EQ(hero.anchoredPosition().x, 10);

    animator.SetInteger("mode", 2);
    Frames(1);
    EXPECT_EQ(animator.currentStateName(), "Walk");

    animator.SetBool("dead", true);
    Frames(5);
    EXPECT_TRUE(animator.IsInState("Dead"));
    EXPECT_EQ(deaths, 1);  // entered once, not again on every frame the flag holds

    // Enabling again starts from the default state; the parameters stay.
    animator.SetEnabled(false);
    animator.SetBool("dead", false);
    animator.SetEnabled(true);
    EXPECT_TRUE(animator.IsInState("Idle"));
    EXPECT_EQ(animator.GetInteger("mode"), 2);
}

}  // namespace
}  // namespace zirra
