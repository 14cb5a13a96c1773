/*
 * Pays the reward whose number the hub holds. Showing the popup looks that number up in the table,
 * fills the amounts and pictures, and sets the two claim buttons. The plain click pays through
 * Grant at once, while the video click waits for CompleteMethod, which either reopens the claim or
 * calls Grant with a doubled ratio. isClick marks a claim under way and claimAlready a paid video
 * claim; the click handlers and OnHiding test both before paying. Grant then applies side effects,
 * reports the payout, clears the hub's number and starts the delayed close.
 */
#include "home/reward_granted_popup.h"

#include <fmt/core.h>

#include <array>
#include <utility>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/node.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "platform/log.h"
#include "services/ads.h"
#include "services/localization.h"
#include "services/social.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::home {

namespace {

// Index 8 is day seven's larger reward, shown as two of the smaller.
constexpr int kDoubleDaySeven = 8;

// The third number is a position in imageReward, so rows 6, 7 and 8 share picture 3. Rows are
// found by their first number, not by their place in the array.
constexpr std::array<RewardRow, 9> kRewards = {{
    {1, 200, 0, "dailychallenge_trophy_1", "RewardBoxDailyChallenge", "TrophyBronze", "TrophyBronze"},
    {2, 500, 0, "dailychallenge_trophy_2", "RewardBoxDailyChallenge", "TrophySilver", "TrophySilver"},
    {3, 1500, 1, "dailychallenge_trophy_3", "RewardBoxDailyChallenge", "TrophyGold", "TrophyGold"},
    {4, 25, 0, "journey_giftbox_1", "RewardBoxJourney", "JourneyReward1", "JourneyReward1"},
    {5, 50, 1, "journey_giftbox_2", "RewardBoxJourney", "JourneyReward2", "JourneyReward2"},
    {6, 50, 3, "journey_progresschest", "ProgressChestJourney", "JourneyProgressChest", "JourneyProgressChest"},
    {7, 100, 3, "dailyrewards_day7_2x", "DailyRewardDay7", "DailyRewardDay7_1x", "DailyRewardDay7_2x"},
    {8, 200, 3, "dailyrewards_day7_4x", "DailyRewardDay7", "DailyRewardDay7_2x", "DailyRewardDay7_4x"},
    {9, 100, 2, "challenge_progresschest", "ProgressChestChallenge", "ChallengeProgressChest",
     "ChallengeProgressChest"},
}};

// An empty reference is skipped, so callers need not test the scene's nodes first.
void SetShown(const Ref<Node>& node, bool on) {
    if (Node* n = node.get()) n->SetActive(on);
}

void SetText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.get()) t->SetText(std::move(value));
}

wordsearch::WordSearchGameManager* Game() {
    return wordsearch::WordSearchGameManager::Instance();
}

}  // namespace

// The pointer leads into the constant table and stays valid. Index 0, which Grant leaves in the
// hub, matches no row and gives null.
const RewardRow* RewardFor(int index) {
    for (const RewardRow& row : kRewards)
        if (row.index == index) return &row;
    return nullptr;
}

// The flags are cleared here because a plain claim leaves isClick set. The amounts come before the
// buttons, since CheckButtons reads the indexReward that CheckAmountOfCoins fetches.
void RewardGrantedPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    isClick = false;
    claimAlready = false;
    onGranted = nullptr;
    CheckAmountOfCoins();
    CheckButtons();
}

void RewardGrantedPopup::OnHiding() {
    // The daily calendar moved on when it handed its seventh day here: closed without a claim, the day still pays
    // its plain amount.
    if (!isClick && !claimAlready && (indexReward == 7 || indexReward == 8)) {
        // Set before Grant, so that a second hide during the grant cannot pay again.
        isClick = true;
        Grant(1, false);
    }
    // Dropped after the grant above, so that an unclaimed day seven still reaches the opener's
    // callback.
    onGranted = nullptr;
    Popup::OnHiding();
}

