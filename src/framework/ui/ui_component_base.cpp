/*
 * Plays three attention effects on the component's own node as routines: each step starts a tween,
 * then the routine waits that step's duration before starting the next. The steps drive the X
 * position, the two scale axes and the rotation, so the effects do not touch each other's
 * property. Starting an effect stops its previous routine through its stored handle.
 */
#include "framework/ui/ui_component_base.h"

#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "framework/ui/ui_animation.h"

namespace zirra {

CanvasGroup& UIComponentBase::CG() {
    if (!canvasGroup_) {
        canvasGroup_ = node().Get<CanvasGroup>();
        if (!canvasGroup_) canvasGroup_ = &node().Add<CanvasGroup>();
    }
    return *canvasGroup_;
}

// Stops only the routine: a tween it has already started keeps running until another step takes it
// over.
void UIComponentBase::StopRoutine(RoutineHandle& routine) {
    if (routine) Component::StopRoutine(routine);
    routine = {};
}

void UIComponentBase::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
    StopRoutine(shakeRoutine_);
    shakeRoutine_ = StartRoutine(ShakeRoutine(origX, shakeAmount, shakeForce, shakeAnimDuration));
}

void UIComponentBase::ShakeLeft(float origX, float animDuration, float shakeForce) {
    UIAnimation::PositionX(node(), origX - shakeForce, animDuration).Play();
}

void UIComponentBase::ShakeRight(float origX, float animDuration, float shakeForce) {
    UIAnimation::PositionX(node(), origX + shakeForce, animDuration).Play();
}

// With origX 100, force 10 and amount 3 the node goes to 90, 110, 90 and then back to 100. The
// handle is cleared as the last tween starts, not when it ends.
Routine UIComponentBase::ShakeRoutine(float origX, int shakeAmount, float shakeForce, float d) {
    for (int i = 0; i < shakeAmount; ++i) {
        if (i % 2 == 0)
            ShakeLeft(origX, d, shakeForce);
        else
            ShakeRight(origX, d, shakeForce);
        co_await Seconds(d);
    }
    UIAnimation::PositionX(node(), origX, d).Play();
    shakeRoutine_ = {};
}

void UIComponentBase::Pulse(Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration) {
    StopRoutine(pulseRoutine_);
    pulseRoutine_ = StartRoutine(PulseRoutine(origScale, pulseAmount, pulseForce, pulseAnimDuration));
}

Routine UIComponentBase::PulseRoutine(Vec2 origScale, int pulseAmount, float pulseForce, float duration) {
    const float h = duration * 0.5f;
    for (int i = 0; i < pulseAmount; ++i) {
        UIAnimation::ScaleX(node(), origScale.x * pulseForce, h).Play();
        UIAnimation::ScaleY(node(), origScale.y * pulseForce, h).Play();
        co_await Seconds(h);
        UIAnimation::ScaleX(node(), origScale.x, h).Play();
        UIAnimation::ScaleY(node(), origScale.y, h).Play();
        co_await Seconds(h);
    }
    pulseRoutine_ = {};
}

void UIComponentBase::Twist(int twistAmount, float twistForce, float twistAnimDuration) {
    StopRoutine(twistRoutine_);
    twistRoutine_ = StartRoutine(TwistRoutine(twistAmount, twistForce, twistAnimDuration));
}

// With force 10 and amount 2 the angles run 0 to -10, -10 to 10, 10 to -10, then -10 to 0.
Routine UIComponentBase::TwistRoutine(int twistAmount, float force, float d) {
    UIAnimation::RotationZ(node(), 0, -force, d).Play();
    co_await Seconds(d);
    float target = force;
    for (int i = 0; i < twistAmount; ++i) {
        target = i % 2 == 0 ? force : -force;
        UIAnimation::RotationZ(node(), -target, target, d).Play();
        co_await Seconds(d);
    }
    UIAnimation::RotationZ(node(), target, 0, d).Play();
    twistRoutine_ = {};
}

}  // namespace zirra
