/*
 * Animates one property of a node between two values over time. A static factory finds or adds the
 * component for that property and fills it in; the caller may adjust it and then calls Play. Play
 * resolves the target component, reads the start value if asked, and starts at once or after a
 * delay. Each Update then turns elapsed time into an eased fraction and writes the value. At the
 * end the animation finishes, repeats or swaps its ends, and only a finish runs the callbacks.
 */
#include "framework/ui/ui_animation.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zirra {

const char* UIAnimation::TypeName(Type type) {
    switch (type) {
        case Type::PositionX:
            return "PositionX";
        case Type::PositionY:
            return "PositionY";
        case Type::ScaleX:
            return "ScaleX";
        case Type::ScaleY:
            return "ScaleY";
        case Type::RotationZ:
            return "RotationZ";
        case Type::Width:
            return "Width";
        case Type::Height:
            return "Height";
        case Type::Color:
            return "Color";
        case Type::Alpha:
            return "Alpha";
    }
    return "Unknown";
}

void UIAnimation::Start() {
    if (playOnStart) Play();
}

// Looks up the component that colour and alpha animations write to, anew at each Play. A false
// result makes Play stop before it touches anything.
bool UIAnimation::Init() {
    // A node already on its way out (a scene closing, a pooled sprite being retired) has nothing left to animate,
    // and its components no longer answer.
    if (!node().IsAlive()) return false;
    // Every node carries a layout rectangle, so the position and size types always find theirs.
    if (type == Type::Color) graphic_ = node().Get<Graphic>();
    if (type == Type::Alpha) canvasGroup_ = node().Get<CanvasGroup>();
    if (type == Type::Alpha && !canvasGroup_ && addCanvasGroupAtPlay) {
        CanvasGroup& group = node().Add<CanvasGroup>();
        group.blocksRaycasts = false;
        // Remembered separately so that DestroyAnimation removes a group added here, but not one
        // the node already had.
        canvasGroup_ = addedCanvasGroup_ = Ref<CanvasGroup>(&group);
    }
    return Check();
}

// Only colour and alpha can fail here; the reason is logged with the node's name.
bool UIAnimation::Check() const {
    const char* missing = nullptr;
    if (type == Type::Color && !graphic_) missing = "Graphic";
    if (type == Type::Alpha && !canvasGroup_) missing = "CanvasGroup";
    if (!missing) return true;
    LogError("[UIAnimation] Cannot play {} animation on {} because it has no {} component", TypeName(type),
             node().name(), missing);
    return false;
}

float UIAnimation::ReadValue() const {
    const Node& n = node();
    switch (type) {
        case Type::PositionX:
            return n.anchoredPosition().x;
        case Type::PositionY:
            return n.anchoredPosition().y;
        case Type::ScaleX:
            return n.scale().x;
        case Type::ScaleY:
            return n.scale().y;
        case Type::RotationZ:
            return n.rotation();
        case Type::Width:
            return n.sizeDelta().x;
        case Type::Height:
            return n.sizeDelta().y;
        case Type::Alpha:
            return canvasGroup_ ? canvasGroup_->alpha : 0.f;
        case Type::Color:
            // A colour does not fit in a float, so Play reads it from the graphic itself.
            return 0;
    }
    return 0;
}

void UIAnimation::Play() {
    if (!Init()) return;
    // The start value is read when Play is called, before any delay, so changes made to the node
    // during the delay are not picked up.
    if (useCurrentFrom) {
        if (type == Type::Color)
            fromColor = graphic_->color();
        else
            fromValue = ReadValue();
    }
    // Puts the node at its start value now instead of at the next update, and holds it there
    // through a delay. With a duration of 0 this already writes the end value.
    if (startOnFirstFrame) UpdateAnimation(0);
    if (startDelay > 0) {
        // Its own routine each time: every pending delay restarts the run when it fires.
        StartRoutine(DelayedStart(startDelay));
        return;
    }
    elapsedTime = 0;
    isPlaying_ = true;
    world().KeepAwake();
}

