/*
 * Runs the end of a board: shows the reward, takes one claim, pays it after the fly-in and then
 * pops the buttons that lead on. OnShowing reads the input and starts ButtonCheck, or goes
 * straight to ShowWayOn when nothing was won. Both claim paths set `claimAlready` and the ratio
 * before GetClaimCompletedRewards, which records the debt and starts AfterClaim. The delayed tasks
 * carry the number of their showing and compare it with `showing_` after waiting, since the same
 * popup object can be shown again meanwhile.
 */
#include "wordsearch/ui/level_completed_popup.h"

#include <algorithm>

#include "app/game_manager.h"
#include "engine/node.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/ui/ui_animation.h"
#include "services/ads.h"
#include "wordsearch/ui/pop.h"
#include "wordsearch/ui/rewarded.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::wordsearch {

namespace {

void SetActive(const Ref<Node>& node, bool active) {
    if (Node* n = node.get()) n->SetActive(active);
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (Text* t = text.get()) t->SetText(value);
}

void PopIf(const Ref<Node>& node) {
    if (Node* n = node.get()) Pop(*n);
}

// The analytics item of the hub's game mode.
const char* ModeItem(int gameMode) {
    // A mode outside 1 to 3 counts as the category mode.
    switch (gameMode) {
        case 1:
            return "ChallenbgeMode";
        case 2:
            return "JourneyMode";
        case 3:
            return "DailyMode";
        default:
            return "CategoryMode";
    }
}

}  // namespace

bool LevelCompletedPopup::VideoAvailable() const {
    return RewardedVideoAvailable(world());
}

void LevelCompletedPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    const auto read = [&](size_t i, auto fallback) {
        using T = decltype(fallback);
        // The type of the fallback decides the cast: read(1, 0) accepts only an int, and a missing
        // entry or one of another type gives 0.
        const T* value = i < inData.size() ? std::any_cast<T>(&inData[i]) : nullptr;
        return value ? *value : fallback;
    };
    progressLevelCompleted = read(0, false);
    coinsAwarded = read(1, 0);
    keysAwarded = read(2, 0);
    lastLevel = read(3, false);
    claimAlready = false;
    // Raising the number makes earlier tasks stale: one started as showing 1 wakes to find 2 here
    // and leaves the new buttons alone.
    const uint64_t showing = ++showing_;
    // The reward is taken by a button; the back key would drop it.
    canAndroidBackClosePopup = !HasReward();

    SetActive(rewardsContainer, HasReward());
    SetActive(coinRewardContainer, coinsAwarded > 0);
    SetActive(keyRewardContainer, keysAwarded > 0);
    SetText(coinRewardAmountText, "x " + std::to_string(coinsAwarded));
    SetText(keyRewardAmountText, "x " + std::to_string(keysAwarded));
    // Each button goes back to its state before a pop, since the last showing may have left it
    // popped; ButtonCheck and ShowWayOn then pop those that apply.
    for (const Ref<Node>& button : {playAgainButton, nextLevelButton, backToHomeButton, backToCategoriesButton,
                                    rewardsClaimButton, rewardsClaimButton_Ads})
        if (Node* n = button.get()) Unpop(*n);
    SetActive(effectCoinsAttraction, false);
    SetActive(effectKeysAttraction, false);
    // Clears the "2x" that a doubled claim may have left from an earlier showing.
    if (coinsAwarded > 0) SetText(rateCoinRewardsText_Ads, "");
    if (keysAwarded > 0) SetText(rateKeyRewardsText_Ads, "");
    if (HasReward())
        Detach(ButtonCheck(showing));
    else
        ShowWayOn(showing);
    // Switching it off first makes the next call a real activation even if the burst was still
    // active from the last showing.
    SetActive(effectConfettiBurst, false);
    SetActive(effectConfettiBurst, true);
}

Routine LevelCompletedPopup::ButtonCheck(uint64_t showing) {
    co_await Seconds(kButtonDelay);
    if (showing != showing_) co_return;
    // Only coins bring the video offer, so a reward of keys alone can be claimed after the first
    // 0.1 seconds, while one with coins waits 0.45 in all.
    if (coinsAwarded <= 0) {
        SetActive(rewardsClaimButton_Ads, false);
    } else {
        const bool video = VideoAvailable() || VideoAvailable();
        co_await Seconds(kVideoDelay);
        if (showing != showing_) co_return;
        if (video)
            PopIf(rewardsClaimButton_Ads);
        else
            SetActive(rewardsClaimButton_Ads, false);
    }
    // A claim may have been made during the waits; popping the button then would offer the reward
    // a second time.
    if (!claimAlready) PopIf(rewardsClaimButton);
}

void LevelCompletedPopup::OnClickClaimCompletedRewards() {
    if (claimAlready) return;
    claimAlready = true;
    ratioReward = 1;
    GetClaimCompletedRewards();
}

void LevelCompletedPopup::OnClickClaimCompletedRewards_Ads() {
    if (claimAlready || !VideoAvailable()) return;
    // Hidden while the video runs, so that one offer cannot start two videos.
    SetActive(rewardsClaimButton_Ads, false);
    // The video can outlast the popup, so the callback holds a Ref and does nothing once that is
    // empty.
    world().services().Get<Ads>()->ShowRewardedVideo([self = Ref<LevelCompletedPopup>(this)](bool completed) {
        if (LevelCompletedPopup* popup = self.get()) popup->CompleteMethod_CompletedRewards_Ads(completed);
    });
}

