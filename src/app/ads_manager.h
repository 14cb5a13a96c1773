#pragma once

// The ads manager: starts the ads service at boot and, once the service says it has started, the services that
// depend on it (game analytics with ad-revenue forwarding, the social platform, the ads facade); then loads the
// rewarded video and raises `IsConsentFlowFinished`, on which the loading screen waits. It also answers whether
// the privacy form applies and shows it.

#include <string>
#include <string_view>

#include "app/service_singleton.h"

namespace zirra {

class Ads;
struct AdsConfiguration;

// The ad-unit id the rewarded video loads from; a build setting.
inline constexpr const char* kRewardedAdUnitId = "5f3c9a1e7b2d4068";

// True for the 31 two-letter codes, upper case, where the privacy rules apply.
bool IsEUCountry(std::string_view countryCode);

class TVM_AdsManager : public TVM_Singleton<TVM_AdsManager> {
public:
    bool isInitialized = false;
    std::string rewardedAdUnitId = kRewardedAdUnitId;
    bool enableVerboseLogging = true;

    bool IsConsentFlowFinished = false;
    bool IsAdsPlaying = false;
    bool IsRewardAdReady = false;
    int CooldownReward = 180;  // seconds
    int ABTestCooldown = 180;  // seconds
    float CooldownTimer = 0;   // seconds
    std::string PlacementReward;
    int AdsRewardsRatio = 2;

    void Initialize();
    bool IsCmpApplicable() const;
    void ShowPrivacySettings();
    void SetUserConsent(bool hasConsent);
    void SetDoNotSell(bool doNotSell);
    void RefreshAds();
    void CheckGDPRStatus();
    void SimulateEUUser() { ShowPrivacySettings(); }
    void LoadRewardedAd();

    // Menu entries of the developer's tools.
    void CheckGDPRStatusContext() { CheckGDPRStatus(); }
    void ShowPrivacySettingsContext() { ShowPrivacySettings(); }
    void SimulateEUUserContext() { SimulateEUUser(); }

    void DelaySwitchAdsPlayingFalse(float delay);
    void ResetSwitchAdsPlaying() { DelaySwitchAdsPlayingFalse(2); }
    void ResetCooldowns();
    void UpdateCooldowns(float deltaTime);
    void ShowRewardAd(const std::string& placement);
    void OnRewardedVideoClicked() { TVM_Logger::Log("Rewarded video clicked"); }

protected:
    void OnPause(bool paused) override;

private:
    Ads* ads() const;
    void InitializeMediation();
    void OnMediationInitialized(const AdsConfiguration& configuration);
    void LogGDPRStatus();
    void InitializeOtherSDKs();
    void StartLoadingAds();
    Routine LogStatusAfterResume();
};

}  // namespace zirra
