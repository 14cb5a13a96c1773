#pragma once

// A button that offers a rewarded video for coins. It stands only while a video is available; a video watched
// to the end grants `coinsToReward` and opens "reward_ad_granted"; a closed one grants nothing.

#include <string>

#include "engine/component.h"
#include "framework/ui/popup.h"

namespace zirra {

class Button;
class Text;

class RewardAdButton : public Component {
public:
    int coinsToReward = 0;
    std::string placementToReward;
    int npaValue = -1;
    std::string ADplacement;

    Button* button() const;
    void OnClick();
    void ShowRewardedAd(const std::string& placement);
    void CompleteMethod(bool completed);
    void OnRewardAdGranted();
    void OnInitialized();
    void OnRewardAdLoaded();
    void OnRewardAdClosed();

protected:
    void Awake() override;
    void OnEnable() override { OnInitialized(); }
};

// Shows the coins a video earned, with their fly-in.
class RewardAdGrantedPopup : public Popup {
public:
    Ref<Text> coinsRewardedText;
    Ref<Node> effectCoinsAttraction;
    int coinsRewarded = 0;

protected:
    void OnShowing(const PopupData& inData) override;
    void OnHiding() override;
};

}  // namespace zirra
