#pragma once

// The bar over the word-search screens: the back button, the coins and keys, the category's title and, on a
// pre-made level, the level number. It stays clear on the home screen, which has a bar of its own, and fades in
// as soon as the player leaves it.

#include "engine/component.h"

namespace zirra {
class CanvasGroup;
class Text;
}  // namespace zirra

namespace zirra::wordsearch {

// The category's name as the bar shows it: the numbers " 1", " 2" and " 3" of a series are dropped.
std::string TopBarTitle(std::string displayName);

class TopBar final : public Component {
public:
    static constexpr float kFadeSeconds = 0.5f;
    std::string homeScreenId = "main";
    // The menu of every category, which names none of them.
    std::string menuScreenId = "categories";

    Ref<CanvasGroup> backButton, mainScreenContainer, categoryContainer;
    Ref<Text> categoryNameText, levelNumberText;
    Ref<Text> coinAmountText, keyAmountText;
    Ref<Text> coinAmountText_TMP, keyAmountText_TMP;

    void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);
    void FadeIn(CanvasGroup& group);
    void FadeOut(CanvasGroup& group);

protected:
    void Start() override;
    void Update() override;

private:
    bool subscribed_ = false;
};

}  // namespace zirra::wordsearch