Routine UIAnimation::DelayedStart(float delay) {
    co_await Seconds(delay);
    PlayAnimation();
}

// Starts the run after a delay. It does not repeat the lookup or the reading of the start value,
// which Play has done.
void UIAnimation::PlayAnimation() {
    elapsedTime = 0;
    isPlaying_ = true;
    world().KeepAwake();
}

void UIAnimation::DestroyAnimation() {
    // The component stays on the node until the frame ends. The flag keeps GetUIAnimation from
    // handing it out again in the meantime.
    isDestroyed_ = true;
    if (addedCanvasGroup_) world().Destroy(*addedCanvasGroup_);
    world().Destroy(*this);
}

float UIAnimation::GetLerpT(float time) const {
    // A zero duration counts as complete, which also avoids a division by zero. Time past the end
    // is cut to the duration, so u does not exceed 1. Halfway, at u = 0.5, ease-in gives 0.125 and
    // ease-out gives 0.875.
    const float u = duration == 0 ? 1.f : std::min(time, duration) / duration;
    switch (style) {
        case Style::Linear:
            return u;
        case Style::EaseIn:
            return u * u * u;
        case Style::EaseOut:
            return 1 - (1 - u) * (1 - u) * (1 - u);
        case Style::Custom:
            // A curve with no keys would hold everything at its start (a zoom popup at scale 0): it runs straight.
            return animationCurve.empty() ? u : animationCurve.Evaluate(u);
    }
    return u;
}

void UIAnimation::UpdateAnimation(float time) {
    SetValue(GetLerpT(time));
}

void UIAnimation::SetValue(float t) {
    Node& n = node();
    // Not clamped, so a custom curve may overshoot: from 10 to 30 with t = 1.1 gives 32.
    const float v = fromValue + (toValue - fromValue) * t;
    switch (type) {
        case Type::PositionX:
            // Each axis type writes its own component and keeps the other, so x and y animations
            // can run on one node together.
            n.SetAnchoredPosition({v, n.anchoredPosition().y});
            break;
        case Type::PositionY:
            n.SetAnchoredPosition({n.anchoredPosition().x, v});
            break;
        case Type::ScaleX:
            n.SetScale(Vec2{v, n.scale().y});
            break;
        case Type::ScaleY:
            n.SetScale(Vec2{n.scale().x, v});
            break;
        case Type::RotationZ:
            n.SetRotation(v);
            break;
        case Type::Width:
            n.SetSizeDelta({v, n.sizeDelta().y});
            break;
        case Type::Height:
            n.SetSizeDelta({n.sizeDelta().x, v});
            break;
        case Type::Color:
            // Colours are clamped, unlike the numeric types, so an overshooting curve stops at
            // either end colour.
            if (graphic_) graphic_->SetColor(zirra::Color::Lerp(fromColor, toColor, std::clamp(t, 0.f, 1.f)));
            break;
        case Type::Alpha:
            if (canvasGroup_) canvasGroup_->SetAlpha(v);
            break;
    }
}

void UIAnimation::Update() {
    if (!isPlaying_) return;
    // Asked for again on each playing frame, as the run lasts longer than the request made when it
    // started.
    world().KeepAwake();
    elapsedTime += time().deltaTime;
    // Written before the end test so that the last frame lands on the end value. With a duration
    // of 0.25 and 0.27 elapsed, the time is cut to 0.25.
    UpdateAnimation(elapsedTime);
    if (elapsedTime < duration) return;
    // Cleared before the loop type is handled, because Play sets it again for a new round; with a
    // start delay it stays false until the delay is over.
    isPlaying_ = false;
    switch (loopType) {
        case LoopType::None: {
            // Marked destroyed before the callbacks run, so a callback that animates the same
            // property gets a new component instead of this finished one.
            if (destroyOnFinish) DestroyAnimation();
            // Copied: a callback may add callbacks to a fresh animation of the same node.
            auto callbacks = onFinished_;
            // Checked again before each callback, since an earlier one may have destroyed the
            // node.
            Ref<Node> owner = node();
            for (auto& callback : callbacks)
                if (owner && callback) callback(*owner);
            break;
        }
        case LoopType::Repeat:
            Play();
            break;
        case LoopType::Reverse:
            // Keeps Play from replacing the swapped start with a fresh reading. A run from 0 to 10
            // is followed by one from 10 to 0, and so on.
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
            Play();
            break;
    }
}

