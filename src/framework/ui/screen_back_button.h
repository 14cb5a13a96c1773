#pragma once

// A back button that fades in when the player leaves the home screen and out when the player comes back to it.
// It stays clickable while clear, as the back key would be.

#include <string>

#include "framework/ui/ui_component_base.h"

namespace zirra {

class Button;
class UIAnimation;

class ScreenBackButton : public UIComponentBase {
public:
    // Seconds.
    float fadeDuration = 0.5f;

    Button* GetButton() const;
    void OnButtonClicked();
    void OnSwitchingScreens(const std::string& from, const std::string& to);

protected:
    void Start() override;

private:
    void PlayAnimation(UIAnimation& tween);
};

}  // namespace zirra
