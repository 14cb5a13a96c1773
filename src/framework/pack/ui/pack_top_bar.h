#pragma once

// The shell's bar over its screens: the player level with its experience bar, and two pairs of buttons that trade
// places as the player leaves the games list or comes back to it (back and home away from it, settings and store
// on it).

#include "engine/component.h"

namespace zirra {

class CanvasGroup;
class ProgressBar;
class Text;

class PackTopBar final : public Component {
public:
    static constexpr float kFadeSeconds = 0.5f;

    Ref<CanvasGroup> backButton, homeButton, settingsButton, storeButton;
    Ref<ProgressBar> playerLevelProgressBar;
    Ref<Text> playerLevelText;

    void OnSwitchingScreens(const std::string& from, const std::string& to);

protected:
    void Start() override;
    void Update() override;

private:
    static void FadeIn(const Ref<CanvasGroup>& group);
    static void FadeOut(const Ref<CanvasGroup>& group);
};

}  // namespace zirra
