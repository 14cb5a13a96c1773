#pragma once

// The word-connect level-complete popup: it names the level, counts the game points up, fills the category's
// bar, flies the category prize and the extra-word coins to the counter, and offers the next level or the way
// back. It opens with the eleven values of a completion, in the manager's order.

#include "framework/ui/popup.h"
#include "wordconnect/level.h"

namespace zirra {
class Image;
class Text;
}  // namespace zirra

namespace zirra::wordconnect {

class LevelCompletePopup final : public Popup {
public:
    static constexpr const char* kPlayNextAction = "play_next";
    static constexpr const char* kBackAction = "back";

    Ref<Image> backgroundImage;
    Ref<Text> packNameText;
    Ref<Text> levelText;
    Ref<Text> categoryText;
    Ref<Text> extraWordsText;
    Ref<Node> extraWordsCoinMarker;
    Ref<Text> nextLevelButtonText;
    Ref<Text> gamePointsText;
    // The bar: its node shows or hides it, its fill spans the value from the left.
    Ref<Node> categoryProgressSlider;
    Ref<Image> categoryProgressBar;
    Ref<Node> categoryCoinPrizeIcon;

    void OnPlayNextClicked();
    void OnBackClicked();

    // Where the bar stands after `completed` of a category's `levels` levels.
    static float CategoryProgress(int completed, int levels);
    float sliderValue() const { return sliderValue_; }
    bool rewardRunning() const { return bool(animationEnumerator_); }

protected:
    void OnShowing(const PopupData& inData) override;

private:
    Routine RewardRoutine(int pointsBefore, int pointsAwarded, float fromProgress, float toProgress, int categoryCoins,
                          int coinsBefore, int coinsAfter, int extraWords, int extraBefore, int extraAfter);
    void SetSliderValue(float value);
    void Close(const char* action);

    RoutineHandle animationEnumerator_;
    float sliderValue_ = 0;
};

}  // namespace zirra::wordconnect
