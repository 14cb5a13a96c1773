/*
 * Moves a popup through its states by starting UI animations whose finished callbacks take the
 * last step. Show and Hide change the state before they call out, so a second Show while opening,
 * or a second Hide from the close callback, is turned away. The finished callbacks hold a weak
 * handle and check the state again, since the popup may be gone or already hiding by then.
 */
#include "framework/ui/popup.h"

#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "framework/seams.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/ui_animation.h"

namespace zirra {

std::string PopupAction(const PopupData& outData, size_t index) {
    if (index >= outData.size()) return {};
    // The pointer form of any_cast gives null for another type instead of throwing, so both forms
    // can be tried. A string literal put into a std::any is held as const char*.
    if (const auto* text = std::any_cast<std::string>(&outData[index])) return *text;
    if (const auto* text = std::any_cast<const char*>(&outData[index])) return *text ? *text : "";
    return {};
}

void Popup::Initialize() {
    node().SetActive(false);
    CG().SetAlpha(0);
    state_ = State::Hidden;
}

bool Popup::Show(PopupData inData, PopupClosed callback) {
    // Refused before anything is stored, so an open popup keeps the callback it was shown with.
    if (state_ != State::Hidden) return false;
    callback_ = std::move(callback);
    state_ = State::Showing;
    node().SetActive(true);
    if (animType == AnimType::Zoom)
        DoZoomAnim();
    else
        DoFadeAnim();
    OnShowing(inData);
    // Drawn over every popup already open, as it is above them in the stack; one it opened itself stays below.
    node().SetAsLastSibling();
    ResumeCountdown();
    return true;
}

void Popup::OnShowing(const PopupData&) {}

void Popup::OnHiding() {
    if (PopupManager::Exists()) PopupManager::Instance()->OnPopupHiding(*this);
    ResumeCountdown();
}

void Popup::ResumeCountdown() {
    if (auto* seams = world().services().Get<FrameworkSeams>(); seams && seams->resumeCountdown)
        seams->resumeCountdown();
}

void Popup::DoFadeAnim() {
    UIAnimation& fade = UIAnimation::Alpha(CG(), 0, 1, animDuration);
    fade.startOnFirstFrame = true;
    Ref<Popup> self = this;
    fade.AddFinishedCallback([self](Node&) {
        if (self && self->state_ == State::Showing) self->state_ = State::Shown;
    });
    fade.Play();
}

void Popup::DoZoomAnim() {
    UIAnimation& fade = UIAnimation::Alpha(CG(), 0, 1, animDuration);
    fade.style = UIAnimation::Style::EaseOut;
    fade.startOnFirstFrame = true;
    fade.Play();
    // The fade covers the whole popup, but the zoom scales just the container when one is set.
    Node& container = animContainer ? *animContainer : node();
    UIAnimation& x = UIAnimation::ScaleX(container, 0, 1, animDuration);
    x.style = UIAnimation::Style::Custom;
    x.animationCurve = animCurve;
    x.startOnFirstFrame = true;
    x.Play();
    UIAnimation& y = UIAnimation::ScaleY(container, 0, 1, animDuration);
    y.style = UIAnimation::Style::Custom;
    y.animationCurve = animCurve;
    y.startOnFirstFrame = true;
    Ref<Popup> self = this;
    // One callback is enough for the three animations, as they share the same duration.
    y.AddFinishedCallback([self](Node&) {
        if (self && self->state_ == State::Showing) self->state_ = State::Shown;
    });
    y.Play();
}

void Popup::Hide(bool cancelled, const PopupData& outData) {
    if (state_ == State::Hidden || state_ == State::Hidding) return;
    if (state_ == State::Showing) {
        // The in-animation stops where it is and never completes.
        UIAnimation::DestroyAllAnimations(node());
        // The zoom runs on the container, so clearing the popup's own node would not reach it.
        if (animContainer) UIAnimation::DestroyAllAnimations(*animContainer);
    }
    state_ = State::Hidding;
    if (callback_) {
        // Taken out of the member before the call, so it runs at most once for each Show. The
        // explicit null is needed because a moved-from std::function has no specified content.
        auto callback = std::move(callback_);
        callback_ = nullptr;
        callback(cancelled, outData);
    }
    // A fresh component: the in-animation's may still be on the node until the frame ends.
    UIAnimation& fade = UIAnimation::CreateAnimation(UIAnimation::Type::Alpha, node(), false, 1, 0, animDuration);
    fade.style = UIAnimation::Style::EaseOut;
    fade.startOnFirstFrame = true;
    Ref<Popup> self = this;
    fade.AddFinishedCallback([self](Node& n) {
        if (!self || self->state_ != State::Hidding) return;
        self->state_ = State::Hidden;
        n.SetActive(false);
    });
    fade.Play();
    // Leaves the manager's stack while the fade still runs, so a back key pressed during the fade
    // already goes to the popup below.
    OnHiding();
}

}  // namespace zirra
