#pragma once

// The overlay over the board when the last word of a level is found: the next level's number and, for a level
// played in order, the pack's progress bar moving on by one level, and the pack's reward when it fills.

#include <functional>

#include "engine/object.h"
#include "framework/ui/ui_component_base.h"

namespace zirra {
class Text;
}

namespace zirra::wordblocks {

class WordBlocksGameManager;

class LevelCompleteHandler final : public UIComponentBase {
public:
    Ref<Text> nextLevelText, rewardProgressText, coinAmountText;
    Ref<Node> rewardProgressSlider;  // the bar's object, shown only for a level played in order
    std::function<void(float)> setProgress;
    Ref<Node> coinContainer;
    Ref<Node> coinMarker;  // where the reward's coins fly from
    float fadeInAnimDuration = 0.35f;
    float progressBarAnimDuration = 0.6f;
    Ref<WordBlocksGameManager> manager;

    void Hide();
    void ShowLevelComplete(int completedLevelNumber, bool nextLevelCompleted);
    bool IsShown() const;

private:
    Routine FadeIn();
    Routine FadeInThenFill(float from, float to);
};

}  // namespace zirra::wordblocks
