/*
 * Startup hangs on one asynchronous answer: Initialize() requests mediation, and
 * OnMediationInitialized() then sets isInitialized, starts the dependent services, requests the
 * video and raises the flag that ends the consent flow. Methods that need the ads service look it
 * up on each call and skip that work when there is none. Consent choices go to the service and
 * then through RefreshAds(). The reward cooldown is separate local state, advanced only by the
 * time handed to UpdateCooldowns().
 */
#include "app/ads_manager.h"

#include <algorithm>
#include <array>

#include "app/analytics_manager.h"
#include "services/ads.h"
#include "services/social.h"

namespace zirra {

// The match is exact: "DE" is found, while "de", "DEU" and an empty code are not. Besides the EU
// members the list holds NO, IS, LI and GB.
bool IsEUCountry(std::string_view countryCode) {
    static constexpr std::array<std::string_view, 31> kCodes = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT", "LV",
        "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "NO", "IS", "LI", "GB"};
    return std::find(kCodes.begin(), kCodes.end(), countryCode) != kCodes.end();
}

Ads* TVM_AdsManager::ads() const {
    return world().services().Get<Ads>();
}

void TVM_AdsManager::Initialize() {
    ResetCooldowns();
    InitializeMediation();
}

// The flag starts lowered, so the first reward waits out a full cooldown too. ABTestCooldown is
// copied here, so changing it later has no effect until the next reset.
void TVM_AdsManager::ResetCooldowns() {
    IsRewardAdReady = false;
    CooldownReward = ABTestCooldown;
    CooldownTimer = 0;
}

void TVM_AdsManager::InitializeMediation() {
    Ads* service = ads();
    if (!service) return;
#ifndef NDEBUG
    if (enableVerboseLogging) service->SetVerboseLogging(true);
#endif
    // The service outlives no world; the handle keeps a late answer from reaching a destroyed manager.
    service->InitializeMediation([self = Ref<TVM_AdsManager>(this)](const AdsConfiguration& configuration) {
        if (TVM_AdsManager* manager = self.get()) manager->OnMediationInitialized(configuration);
    });
}

void TVM_AdsManager::OnMediationInitialized(const AdsConfiguration&) {
    // A repeated answer stops here; otherwise the services below would be started, and the video
    // requested, a second time.
    if (isInitialized) return;
    isInitialized = true;
    LogGDPRStatus();
    InitializeOtherSDKs();
    StartLoadingAds();
    // Raised last, so code waiting on the flag finds all the startup calls above already made.
    IsConsentFlowFinished = true;
}

void TVM_AdsManager::LogGDPRStatus() {
    Ads* service = ads();
    if (!service) return;
    const AdsConfiguration& configuration = service->configuration();
    TVM_Logger::Log("Consent: " + std::string(service->userConsent() ? "true" : "false") + ", do not sell: " +
                    (service->doNotSell() ? "true" : "false") + ", country: " + configuration.countryCode +
                    ", EU: " + (IsEUCountry(configuration.countryCode) ? "true" : "false"));
}

void TVM_AdsManager::InitializeOtherSDKs() {
    if (auto* analytics = TVM_AnalyticsManager::Instance()) analytics->Initialize();
    if (auto* social = world().services().Get<SocialPlatform>()) {
        if (social->initialized())
            social->ActivateApp();
        else
            social->Initialize([social] {
                if (social->initialized()) social->ActivateApp();
            });
    }
    if (Ads* service = ads()) service->Initialize();
}

void TVM_AdsManager::StartLoadingAds() {
    if (!rewardedAdUnitId.empty()) LoadRewardedAd();
}

void TVM_AdsManager::LoadRewardedAd() {
    if (Ads* service = ads()) service->LoadRewardedAd(rewardedAdUnitId);
}

bool TVM_AdsManager::IsCmpApplicable() const {
    if (!isInitialized) return false;
    Ads* service = ads();
    return service && service->configuration().consentDialog == ConsentDialogState::Applies;
}

void TVM_AdsManager::ShowPrivacySettings() {
    Ads* service = ads();
    if (!isInitialized || !service) {
        TVM_Logger::Log("The ads service has not started yet");
        return;
    }
    service->ShowConsentForm([](const std::string& error) {
        if (!error.empty()) TVM_Logger::LogError("Consent form: " + error);
    });
}

void TVM_AdsManager::SetUserConsent(bool hasConsent) {
    TVM_Logger::Log(std::string("User consent: ") + (hasConsent ? "true" : "false"));
    if (Ads* service = ads()) service->SetUserConsent(hasConsent);
    RefreshAds();
}

void TVM_AdsManager::SetDoNotSell(bool doNotSell) {
    TVM_Logger::Log(std::string("Do not sell: ") + (doNotSell ? "true" : "false"));
    if (Ads* service = ads()) service->SetDoNotSell(doNotSell);
    RefreshAds();
}

void TVM_AdsManager::RefreshAds() {
    Ads* service = ads();
    // A video that is ready is kept; a new one is requested only when none is.
    if (service && !service->IsRewardedAdReady(rewardedAdUnitId)) service->LoadRewardedAd(rewardedAdUnitId);
}

void TVM_AdsManager::CheckGDPRStatus() {
    Ads* service = ads();
    if (service && service->mediationInitialized())
        LogGDPRStatus();
    else
        TVM_Logger::Log("The ads service has not started yet");
}

void TVM_AdsManager::OnPause(bool paused) {
    // Only a resume is logged, and only after startup.
    if (!paused && isInitialized) StartRoutine(LogStatusAfterResume());
}

Routine TVM_AdsManager::LogStatusAfterResume() {
    co_await Seconds(1);
    LogGDPRStatus();
}

void TVM_AdsManager::DelaySwitchAdsPlayingFalse(float delay) {
    // The manager and the delay are parameters, not captures: a coroutine copies its parameters
    // into its frame, while captures would die with the temporary lambda at the first wait.
    Detach([](TVM_AdsManager& self, float wait) -> Routine {
        co_await Seconds(wait);
        self.IsAdsPlaying = false;
    }(*this, delay));
}

void TVM_AdsManager::UpdateCooldowns(float deltaTime) {
    CooldownTimer += deltaTime;
    // With a cooldown of 180, steps adding up to 180 seconds raise the flag. It then stays up
    // until ShowRewardAd() or ResetCooldowns() lowers it.
    if (CooldownTimer >= float(CooldownReward)) IsRewardAdReady = true;
}

void TVM_AdsManager::ShowRewardAd(const std::string& placement) {
    PlacementReward = placement;
    IsRewardAdReady = false;
    CooldownTimer = 0;
    TVM_Logger::Log("Show Reward Ad at " + placement);
}

}  // namespace zirra
