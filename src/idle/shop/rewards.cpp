/*
 * Keeps the free rewards in step with the preference store: a count of videos that refills with a
 * new date, and one-time inbox gifts. LoadInbox must run before a gift is given, because
 * GiveReward checks the marks in memory and not in the store.
 */
#include "idle/shop/rewards.h"

#include "engine/data/preferences.h"
#include "idle/battle/battle.h"
#include "idle/economy/wallet.h"
#include "idle/shop/boost_shop.h"
#include "platform/log.h"

namespace zirra::idle {

namespace {
std::string RewardKey(int i) {
    return "RewardCollected" + std::to_string(i);
}

struct InboxReward {
    float gems;
    bool boost;
    Boost which;
};
// The index is the reward type and also the number in the stored key, so moving a row would tie
// old marks to another gift. `which` is ignored where `boost` is false.
constexpr std::array<InboxReward, kInboxRewards> kRewards{{
    {1000, false, Boost::DoubleGold},
    {100, true, Boost::DoubleGold},
    {100, true, Boost::DoubleVillage},
    {500, true, Boost::TimeTravel},
}};
}  // namespace

void CheckAndResetAdsCount(VideoGift& gift, Preferences& prefs, const std::string& today) {
    if (prefs.GetString("LastResetDate") != today) {
        gift.WatchAdsCount = gift.WatchAdsDefaultValue;
        prefs.SetInt("WatchAdsCount", gift.WatchAdsCount);
        prefs.SetString("LastResetDate", today);
        prefs.Save();
    } else {
        gift.WatchAdsCount = prefs.GetInt("WatchAdsCount", gift.WatchAdsDefaultValue);
    }
}

std::string WatchLabel(const VideoGift& gift, const WatchTexts& texts) {
    return gift.WatchAdsCount > 0 ? texts.watch + "\n" + std::to_string(gift.WatchAdsCount) + " " + texts.left
                                  : texts.done;
}

// The count is not checked here, so the caller has to know that a watch is left.
void SpendWatch(VideoGift& gift, Preferences& prefs) {
    gift.WatchAdsCount -= 1;
    prefs.SetInt("WatchAdsCount", gift.WatchAdsCount);
    prefs.Save();
}

void LoadInbox(Inbox& inbox, const Preferences& prefs) {
    for (int i = 0; i < kInboxRewards; ++i) inbox.collected[size_t(i)] = prefs.GetInt(RewardKey(i)) == 1;
}

bool GiveReward(Inbox& inbox, Preferences& prefs, int type, Battle& battle, BoostShop& shop, Boosts& boosts,
                const std::function<void()>& saveGrant) {
    if (type < 0 || type >= kInboxRewards) {
        LogWarning("Invalid reward type");
        return false;
    }
    if (inbox.collected[size_t(type)]) return false;
    const InboxReward& reward = kRewards[size_t(type)];
    inbox.collected[size_t(type)] = true;
    inbox.collectedReward = true;
    // The gems go in before PurchaseBoost below, because the boost is paid out of this wallet.
    if (battle.wallet) {
        battle.wallet->GemWalletValue += reward.gems;
        RefreshWallet(*battle.wallet);
    }
    if (reward.boost) PurchaseBoost(shop, boosts, battle, reward.which);
    if (saveGrant) saveGrant();
    prefs.SetInt(RewardKey(type), 1);
    prefs.Save();
    return true;
}

void CollectAllRewards(Inbox& inbox, Preferences& prefs, Battle& battle, BoostShop& shop, Boosts& boosts,
                       const std::function<void()>& saveGrant) {
    // Rewards already collected return false without a grant, so only the open ones are paid.
    for (int i = 0; i < kInboxRewards; ++i) GiveReward(inbox, prefs, i, battle, shop, boosts, saveGrant);
}

bool InboxAnyOpen(const Inbox& inbox) {
    for (bool c : inbox.collected)
        if (!c) return true;
    return false;
}

}  // namespace zirra::idle
