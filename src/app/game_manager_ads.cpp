// The hub's rewarded-video bookkeeping: the ad-playing flag, the placement, and the pacing counter whose
// threshold the remote A/B value chooses.

#include <charconv>
#include <string_view>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "services/ads.h"
#include "services/analytics.h"

namespace zirra {

namespace {

// A 32-bit decimal integer with white space around it and an optional sign; false for anything else.
bool ParseInt32(std::string_view text, int& out) {
    // The blanks are listed by hand, so the result does not depend on the locale as isspace would.
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // One sign at most: "+-5" is no number.
    if (!text.empty() && text.front() == '+') {
        // from_chars accepts a minus but no plus, so the plus is removed first: " +420 " gives
        // 420.
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return false;
    }
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text has to be used up, so "42x" fails, and a number beyond 32 bits such as
    // 3000000000 fails with a range error and leaves out unchanged.
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

void GameManager::Set_AB_Test_CooldownTimes_Ads(int ab_key_value) {
    // Changes both thresholds at once but neither the counter nor the flag: a wait in progress
    // goes on against the new threshold.
    ab_CooldownTime_Ads = CooldownForAbValue(ab_key_value);
    cooldownTimes_Ads_Reward_Ad_Coins = ab_CooldownTime_Ads;
}

void GameManager::Reset_CooldownTimes_Ads() {
    Reset_CooldownTimes_Ads_Set(0);
}

void GameManager::Reset_CooldownTimes_Ads_Set(float secTime) {
    cooldownTimes_Ads = secTime;
    switch_Reward_Ads_Reward_Ad_Coins = false;
    // Copied from the A/B choice, so a threshold that remote values selected before the start-up
    // resets is kept.
    cooldownTimes_Ads_Reward_Ad_Coins = ab_CooldownTime_Ads;
}

void GameManager::PacingStep(float seconds) {
    const float threshold = float(cooldownTimes_Ads_Reward_Ad_Coins);
    if (cooldownTimes_Ads > threshold + 10) return;
    // With a threshold of 300 and frames of 0.5 s, the step from 299.5 to 300 raises the flag, the
    // next one reaches 300.5, and then the counter stands still.
    if (cooldownTimes_Ads <= threshold) cooldownTimes_Ads += seconds;
    if (!switch_Reward_Ads_Reward_Ad_Coins && cooldownTimes_Ads >= threshold) switch_Reward_Ads_Reward_Ad_Coins = true;
}

Routine GameManager::Async_Reset_switch_Ads_playing(float seconds) {
    co_await Seconds(seconds);
    switch_Ads_playing = false;
    co_await Seconds(0.01);
}

Routine GameManager::Async_Delay_Switch_Ads_playing_false(float seconds) {
    co_await Seconds(seconds);
    switch_Ads_playing = false;
    co_await Seconds(0.01);
}

void GameManager::Record_RV_Placement(const std::string& placementString) {
    AD_PLACEMENT_OR_UNIT_ID = placementString;
    placement_Reward_Ads = placementString;
}

void GameManager::MyOnRemoteConfigsUpdateFunction() {
    GameManager* hub = Instance();
    if (!hub) return;
    auto* analytics = hub->Service<GameAnalytics>();
    Preferences* store = hub->preferences();
    if (analytics && analytics->RemoteValuesReady()) {
        int value = 0;
        // A text that is no number leaves the stored value and the thresholds as they were. An
        // absent remote value reads as "0" and is stored as 0.
        if (!ParseInt32(analytics->RemoteValue("ab_ads_time", "0"), value)) return;
        if (store) {
            store->SetInt("ab_ads_time", value);
            store->Save();
        }
        TVM_Logger::Log(" RemoteConfigs : ab_key =ab_ads_time ab_key_value= " + std::to_string(value));
    } else {
        TVM_Logger::Log(" RemoteConfigs : RemoteConfigs is Not Ready ! ");
    }
    // Also reached when the remote values are not ready, so the value stored by an earlier run
    // still applies.
    hub->Set_Analytics_RemoteConfigs();
}

void GameManager::Set_Analytics_RemoteConfigs() {
    Preferences* store = preferences();
    // A stored 2 gives the label ab_ads_time_v2 and 600 seconds; with no store or no value it is
    // ab_ads_time_v0 and 300.
    const int value = store ? store->GetInt("ab_ads_time", 0) : 0;
    progression3_Analytics = "ab_ads_time_v" + std::to_string(value);
    Set_AB_Test_CooldownTimes_Ads(value);
}

void GameManager::OnInitialized() {
    // Every initialise request raises the facade's event; one click handler is enough to report each click once.
    if (!clickSubscriptions_.empty()) return;
    if (auto* ads = Service<Ads>())
        clickSubscriptions_.push_back(
            ads->onRewardedVideoClicked.Subscribe(Bind(*this, &GameManager::OnRewardedVideoClicked)));
}

}  // namespace zirra
