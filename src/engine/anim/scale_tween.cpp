/*
 * Each update turns the time since the start, less the delay, into a pass number and a progress
 * within that pass, and writes the eased scale to the node. Running out of passes and Kill both
 * set the finished flag, after which updates and further kills do nothing.
 */
#include "engine/anim/scale_tween.h"

#include "engine/world.h"

namespace zirra {

ScaleTween::ScaleTween(Vec2 from, Vec2 to, float duration, Ease ease)
    : from_(from), to_(to), duration_(std::max(0.f, duration)), ease_(ease) {}

ScaleTween& ScaleTween::From(Vec2 from) {
    from_ = from;
    // Shows the start scale at once only if no delay is set yet: From before Delay applies it
    // during the wait, while Delay before From leaves the node's scale alone until the wait is
    // over.
    if (elapsed_ == 0 && delay_ == 0 && isActiveAndEnabled()) Apply(0);
    return *this;
}

ScaleTween& ScaleTween::Delay(float seconds) {
    delay_ = std::max(0.f, seconds);
    return *this;
}

ScaleTween& ScaleTween::Loops(int times, bool yoyo) {
    loops_ = times == 0 ? 1 : times;
    yoyo_ = yoyo;
    return *this;
}

ScaleTween& ScaleTween::Unscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

ScaleTween& ScaleTween::OnComplete(std::function<void()> done, const Object* guard) {
    done_ = std::move(done);
    guard_ = Ref<const Object>(guard);
    guarded_ = guard != nullptr;
    return *this;
}

void ScaleTween::OnEnable() {
    if (delay_ == 0 && elapsed_ == 0) Apply(0);
    world().KeepAwake();
}

void ScaleTween::Apply(float progress) {
    const float t = Eased(ease_, progress);
    node().SetScale(from_ + (to_ - from_) * t);
}

void ScaleTween::Update() {
    if (finished_) return;
    world().KeepAwake();
    elapsed_ += unscaled_ ? time().unscaledDeltaTime : time().deltaTime;
    const double running = elapsed_ - delay_;
    if (running < 0) return;
    // Comes before the division, and ends even a tween set to loop for ever.
    if (duration_ <= 0) {
        Finish();
        return;
    }
    const double passes = running / duration_;
    if (loops_ > 0 && passes >= loops_) {
        Finish();
        return;
    }
    // With delay 0.1 and duration 0.25, 0.45 s elapsed is 1.4 passes: pass 1 at progress 0.4, or
    // 0.6 with yoyo.
    const int pass = int(passes);
    float progress = float(passes - pass);
    if (yoyo_ && pass % 2 == 1) progress = 1 - progress;
    Apply(progress);
}

void ScaleTween::Finish() {
    if (finished_) return;
    finished_ = true;
    // An even number of yoyo passes ends on the start scale; an endless tween that is completed
    // lands on the end scale.
    const bool endsBackwards = yoyo_ && loops_ > 0 && loops_ % 2 == 0;
    Apply(endsBackwards ? 0 : 1);
    world().Destroy(*this);
    // Moved to a local so that the callback does not run from a member of the component just
    // handed to Destroy.
    auto done = std::move(done_);
    if (done && (!guarded_ || guard_)) done();
}

void ScaleTween::Kill(bool complete) {
    if (finished_) return;
    if (complete) {
        Finish();
        return;
    }
    finished_ = true;
    done_ = nullptr;
    world().Destroy(*this);
}

void ScaleTween::KillAll(Node& node, bool complete) {
    for (ScaleTween* tween : node.GetAll<ScaleTween>()) tween->Kill(complete);
}

ScaleTween& TweenScale(Node& node, Vec2 to, float duration, Ease ease) {
    return node.Add<ScaleTween>(node.scale(), to, duration, ease);
}

}  // namespace zirra