// --- On a node ---

UIAnimation& UIAnimation::GetUIAnimation(Node& node, Type type) {
    // A node has one live animation per type through this path, so two requests for the same
    // property do not compete. A reused one keeps whatever the caller does not set again, such as
    // its style, loop type, delay and finished callbacks.
    for (UIAnimation* a : node.GetAll<UIAnimation>())
        if (a->type == type && !a->isDestroyed_) return *a;
    UIAnimation& created = node.Add<UIAnimation>();
    created.type = type;
    return created;
}

UIAnimation& UIAnimation::CreateUIAnimation(Node& node, Type type, float duration, bool useCurrentFrom) {
    UIAnimation& a = GetUIAnimation(node, type);
    a.duration = duration;
    a.useCurrentFrom = useCurrentFrom;
    // The component removes itself after a run that does not loop.
    a.destroyOnFinish = true;
    return a;
}

UIAnimation& UIAnimation::CreateAnimation(Type type, Node& node, bool useCurrentFrom, float from, float to,
                                          float duration) {
    UIAnimation& a = CreateUIAnimation(node, type, duration, useCurrentFrom);
    a.fromValue = from;
    a.toValue = to;
    return a;
}

UIAnimation& UIAnimation::CreateColorAnimation(Node& node, bool useCurrentFrom, zirra::Color from, zirra::Color to,
                                               float duration) {
    UIAnimation& a = CreateUIAnimation(node, Type::Color, duration, useCurrentFrom);
    // With the current colour as the start, Play fills fromColor in, so the argument is ignored.
    if (!useCurrentFrom) a.fromColor = from;
    a.toColor = to;
    return a;
}

void UIAnimation::DestroyAllAnimations(Node& node) {
    for (UIAnimation* a : node.GetAll<UIAnimation>()) a->DestroyAnimation();
}

void UIAnimation::PlayAllById(Node& node, std::string_view id) {
    for (UIAnimation* a : node.GetAll<UIAnimation>())
        if (a->id == id) a->Play();
}

void UIAnimation::StopAllById(Node& node, std::string_view id) {
    // Only the flag is cleared: the value stays where it is, no finished callback runs, and a
    // delay already counting still starts its run.
    for (UIAnimation* a : node.GetAll<UIAnimation>())
        if (a->id == id) a->isPlaying_ = false;
}

UIAnimation* UIAnimation::GetAnimation(Node& node, Type type) {
    // Marked-destroyed components stay on the node until the frame ends, and count here.
    for (auto& c : node.components())
        if (auto* a = dynamic_cast<UIAnimation*>(c.get()); a && a->type == type) return a;
    return nullptr;
}

// Includes components already marked destroyed, as GetAnimation does.
std::vector<UIAnimation*> UIAnimation::GetAnimationsById(Node& node, std::string_view id) {
    std::vector<UIAnimation*> found;
    for (auto& c : node.components())
        if (auto* a = dynamic_cast<UIAnimation*>(c.get()); a && a->id == id) found.push_back(a);
    return found;
}

// --- Per property ---

UIAnimation& UIAnimation::Factory(Node& node, Type type, float duration, float to) {
    // The form without a start value: the run begins wherever the property stands when Play is
    // called.
    UIAnimation& a = GetUIAnimation(node, type);
    a.duration = duration;
    a.destroyOnFinish = true;
    a.toValue = to;
    a.fromValue = 0;  // replaced by the current value when played
    a.useCurrentFrom = true;
    return a;
}

UIAnimation& UIAnimation::Factory(Node& node, Type type, float duration, float from, float to) {
    UIAnimation& a = GetUIAnimation(node, type);
    a.duration = duration;
    a.destroyOnFinish = true;
    a.toValue = to;
    a.fromValue = from;
    // Has to be reset here, because a reused animation may still be set to read its start from the
    // node.
    a.useCurrentFrom = false;
    return a;
}

