#pragma once

// The popup ("category_selected") of the category screen: play a random board of the category (new, or the one
// saved) or its pre-made levels (the next one, or the level list). Choosing a new random board turns the popup
// to the difficulty buttons first. It closes with an action text and, for a new board, the difficulty index.
// A category without pre-made levels offers its random boards alone.

#include "framework/ui/popup.h"

namespace zirra {
class CanvasGroup;
class Text;
}  // namespace zirra

namespace zirra::wordsearch {

class CategorySelectedPopup final : public Popup {
public:
    static constexpr float kFadeSeconds = 0.35f;

    Ref<Text> categoryNameText, categoryIconImage;
    Ref<CanvasGroup> selectModeContainer, selectDifficultyContainer;
    Ref<Text> casualPlayButtonText;
    Ref<CanvasGroup> casualContinueButton, progressPlayButton;
    Ref<CanvasGroup> progressLevelsButton;  // the level list; dimmed, as the next level, for a category without levels
    Ref<Text> progressMessageText;

    void OnCasualSelected();
    void OnDifficultySelected(int difficultyIndex);
    // "casual_continue", "progress_play" or "progress_levels".
    void OnAction(const std::string& action) { HideWithAction(action); }

protected:
    // Input: [0] the `const CategoryInfo*`, [1] a random board is saved, [2] every pre-made level is done.
    void OnShowing(const PopupData& inData) override;
};

}  // namespace zirra::wordsearch
