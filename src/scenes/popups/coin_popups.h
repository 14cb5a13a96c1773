#pragma once

// The popups and the button through which coins become keys or a video becomes coins, for any scene with a
// currency store and a popup manager: the key exchange ("store"), the coins a video earned
// ("reward_ad_granted"), and the free-coins button.

#include <string>

namespace zirra {

class Node;
class RewardAdButton;
class RewardAdGrantedPopup;
class StorePopup;

inline constexpr const char* kStorePopupId = "store";
inline constexpr const char* kRewardGrantedPopupId = "reward_ad_granted";

StorePopup& BuildStorePopup(Node& canvas);
RewardAdGrantedPopup& BuildRewardGrantedPopup(Node& canvas);
// The button, sized by the caller; it stands only while a video is available.
RewardAdButton& BuildRewardAdButton(Node& parent, int coins, std::string placement);

}  // namespace zirra