// Defines both overloads for one property. The name serves as the method and as the enumerator, so
// the two must be spelled alike.
#define ZIRRA_AXIS_FACTORIES(Name)                                                     \
    UIAnimation& UIAnimation::Name(Node& rect, float to, float duration) {             \
        return Factory(rect, Type::Name, duration, to);                                \
    }                                                                                  \
    UIAnimation& UIAnimation::Name(Node& rect, float from, float to, float duration) { \
        return Factory(rect, Type::Name, duration, from, to);                          \
    }
ZIRRA_AXIS_FACTORIES(PositionX)
ZIRRA_AXIS_FACTORIES(PositionY)
ZIRRA_AXIS_FACTORIES(ScaleX)
ZIRRA_AXIS_FACTORIES(ScaleY)
ZIRRA_AXIS_FACTORIES(RotationZ)
ZIRRA_AXIS_FACTORIES(Width)
ZIRRA_AXIS_FACTORIES(Height)
#undef ZIRRA_AXIS_FACTORIES

UIAnimation& UIAnimation::Alpha(Node& node, float to, float duration) {
    // An alpha animation cannot play without a group. One added here is not recorded as the
    // animation's own, so it stays on the node afterwards.
    if (!node.Get<CanvasGroup>()) node.Add<CanvasGroup>();
    return Factory(node, Type::Alpha, duration, to);
}

UIAnimation& UIAnimation::Alpha(Node& node, float from, float to, float duration) {
    if (!node.Get<CanvasGroup>()) node.Add<CanvasGroup>();
    return Factory(node, Type::Alpha, duration, from, to);
}

UIAnimation& UIAnimation::Alpha(CanvasGroup& group, float to, float duration) {
    // The animation lives on the group's node and finds the group again through that node when it
    // plays.
    return Factory(group.node(), Type::Alpha, duration, to);
}

UIAnimation& UIAnimation::Alpha(CanvasGroup& group, float from, float to, float duration) {
    return Factory(group.node(), Type::Alpha, duration, from, to);
}

UIAnimation& UIAnimation::Color(Graphic& graphic, zirra::Color to, float duration) {
    UIAnimation& a = GetUIAnimation(graphic.node(), Type::Color);
    a.duration = duration;
    a.destroyOnFinish = true;
    a.toColor = to;
    // fromColor needs no value, since Play reads it from the graphic.
    a.useCurrentFrom = true;
    return a;
}

UIAnimation& UIAnimation::Color(Graphic& graphic, zirra::Color from, zirra::Color to, float duration) {
    UIAnimation& a = GetUIAnimation(graphic.node(), Type::Color);
    a.duration = duration;
    a.destroyOnFinish = true;
    a.fromColor = from;
    a.toColor = to;
    a.useCurrentFrom = false;
    return a;
}

// Fades the label out, changes the text while it is clear, and fades it back in, each taking half
// the duration: 0.4 gives 0.2 and 0.2. The colour is taken once at the start, and the label ends
// at full alpha whatever alpha it had before.
void UIAnimation::SwapText(Text& label, std::string text, float duration) {
    const zirra::Color c = label.color();
    UIAnimation& fadeOut = Color(label, c.WithAlpha(1), c.WithAlpha(0), duration * 0.5f);
    fadeOut.style = Style::EaseOut;
    // The label may be destroyed during the fade, so the callback checks this reference before
    // using it.
    Ref<Text> target = label;
    fadeOut.AddFinishedCallback([target, text = std::move(text), c, duration](Node&) {
        if (!target) return;
        target->SetText(text);
        // The fade-out is already marked destroyed when this runs, so the call gets a new
        // animation without the callback that swaps the text.
        UIAnimation& fadeIn = Color(*target, c.WithAlpha(0), c.WithAlpha(1), duration * 0.5f);
        fadeIn.style = Style::EaseOut;
        fadeIn.Play();
    });
    fadeOut.Play();
}

}  // namespace zirra
