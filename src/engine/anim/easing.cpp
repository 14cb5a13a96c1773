/*
 * Eased picks a base curve and a form for each Ease, then runs the curve as it is, mirrored, or
 * half of each. Only the forms that start slowly are written out and the rest derive from them, so
 * a base curve must give 0 at 0 and 1 at 1.
 */
#include "engine/anim/easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zirra {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kTau = 2 * std::numbers::pi_v<float>;

float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InBack(float t) {
    return t * t * ((kBack + 1) * t - kBack);
}
float InElastic(float t) {
    // Without this the start would come out at about -0.0005 instead of 0.
    if (t <= 0 || t >= 1) return t;
    return -std::pow(2.f, 10 * (t - 1)) * std::sin((t - 1.075f) * kTau / 0.3f);
}

// The out and in-out forms are the in form mirrored.
float Out(float (*in)(float), float t) {
    return 1 - in(1 - t);
}
float InOut(float (*in)(float), float t) {
    // With InQuad, 0.75 gives 1 - 0.25 / 2 = 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

struct Shape {
    float (*in)(float);
    enum { In, Out, InOut } form;
};

}  // namespace

float Eased(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    static constexpr float (*kLinear)(float) = nullptr;
    // Indexed by the value of Ease, so the rows must keep the enum's order.
    static const Shape kShapes[] = {
        {kLinear, Shape::In},      {InQuad, Shape::In},    {InQuad, Shape::Out},    {InQuad, Shape::InOut},
        {InCubic, Shape::In},      {InCubic, Shape::Out},  {InCubic, Shape::InOut}, {InBack, Shape::In},
        {InBack, Shape::Out},      {InBack, Shape::InOut}, {InElastic, Shape::In},  {InElastic, Shape::Out},
        {InElastic, Shape::InOut},
    };
    const Shape& shape = kShapes[int(ease)];
    if (!shape.in) return t;
    switch (shape.form) {
        case Shape::In:
            return shape.in(t);
        case Shape::Out:
            return Out(shape.in, t);
        case Shape::InOut:
            return InOut(shape.in, t);
    }
    return t;
}

}  // namespace zirra
