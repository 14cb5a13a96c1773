#pragma once

// Grows or shrinks a node's scale from one value to another over a time, with easing, after an optional delay,
// once, several times or for ever, optionally back and forth. It lives on the node it moves and removes itself
// when it ends; the completion callback runs once, and not at all if the tween is killed.
//
//     TweenScale(button, {1, 1}, 0.25f, Ease::OutCubic).From({0, 0}).Delay(0.1f);

#include <functional>

#include "engine/anim/easing.h"
#include "engine/component.h"
#include "engine/geometry.h"

namespace zirra {

class ScaleTween : public Component {
public:
    ScaleTween(Vec2 from, Vec2 to, float duration, Ease ease);

    ScaleTween& From(Vec2 from);
    ScaleTween& Delay(float seconds);
    // `times` passes in all (-1: for ever); with `yoyo` every second pass runs backwards.
    ScaleTween& Loops(int times, bool yoyo = false);
    // Counts unscaled time, so that it runs while the game is paused.
    ScaleTween& Unscaled(bool unscaled = true);
    // Runs when the last pass ends. With a `guard`, only while the guard is alive.
    ScaleTween& OnComplete(std::function<void()> done, const Object* guard = nullptr);

    bool playing() const { return !finished_; }
    // Stops where it is; with `complete`, jumps to the end and calls back first.
    void Kill(bool complete = false);
    // Kills every scale tween on `node`.
    static void KillAll(Node& node, bool complete = false);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Apply(float progress);
    void Finish();

    Vec2 from_, to_;
    float duration_;
    Ease ease_;
    float delay_ = 0;
    int loops_ = 1;
    bool yoyo_ = false;
    bool unscaled_ = false;
    double elapsed_ = 0;
    bool finished_ = false;
    std::function<void()> done_;
    Ref<const Object> guard_;
    bool guarded_ = false;
};

// A scale tween on `node` from its present scale to `to`.
ScaleTween& TweenScale(Node& node, Vec2 to, float duration, Ease ease = Ease::OutQuad);

}  // namespace zirra
