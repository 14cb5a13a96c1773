/*
 * Sends clicks to the screen manager and fades its own canvas group when a switch starts or ends
 * at the home screen. Both subscriptions are made once, at start.
 */
#include "framework/ui/screen_back_button.h"

#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "framework/ui/screen_manager.h"
#include "framework/ui/ui_animation.h"

namespace zirra {

Button* ScreenBackButton::GetButton() const {
    return node().Get<Button>();
}

void ScreenBackButton::Start() {
    if (Button* button = GetButton()) button->onClick.Subscribe(Bind(*this, &ScreenBackButton::OnButtonClicked));
    // The first screen shown raises no switch event, so this alpha stands until the player leaves
    // home.
    CG().SetAlpha(0);
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->OnSwitchingScreens.Subscribe(Bind(*this, &ScreenBackButton::OnSwitchingScreens));
}

void ScreenBackButton::OnButtonClicked() {
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Back();
}

void ScreenBackButton::OnSwitchingScreens(const std::string& from, const std::string& to) {
    ScreenManager* screens = ScreenManager::Instance();
    if (!screens) return;
    // A switch between two screens that are both not home matches neither branch and leaves the
    // alpha alone.
    if (to == screens->HomeScreenId())
        PlayAnimation(UIAnimation::Alpha(CG(), 1, 0, fadeDuration));
    else if (from == screens->HomeScreenId())
        PlayAnimation(UIAnimation::Alpha(CG(), 0, 1, fadeDuration));
}

void ScreenBackButton::PlayAnimation(UIAnimation& tween) {
    tween.style = UIAnimation::Style::EaseOut;
    tween.startOnFirstFrame = true;
    tween.Play();
}

}  // namespace zirra
