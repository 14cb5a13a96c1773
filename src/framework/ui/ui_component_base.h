#pragma once

// The base of the framework's user-interface components: quick access to the node's rectangle and canvas group,
// and three small attention effects built from tweens — a horizontal shake, a scale pulse and a rotation twist.
// Each effect has its own routine, so all three may run at once; starting one again restarts only that one.

#include "engine/component.h"
#include "engine/geometry.h"

namespace zirra {

class CanvasGroup;

class UIComponentBase : public Component {
public:
    // The node's rectangle; every node has one.
    Node& RectT() const { return node(); }
    // The node's canvas group, added on first use when it has none.
    CanvasGroup& CG();

    void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
    void ShakeLeft(float origX, float animDuration, float shakeForce);
    void ShakeRight(float origX, float animDuration, float shakeForce);
    void Pulse(Vec2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
    void Twist(int twistAmount, float twistForce, float twistAnimDuration);
    void StopRoutine(RoutineHandle& routine);

private:
    Routine ShakeRoutine(float origX, int shakeAmount, float shakeForce, float duration);
    Routine PulseRoutine(Vec2 origScale, int pulseAmount, float pulseForce, float duration);
    Routine TwistRoutine(int twistAmount, float twistForce, float duration);

    RoutineHandle shakeRoutine_, pulseRoutine_, twistRoutine_;
    Ref<CanvasGroup> canvasGroup_;
};

}  // namespace zirra