// The amounts start from 0, so an index without a row, or a missing hub, shows "0", hides the coin
// icon and pays nothing.
void RewardGrantedPopup::CheckAmountOfCoins() {
    amountOfCoins = 0;
    amountOfKeys = 0;
    GameManager* hub = GameManager::Instance();
    indexReward = hub ? hub->indexReward_Granted : 0;
    for (const Ref<Node>& image : imageReward) SetShown(image, false);
    if (Text* more = text1More.get()) more->node().SetActive(false);
    if (const RewardRow* row = RewardFor(indexReward)) {
        amountOfCoins = row->coins;
        if (row->image < int(imageReward.size())) SetShown(imageReward[size_t(row->image)], true);
        placement_reward = row->placement;
        placement_RV = std::string("RV_") + row->placement;
        if (indexReward == kDoubleDaySeven)
            if (Text* more = text1More.get()) more->node().SetActive(true);
    }
    // Index 8 holds 200 coins and reads "2x 100"; index 7 holds 100 and reads "100". The amount
    // paid is the whole number in both cases.
    SetText(textAmountOfCoins,
            indexReward == kDoubleDaySeven ? fmt::format("2x {}", amountOfCoins / 2) : std::to_string(amountOfCoins));
    const Localization* texts = world().services().Get<Localization>();
    SetText(textAmountOfCoins_Ads, texts ? texts->Text("Ads_2x_Reward_ID") : std::string());
    SetShown(iconCoins, amountOfCoins > 0);
    SetShown(iconKeys, amountOfKeys > 0);
    if (amountOfKeys > 0) SetText(textAmountOfKeys, std::to_string(amountOfKeys));
}

void RewardGrantedPopup::CheckButtons() {
    SetShown(ButtonClaim, true);
    SetShown(ButtonClaim_Ads, true);
    const Ads* ads = world().services().Get<Ads>();
    if (!ads || !ads->IsRewardedVideoAvailable()) {
        SetShown(ButtonClaim_Ads, false);
        // The plain claim is usable at once while the video button stays hidden and is checked
        // again shortly. Index 8 allows three further checks, the others none.
        Detach(CheckVideo(indexReward == kDoubleDaySeven ? 3 : 0));
    }
    SetShown(effectConfettiBurst, false);
    // Switched off and on again, so that a burst still active from an earlier showing is activated
    // anew.
    SetShown(effectConfettiBurst, true);
    SetShown(effectCoinsAttraction, false);
    SetShown(effectKeysAttraction, false);
}

// The first check comes after about 0.26 s and later ones follow 0.25 s apart. With 3 retries
// there are up to four checks, the last at about 1.01 s; with 0 there is one.
Routine RewardGrantedPopup::CheckVideo(int retries) {
    co_await Seconds(0.01);
    co_await Seconds(0.25);
    for (;;) {
        // Fetched again on each pass, because the service or its video may have changed during the
        // wait.
        const Ads* ads = world().services().Get<Ads>();
        const bool available = ads && ads->IsRewardedVideoAvailable();
        SetShown(ButtonClaim_Ads, available);
        if (available || retries-- <= 0) break;
        co_await Seconds(0.25);
    }
}

// The click handlers call this outside their guards, so a tap that pays nothing still gives
// feedback.
void RewardGrantedPopup::Pulse() {
    if (Haptics* haptics = world().services().Get<Haptics>()) haptics->Play(HapticPattern::HeavyImpact);
}

void RewardGrantedPopup::Click_Claim_Coins() {
    if (!isClick && !claimAlready) {
        // Stays set until the next showing, so further taps during the 1.5 s before closing pay
        // nothing.
        isClick = true;
        Grant(1, false);
    }
    Pulse();
}

void RewardGrantedPopup::Click_Claim_Coins_Ads() {
    if (!claimAlready && !isClick) {
        Ads* ads = world().services().Get<Ads>();
        GameManager* hub = GameManager::Instance();
        if (ads && ads->IsRewardedVideoAvailable()) {
            // Set before the video starts, so that neither button nor OnHiding pays while its
            // result is awaited.
            isClick = true;
            if (hub) {
                // Raised before the video; both outcomes in CompleteMethod ask the hub to lower it
                // again.
                hub->switch_Ads_playing = true;
                hub->Record_RV_Placement(placement_RV);
            }
            // The result may arrive later, so the callback goes through a tested reference instead
            // of a bare pointer to the popup.
            ads->ShowRewardedVideo([self = Ref<RewardGrantedPopup>(this)](bool completed) {
                if (RewardGrantedPopup* popup = self.get()) popup->CompleteMethod(completed);
            });
        } else if (hub) {
            // With no video the claim is not in progress: the plain claim stays open to the player.
            hub->Record_Analytics_ad_rewarded_shown_failed(placement_RV);
        }
    }
    Pulse();
}

