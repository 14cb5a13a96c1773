#pragma once

// The two free gem sources: a rewarded video a few times a calendar day, and an inbox of four one-time rewards
// (a gem gift and three boosts, each boost paid by its own gift).

#include <array>
#include <functional>
#include <string>

namespace zirra {
class Preferences;
}

namespace zirra::idle {

struct Battle;
struct BoostShop;
struct Boosts;

struct VideoGift {
    int WatchAdsCount = 5;  // watches left today
    int WatchAdsDefaultValue = 5;
    float gemsPerVideo = 5;
    bool ActivateAds = true;      // the scene's switch: use the ad service at all
    float recheckSeconds = 0.8f;  // after a watch, the service is asked again so it can ready the next video
};
// The scene's start: a new local date ("yyyy-MM-dd") refills the watches.
void CheckAndResetAdsCount(VideoGift& gift, Preferences& prefs, const std::string& today);
// The watch button's words, in the player's language.
struct WatchTexts {
    std::string watch = "WATCH ADS", left = "Left", done = "COLLECTED TODAY";
};
// "WATCH ADS\n5 Left", or "COLLECTED TODAY" once none is left.
std::string WatchLabel(const VideoGift& gift, const WatchTexts& texts = {});
// A video is being shown: one watch is spent and stored.
void SpendWatch(VideoGift& gift, Preferences& prefs);

inline constexpr int kInboxRewards = 4;
struct Inbox {
    std::array<bool, kInboxRewards> collected{};
    bool collectedReward = false;  // some reward was collected while the scene runs
};
void LoadInbox(Inbox& inbox, const Preferences& prefs);
// Grants reward `type` (its gems, then its boost at the shop's price) and marks it collected; nothing for a
// reward already collected or an unknown type. `saveGrant` runs between the grant and the stored mark, so that
// what was granted is kept before the mark says so.
bool GiveReward(Inbox& inbox, Preferences& prefs, int type, Battle& battle, BoostShop& shop, Boosts& boosts,
                const std::function<void()>& saveGrant = {});
void CollectAllRewards(Inbox& inbox, Preferences& prefs, Battle& battle, BoostShop& shop, Boosts& boosts,
                       const std::function<void()>& saveGrant = {});
bool InboxAnyOpen(const Inbox& inbox);

}  // namespace zirra::idle
