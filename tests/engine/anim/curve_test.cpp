/*
 * Compares keyframe curves and easing functions with values worked out by hand. Both are evaluated
 * directly at given times, so no world or clock is needed.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/anim/curve.h"
#include "engine/anim/easing.h"

namespace zirra {
namespace {

TEST(Curve, EvaluatesHermiteSegmentsAndHoldsItsEnds) {
    const Curve line = Curve::Linear(1, 10, 3, 30);
    const Curve eased = Curve::EaseInOut(0, 0, 2, 8);
    // A key with a steep exit: s = 0.5 gives h10 = 0.125, times span 1 and slope 16.
    const Curve sloped({{0, 0, 0, 16}, {1, 0, 0, 0}});
    const float inf = std::numeric_limits<float>::infinity();
    // An infinite exit slope makes a step: the value holds at 1 until the next key takes over at
    // time 1.
    const Curve step({{0, 1, 0, inf}, {1, 5, 0, 0}});
    struct Case {
        const Curve& curve;
        float time, value;
    };
    // For eased at 0.5, s = 0.25 and 3s² - 2s³ = 0.15625, times 8. Times 0 and 9 lie outside the
    // line's keys and give its end values.
    const Case cases[] = {
        {line, 0, 10}, {line, 2, 20},     {line, 2.5f, 25}, {line, 9, 30}, {eased, 1, 4}, {eased, 0.5f, 8 * 0.15625f},
        {eased, 2, 8}, {sloped, 0.5f, 2}, {step, 0.99f, 1}, {step, 1, 5},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.value, 1e-5f) << "at " << c.time;
    EXPECT_EQ(Curve().Evaluate(3), 0);
}

TEST(Curve, KeysAddedOutOfOrderAreSorted) {
    Curve curve;
    curve.AddKey({2, 20, 10, 10});
    curve.AddKey({0, 0, 10, 10});
    curve.AddKey({1, 10, 10, 10});
    // The keys lie on value = 10 * time with matching slopes, so any correct segment gives 15
    // here.
    EXPECT_NEAR(curve.Evaluate(1.5f), 15, 1e-5f);
    EXPECT_FLOAT_EQ(curve.duration(), 2);
}

TEST(Easing, StartsAtZeroEndsAtOneAndKeepsItsShape) {
    for (int e = int(Ease::Linear); e <= int(Ease::InOutElastic); ++e) {
        EXPECT_NEAR(Eased(Ease(e), 0), 0, 1e-6f) << e;
        EXPECT_NEAR(Eased(Ease(e), 1), 1, 1e-6f) << e;
    }
    EXPECT_FLOAT_EQ(Eased(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Eased(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutQuad, 0.25f), 0.125f);
    // The Back shapes leave the 0 to 1 range on purpose, so callers can't assume a bounded result.
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
    EXPECT_LT(Eased(Ease::InBack, 0.2f), 0);
    EXPECT_FLOAT_EQ(Eased(Ease::Linear, 2), 1);  // clamped
}

}  // namespace
}  // namespace zirra