// Runs with the video's result. The shown event is recorded for a skipped video too, the earned
// event for a completed one.
void RewardGrantedPopup::CompleteMethod(bool completed) {
    GameManager* hub = GameManager::Instance();
    if (hub) hub->Record_Analytics_ad_rewarded_shown(placement_RV);
    if (!completed) {
        // A skipped video ends this attempt, and both claims become open again.
        isClick = false;
        LogInfo("Rewarded ad was skipped. The user should NOT be rewarded.");
        if (hub) hub->Delay_Switch_Ads_playing_false();
        return;
    }
    if (hub) hub->Record_Analytics_ad_rewarded_earned(placement_RV);
    isClick = false;
    // Takes over from isClick before the payout, so the claim stays closed once isClick is
    // cleared.
    claimAlready = true;
    if (hub) hub->ads_rewards_ratio = 2;
    // Index 3 pays 2 x 1500 = 3000 coins here. The true flag selects the row's video item id for
    // analytics.
    Grant(hub ? hub->ads_rewards_ratio : 2, true);
    LogInfo("Rewarded ad has completed. The user should be rewarded now.");
    if (hub) hub->Delay_Switch_Ads_playing_false();
}

// Both claims and the unclaimed day seven end here. It does not test the claim flags itself, so a
// caller must set one of them first.
void RewardGrantedPopup::Grant(int ratio, bool video) {
    const int coins = ratio * amountOfCoins;
    const int keys = ratio * amountOfKeys;
    wordsearch::WordSearchGameManager* game = Game();
    if (coins > 0 && game) {
        game->SetCoins(game->Coins() + coins);
        SetShown(effectCoinsAttraction, true);
    }
    if (keys > 0 && game) {
        game->SetKeys(game->Keys() + keys);
        SetShown(effectKeysAttraction, true);
    }
    Check_GrantedReward();
    // The member is emptied before the call, so the callback cannot run twice even if it leads
    // back into this popup.
    if (std::function<void()> granted = std::exchange(onGranted, nullptr)) granted();
    GameManager* hub = GameManager::Instance();
    const RewardRow* row = RewardFor(indexReward);
    if (hub && row) {
        const char* itemId = video ? row->itemIdVideo : row->itemId;
        // Reports the amount after the ratio, matching what was added to the balance.
        if (coins > 0) hub->Event_Analytics_Coins_Earned(float(coins), row->itemType, itemId);
        if (keys > 0) hub->Event_Analytics_Keys_Earned(float(keys), "Keys", itemId);
    }
    // The popup keeps its own copy in indexReward. With the hub at 0, a showing without a new
    // index finds no row and offers no coins.
    if (hub) hub->indexReward_Granted = 0;
    Detach(CloseAfter(1.5f));
}

// Indexes 2, 3, 7 and 8 fall to the default: they have no side effect here beyond the opener's
// callback.
void RewardGrantedPopup::Check_GrantedReward() {
    switch (indexReward) {
        case 1:
            switchForRate = true;
            break;
        case 4:
            Get_Reward_1_Clicked();
            break;
        case 5:
            Get_Reward_2_Clicked();
            break;
        case 6:
            Get_Progress_Chest_Journey_Clicked();
            break;
        case 9:
            Get_Progress_Chest_Challenge_Clicked();
            break;
        default:
            break;
    }
}

// Level 54 with box 1 gives the key "JourneyLevel_00054_Reward_1". A box is marked only when its
// key exists and holds 0, so a missing key is not created and a taken box is not written again.
void RewardGrantedPopup::TakeGiftBox(int box) {
    Preferences* store = world().services().Get<Preferences>();
    GameManager* hub = GameManager::Instance();
    if (!store || !hub) return;
    const int level = hub->levelReward_Granted;
    const std::string key = fmt::format("JourneyLevel_{:05}_Reward_{}", level, box);
    if (!store->HasKey(key) || store->GetInt(key) != 0) return;
    store->SetInt(key, 1);
    store->Save();
    // True for levels 4, 54, 104 and so on; box 2 leaves the flag as it was.
    if (box == 1) switchForRate = level % 50 == 4;
}

// Takes 10 from the stored progress and keeps the surplus: 13 leaves 3, while 7 stops at 0 instead
// of going negative.
void RewardGrantedPopup::TakeChest(const char* key) {
    Preferences* store = world().services().Get<Preferences>();
    if (!store) return;
    store->SetInt(key, std::max(0, store->GetInt(key) - 10));
    store->Save();
}

void RewardGrantedPopup::Check_RateGamePopup() {
    const Preferences* store = world().services().Get<Preferences>();
    if (!switchForRate || !store || store->GetInt("RateUsPopup") >= 2) return;
    if (GameManager* hub = GameManager::Instance()) hub->ForceShowRateGamePopup(1);
}

// The effects stay on through the wait and are switched off before hiding, so they do not carry
// over into the next showing.
Routine RewardGrantedPopup::CloseAfter(float seconds) {
    co_await Seconds(seconds);
    SetShown(effectConfettiBurst, false);
    SetShown(effectCoinsAttraction, false);
    SetShown(effectKeysAttraction, false);
    Hide(false);
}

}  // namespace zirra::home
