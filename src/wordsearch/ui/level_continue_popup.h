#pragma once

// The popup ("level_continue") shown when the journey countdown runs out. Three ways on: more seconds for coins,
// more seconds after a rewarded video, or giving up, which drops the level's board in progress and goes back.
// Too few coins open the key-and-coin store over it; it stays for the player to choose again.

#include <cstdint>

#include "framework/ui/popup.h"

namespace zirra {
class Text;
}

namespace zirra::wordsearch {

class LevelContinuePopup final : public Popup {
public:
    // Seconds: the video and coins buttons come after the first two, the give-up button after the third.
    static constexpr double kButtonDelay = 0.1, kVideoDelay = 0.35, kGiveUpDelay = 0.5;

    Ref<Node> ButtonPlay_Continue_Coins, ButtonPlay_Continue_Ads, ButtonPlay_NoThanks;
    Ref<Node> rewardsContainer, coinRewardContainer, TimerTimeAttackContainer;
    Ref<Text> coinRewardAmountText, addTimeAmountText;

    int coinsAwarded = 30;  // the price of going on
    int addTime = 30;       // seconds

    void OnClickPlayContinue_Coins();
    void OnClickPlayContinue_Ads();
    void OnClickNoThanks();
    void GetPlayContinue();
    void ShowNextButtons();
    void CompleteMethod_CompletedRewards_Ads(bool completed);

protected:
    void OnShowing(const PopupData& inData) override;
    void OnDisable() override;

private:
    // Showing or shown: a popup on its way out takes no more choices.
    bool Open() const;
    Routine ButtonSequence(uint64_t showing);
    Routine HideButtons();

    uint64_t showing_ = 0;
};

}  // namespace zirra::wordsearch
