#pragma once

// A modal dialog, opened by id through the popup manager with input values and a close callback. It animates in
// (fade or zoom) and always fades out; the back key closes the top one when it allows that.
//
// States: Hidden -> Show -> Showing -> (in-animation ends) -> Shown; Showing or Shown -> Hide -> Hidding ->
// (fade ends) -> Hidden. It leaves the manager's stack when it starts hiding.

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "framework/ui/ui_component_base.h"

namespace zirra {

using PopupData = std::vector<std::any>;
// (cancelled, outData)
using PopupClosed = std::function<void(bool, const PopupData&)>;

class Popup : public UIComponentBase {
public:
    enum class AnimType { Fade, Zoom };
    enum class State { Shown, Hidden, Showing, Hidding };

    bool canAndroidBackClosePopup = true;
    float animDuration = 0.25f;
    AnimType animType = AnimType::Fade;
    Curve animCurve;
    Ref<Node> animContainer;

    bool CanAndroidBackClosePopup() const { return canAndroidBackClosePopup; }
    State state() const { return state_; }

    virtual void Initialize();
    bool Show(PopupData inData, PopupClosed callback);
    bool Show() { return Show({}, {}); }
    void Hide(bool cancelled, const PopupData& outData);
    void Hide(bool cancelled) { Hide(cancelled, {}); }
    // Buttons are bound to this: a close that is not a cancel, with one action text.
    void HideWithAction(const std::string& action) { Hide(false, PopupData{std::any(action)}); }

protected:
    virtual void OnShowing(const PopupData& inData);
    virtual void OnHiding();

private:
    void DoFadeAnim();
    void DoZoomAnim();
    void ResumeCountdown();

    State state_ = State::Hidden;
    PopupClosed callback_;
};

// The text of an action in a popup's output, or empty.
std::string PopupAction(const PopupData& outData, size_t index = 0);

}  // namespace zirra
