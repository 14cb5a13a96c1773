#pragma once

// The popup that pays the home screen's rewards (id "reward_granted"): the three monthly daily-challenge chests,
// the two journey gift boxes, the journey and challenge progress chests and the day-seven daily rewards. Its
// opener writes the reward's index into the hub's `indexReward_Granted`; the popup offers a plain claim and one
// doubled by a video, pays once, applies the reward's side effect, resets the index and closes 1.5 s later.

#include <functional>
#include <string>
#include <vector>

#include "engine/object.h"
#include "framework/ui/popup.h"

namespace zirra {
class Text;
}

namespace zirra::home {

inline constexpr const char* kRewardGrantedPopup = "reward_granted";

// One row of the reward table, by index 1..9.
struct RewardRow {
    int index;
    int coins;
    int image;  // which picture of the popup shows
    const char* placement;
    const char* itemType;
    const char* itemId;       // plain claim
    const char* itemIdVideo;  // claim doubled by a video
};
// The row of `index`, or null for an index outside the table.
const RewardRow* RewardFor(int index);

class RewardGrantedPopup : public Popup {
public:
    // Scene values.
    Ref<Node> ButtonClaim_Ads, ButtonClaim;
    Ref<Text> textAmountOfCoins_Ads, textAmountOfCoins, textAmountOfKeys, text1More;
    Ref<Node> iconCoins, iconKeys;
    std::vector<Ref<Node>> imageReward;
    Ref<Node> effectConfettiBurst, effectCoinsAttraction, effectKeysAttraction;

    bool isClick = false;
    bool claimAlready = false;
    int indexReward = 0;
    int amountOfCoins = 0;
    int amountOfKeys = 0;
    std::string placement_reward;
    std::string placement_RV;
    bool switchForRate = false;
    // Run once at the grant, whichever way the popup then closes, so an opener can mark its reward taken at the
    // moment it is paid. The opener sets it after showing the popup; hiding drops it.
    std::function<void()> onGranted;

    void CheckAmountOfCoins();
    void CheckButtons();
    void Click_Claim_Coins();
    void Click_Claim_Coins_Ads();
    void CompleteMethod(bool completed);
    void Check_GrantedReward();
    void Get_Reward_1_Clicked() { TakeGiftBox(1); }
    void Get_Reward_2_Clicked() { TakeGiftBox(2); }
    void Get_Progress_Chest_Journey_Clicked() { TakeChest("progress_Chest_Journey"); }
    void Get_Progress_Chest_Challenge_Clicked() { TakeChest("progress_Chest_Challenge"); }
    void Check_RateGamePopup();

protected:
    void OnShowing(const PopupData& inData) override;
    void OnHiding() override;

private:
    void Grant(int ratio, bool video);
    void TakeGiftBox(int box);
    void TakeChest(const char* key);
    void Pulse();
    Routine CheckVideo(int retries);
    Routine CloseAfter(float seconds);
};

}  // namespace zirra::home
