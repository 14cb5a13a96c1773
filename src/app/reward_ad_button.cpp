/*
 * Carries a rewarded video from the press to the payout: OnClick builds the placement,
 * ShowRewardedAd starts the video, and its callback reaches CompleteMethod, which grants the coins
 * or resumes the countdown. `ADplacement` holds the name between the start and the analytics at
 * the end. The popup below receives the amount through its popup data and shows it.
 */
#include "app/reward_ad_button.h"

#include "app/consent.h"
#include "app/game_manager.h"
#include "engine/node.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/seams.h"
#include "framework/ui/popup_manager.h"
#include "services/ads.h"

namespace zirra {

Button* RewardAdButton::button() const {
    return node().Get<Button>();
}

void RewardAdButton::Awake() {
    if (Button* b = button()) b->onClick.Subscribe(Bind(*this, &RewardAdButton::OnClick));
    // `npaValue` keeps its -1 when no stored consent yields a value.
    if (auto npa = StartAdsWithStoredConsent(world())) npaValue = *npa;
}

// Runs on each enable and may switch its own node off, after which another enable has to come from
// outside, as through OnRewardAdLoaded.
void RewardAdButton::OnInitialized() {
    const Ads* ads = world().services().Get<Ads>();
    node().SetActive(ads && ads->IsRewardedVideoAvailable());
    TVM_Logger::Log("OnInitialized() for Ads");
}

void RewardAdButton::OnClick() {
    // With `placementToReward` "shop", analytics sees "Reward_free_coins_shop".
    ShowRewardedAd("free_coins_" + placementToReward);
}

void RewardAdButton::ShowRewardedAd(const std::string& placement) {
    ADplacement = "Reward_" + placement;
    if (GameManager* hub = GameManager::Instance()) hub->switch_Ads_playing = true;
    Ads* ads = world().services().Get<Ads>();
    if (!ads) return;
    // The callback holds a Ref because the button may be destroyed while the video plays; the
    // result is then dropped.
    ads->ShowRewardedVideo([self = Ref<RewardAdButton>(this)](bool completed) {
        if (RewardAdButton* button = self.get()) button->CompleteMethod(completed);
    });
}

void RewardAdButton::CompleteMethod(bool completed) {
    TVM_Logger::Log(std::string("Closed rewarded from:  -> Completed ") + (completed ? "True" : "False"));
    GameManager* hub = GameManager::Instance();
    if (hub) hub->Record_Analytics_ad_rewarded_Show(ADplacement);
    if (completed) {
        if (hub) hub->Record_Analytics_ad_rewarded_RewardReceived(ADplacement);
        OnRewardAdGranted();
        if (hub) {
            hub->Detach(hub->Async_Reset_switch_Ads_playing(2));
            hub->Reset_CooldownTimes_Ads();
        }
        if (const Ads* ads = world().services().Get<Ads>()) (void)ads->IsRewardedVideoAvailable();
        TVM_Logger::Log("Rewarded ad has completed. The user should be rewarded now.");
    } else {
        TVM_Logger::Log("Rewarded ad was skipped. The user should NOT be rewarded.");
        // No popup opens on this path, so the countdown is resumed here; after a grant, the
        // popup's hiding does it.
        if (auto* seams = world().services().Get<FrameworkSeams>(); seams && seams->resumeCountdown)
            seams->resumeCountdown();
    }
}

void RewardAdButton::OnRewardAdGranted() {
    if (CurrencyManager* currencies = CurrencyManager::Instance()) currencies->Give("coins", coinsToReward);
    if (PopupManager* popups = PopupManager::Instance()) popups->Show("reward_ad_granted", {std::any(coinsToReward)});
    if (coinsToReward > 0)
        if (GameManager* hub = GameManager::Instance())
            hub->Detach(
                hub->Async_Update_Event_Analytics_Coins_Earned(float(coinsToReward), "Coins", "RewardAd_Coins"));
}

void RewardAdButton::OnRewardAdLoaded() {
    node().SetActive(true);
}

void RewardAdButton::OnRewardAdClosed() {
    node().SetActive(false);
}

void RewardAdGrantedPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    coinsRewarded = 0;
    // The pointer form of any_cast gives null for another type instead of throwing, so the amount
    // stays 0.
    if (!inData.empty())
        if (const int* amount = std::any_cast<int>(&inData[0])) coinsRewarded = *amount;
    if (Text* text = coinsRewardedText.get()) text->SetText("x " + std::to_string(coinsRewarded));
    if (Node* effect = effectCoinsAttraction.get()) {
        // Switched off first, so that switching on restarts an effect left active by an earlier
        // showing.
        effect->SetActive(false);
        if (coinsRewarded > 0) effect->SetActive(true);
    }
}

void RewardAdGrantedPopup::OnHiding() {
    Popup::OnHiding();
    if (CurrencyManager* currencies = CurrencyManager::Instance()) currencies->UpdateCurrencyText("coins", -1);
}

}  // namespace zirra
