#pragma once

// A full-screen page, addressed by id through the screen manager. One is visible at a time; each has a show and
// a hide transition (fade, horizontal swipe, or none), keeps the data it was last moved to with, and fits itself
// to the window's safe area whenever it is shown.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/ui_component_base.h"

namespace zirra {

using ScreenData = std::vector<std::any>;

// Fits the node's upper and lower edges inside the safe area of the window, on its first frame and on request.
class AdjustRectTransformForSafeArea : public UIComponentBase {
public:
    void AdjustScreen();
    void ReAdjustScreen() { AdjustScreen(); }

protected:
    void Start() override { AdjustScreen(); }
};

struct TransitionInfo {
    enum class Type { Fade, Swipe };
    bool animate = false;
    Type animationType = Type::Fade;
    float animationDuration = 0.25f;
    UIAnimation::Style animationStyle = UIAnimation::Style::EaseOut;
    Curve animationCurve;
    std::function<void()> onTransition;
};

class Screen : public AdjustRectTransformForSafeArea {
public:
    std::string id;
    TransitionInfo showTransition, hideTransition;

    const std::string& Id() const { return id; }
    const ScreenData& data() const { return data_; }

    virtual void Initialize() {}
    virtual void Show(bool back, bool immediate, const ScreenData& data);
    virtual void Hide(bool back, bool immediate);
    void SetVisibility(bool visible);

protected:
    virtual void OnShowing() {}
    virtual void OnHiding() {}

private:
    void Transition(bool show, bool back, bool immediate);

    ScreenData data_;
};

}  // namespace zirra
