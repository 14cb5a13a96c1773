#pragma once

// The popup ("level_completed") the manager opens when the last word of a board is found. It shows the coins won,
// lets the player take them once, or twice over after a rewarded video, credits them once their fly-in is over
// and then offers the way on: the next pre-made level or a new board (a confirmed close), the categories or the
// home screen (a cancelled close). The manager's close callback acts on the choice.
//
// A claimed reward is owed from the claim until it lands, so a pause, a change of scene or quitting during the
// fly-in still pays it, once. The back key leaves an unclaimed reward open.

#include <cstdint>

#include "framework/owed.h"
#include "framework/ui/popup.h"

namespace zirra {
class Text;
}

namespace zirra::wordsearch {

class LevelCompletedPopup final : public Popup {
public:
    // Seconds: buttons appear after the first, the video button after both; the claim lands after the last.
    static constexpr double kButtonDelay = 0.1, kVideoDelay = 0.35, kFlyIn = 2;

    Ref<Node> playAgainButton, nextLevelButton, backToHomeButton, backToCategoriesButton, rewardsClaimButton,
        rewardsClaimButton_Ads;
    Ref<Node> effectConfettiBurst, effectCoinsAttraction, effectKeysAttraction;
    Ref<Text> rateCoinRewardsText_Ads, rateKeyRewardsText_Ads;
    Ref<Node> rewardsContainer, coinRewardContainer, keyRewardContainer;
    Ref<Text> coinRewardAmountText, keyRewardAmountText;

    bool progressLevelCompleted = false;
    int coinsAwarded = 0;
    int keysAwarded = 0;
    bool lastLevel = false;
    bool claimAlready = false;
    int ratioReward = 1;

    void OnClickClaimCompletedRewards();
    void OnClickClaimCompletedRewards_Ads();
    void GetClaimCompletedRewards();
    void ShowNextButtons();
    void CompleteMethod_CompletedRewards_Ads(bool completed);
    // The buttons of the way on: next and play again close confirmed, home and categories cancelled.
    void OnClickNext() { Hide(false); }
    void OnClickLeave() { Hide(true); }

protected:
    void OnShowing(const PopupData& inData) override;
    void OnDisable() override;

private:
    bool HasReward() const { return coinsAwarded > 0 || keysAwarded > 0; }
    bool VideoAvailable() const;
    std::string Placement() const;
    void ShowWayOn(uint64_t showing);
    Routine ButtonCheck(uint64_t showing);
    Routine AfterClaim(uint64_t showing, OwedId debt);

    uint64_t showing_ = 0;  // each showing's tasks stop once a later showing begins
};

}  // namespace zirra::wordsearch