void LevelCompletedPopup::CompleteMethod_CompletedRewards_Ads(bool completed) {
    const std::string placement = RewardedPlacement("Completed");
    GameManager* hub = GameManager::Instance();
    // The show is counted whether or not the video was watched to its end; the reward event
    // further down is sent for a doubled claim only.
    if (hub) hub->Record_Analytics_ad_rewarded_Show(placement);
    if (!completed) {
        // Skipped: nothing is granted, and the video may be tried again.
        SetActive(rewardsClaimButton_Ads, false);
        SetActive(rewardsClaimButton_Ads, true);
        return;
    }
    // The plain claim may have been taken before the video's result came in; the first claim wins
    // and the doubled one is dropped.
    if (claimAlready) return;
    claimAlready = true;
    // Must be set before the call below, which multiplies by it at once: 10 coins become 20.
    ratioReward = 2;
    GetClaimCompletedRewards();
    const std::string rate = std::to_string(ratioReward) + "x";
    if (coinsAwarded > 0) SetText(rateCoinRewardsText_Ads, rate);
    if (keysAwarded > 0) SetText(rateKeyRewardsText_Ads, rate);
    if (hub) {
        hub->Record_Analytics_ad_rewarded_RewardReceived(placement);
        hub->Reset_switch_Ads_playing();
        hub->Reset_CooldownTimes_Ads();
    }
    (void)VideoAvailable();
}

namespace {

// Shows a claim's effect and sends what it holds up from the reward towards the bar's wallet, fading on the way,
// within the fly-in: it never stays over the reward it leaves. Each run starts again from the reward.
void Attract(const Ref<Node>& effect) {
    Node* node = effect.get();
    if (!node) return;
    node->SetActive(true);
    constexpr float kRise = 700;  // reference pixels, about the way to the bar
    // 80 percent of the fly-in, 1.6 of 2 seconds, so the items have faded 0.4 seconds before the
    // reward is credited.
    const float time = float(LevelCompletedPopup::kFlyIn) * 0.8f;
    for (const auto& item : node->children()) {
        UIAnimation& rise = UIAnimation::PositionY(*item, 0, kRise, time);
        rise.style = UIAnimation::Style::EaseIn;
        rise.Play();
        UIAnimation& fade = UIAnimation::Alpha(*item, 1, 0, time);
        fade.style = UIAnimation::Style::EaseIn;
        fade.Play();
    }
}

}  // namespace

void LevelCompletedPopup::GetClaimCompletedRewards() {
    if (coinsAwarded > 0) Attract(effectCoinsAttraction);
    if (keysAwarded > 0) Attract(effectKeysAttraction);
    OwedId debt = 0;
    if (HasReward()) {
        // The amounts are worked out now and captured by value, because a later showing overwrites
        // the fields while the debt may still be open.
        const int coins = ratioReward * coinsAwarded, keys = ratioReward * keysAwarded;
        debt = OwedLedger::Of(world()).Owe("the reward of a completed level", [coins, keys] {
            if (WordSearchGameManager* manager = WordSearchGameManager::Instance()) {
                manager->SetCoins(manager->Coins() + coins);
                manager->SetKeys(manager->Keys() + keys);
            }
        });
    }
    // Without a reward the debt stays 0, which AfterClaim takes as nothing to settle.
    Detach(AfterClaim(showing_, debt));
}

void LevelCompletedPopup::ShowNextButtons() {
    Detach(AfterClaim(showing_, 0));
}

Routine LevelCompletedPopup::AfterClaim(uint64_t showing, OwedId debt) {
    co_await Seconds(kButtonDelay);
    SetActive(rewardsClaimButton, false);
    SetActive(rewardsClaimButton_Ads, false);
    co_await Seconds(kVideoDelay);
    // The payment comes 0.1 + 0.35 + 2 = 2.45 seconds after the claim; without a reward the last
    // wait is skipped.
    if (HasReward()) co_await Seconds(kFlyIn);
    // Settled before the check for a later showing: the buttons belong to one showing, but the
    // player is owed the coins and keys whatever the popup shows now.
    if (debt) OwedLedger::Of(world()).Settle(debt);
    if (showing != showing_) co_return;
    // The back key works again only from here, when the reward has been paid.
    canAndroidBackClosePopup = true;
    ShowWayOn(showing);
    if (GameManager* hub = GameManager::Instance()) {
        const char* item = ModeItem(hub->game_mode);
        if (coinsAwarded > 0) hub->Event_Analytics_Coins_Earned(float(coinsAwarded), "Coins", item);
        if (keysAwarded > 0) hub->Event_Analytics_Keys_Earned(float(keysAwarded), "Keys", item);
    }
}

void LevelCompletedPopup::ShowWayOn(uint64_t) {
    // A random board offers the home button alone; a pre-made level offers the categories and,
    // unless it was the last, the next level.
    if (!progressLevelCompleted) {
        PopIf(backToHomeButton);
        return;
    }
    PopIf(backToCategoriesButton);
    SetActive(playAgainButton, false);
    if (!lastLevel) PopIf(nextLevelButton);
}

void LevelCompletedPopup::OnDisable() {
    // Pops still running when the popup is switched off are stopped, on every button that may have
    // been given one.
    for (const Ref<Node>& button : {playAgainButton, nextLevelButton, backToHomeButton, backToCategoriesButton,
                                    rewardsClaimButton, rewardsClaimButton_Ads})
        if (Node* n = button.get()) StopPop(*n);
}

}  // namespace zirra::wordsearch
