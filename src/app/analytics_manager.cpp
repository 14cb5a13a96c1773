/*
 * Translates the game's plain ints and strings into the analytics service's enums and padded
 * names. The public progression events meet in Progression(), and the ad events pass their type
 * through ParseGAAdType(). The service is looked up for each event, and without one the event is
 * dropped silently.
 */
#include "app/analytics_manager.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "services/ads.h"

namespace zirra {

AdType ParseGAAdType(std::string_view adType) {
    std::string name(adType);
    // Lowering a copy makes "RewardedVideo" and "REWARDEDVIDEO" equal to the first name below,
    // though "rewarded_video" still ends as Undefined. The unsigned char parameter matters:
    // std::tolower is undefined for negative values, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (name == "rewardedvideo") return AdType::RewardedVideo;
    if (name == "video") return AdType::Video;
    if (name == "appopen") return AdType::AppOpen;
    if (name == "interstitial") return AdType::Interstitial;
    if (name == "banner") return AdType::Banner;
    return AdType::Undefined;
}

GameAnalytics* TVM_AnalyticsManager::service() const {
    return world().services().Get<GameAnalytics>();
}

void TVM_AnalyticsManager::Initialize() {
    GameAnalytics* analytics = service();
    if (!analytics) return;
    analytics->Initialize();
    // Assigning onImpression replaces any handler set earlier, so a second Initialize() does not
    // forward revenue twice. The handler holds the analytics service itself and not this manager,
    // so it does not depend on the manager's lifetime.
    if (Ads* ads = world().services().Get<Ads>())
        ads->onImpression = [analytics](const std::string& network, const std::string& placement, double revenue) {
            analytics->AdImpression(network, placement, revenue);
        };
}

// Mode 1, level 12 is reported as "GameMode01" and "Level0012". The widths are minimums: level
// 12345 becomes "Level12345", uncut, but names then no longer sort in number order. The empty
// argument leaves the third progression part unused.
void TVM_AnalyticsManager::Progression(ProgressionStatus status, int gameMode, int level, int score) {
    if (GameAnalytics* analytics = service())
        analytics->Progression(status, fmt::format("GameMode{:02}", gameMode), fmt::format("Level{:04}", level), {},
                               score);
}

void TVM_AnalyticsManager::GA_ProgressionStart(int gameMode, int level, int score) {
    Progression(ProgressionStatus::Start, gameMode, level, score);
}
void TVM_AnalyticsManager::GA_ProgressionComplete(int gameMode, int level, int score) {
    Progression(ProgressionStatus::Complete, gameMode, level, score);
}
void TVM_AnalyticsManager::GA_ProgressionFail(int gameMode, int level, int score) {
    Progression(ProgressionStatus::Fail, gameMode, level, score);
}

void TVM_AnalyticsManager::GA_ResourceEarned(const std::string& currency, float amount, const std::string& itemType,
                                             const std::string& itemId) {
    if (GameAnalytics* analytics = service())
        analytics->Resource(ResourceFlow::Source, currency, amount, itemType, itemId);
}
// The amount is passed on unchanged, as for earnings; Sink instead of Source is what marks it as
// spent.
void TVM_AnalyticsManager::GA_ResourceSpent(const std::string& currency, float amount, const std::string& itemType,
                                            const std::string& itemId) {
    if (GameAnalytics* analytics = service())
        analytics->Resource(ResourceFlow::Sink, currency, amount, itemType, itemId);
}

// An unknown type does not stop the event; it is sent as Undefined.
void TVM_AnalyticsManager::GA_AdEvent_Show(const std::string& adType, const std::string& placement) {
    if (GameAnalytics* analytics = service())
        analytics->Ad(AdAction::Show, ParseGAAdType(adType), kMediationNetwork, placement);
}
void TVM_AnalyticsManager::GA_AdEvent_Clicked(const std::string& adType, const std::string& placement) {
    if (GameAnalytics* analytics = service())
        analytics->Ad(AdAction::Clicked, ParseGAAdType(adType), kMediationNetwork, placement);
}
void TVM_AnalyticsManager::GA_AdEvent_RewardReceived(const std::string& adType, const std::string& placement) {
    if (GameAnalytics* analytics = service())
        analytics->Ad(AdAction::RewardReceived, ParseGAAdType(adType), kMediationNetwork, placement);
}

void TVM_AnalyticsManager::GA_DesignEvent(const std::string& eventName, float eventValue) {
    if (GameAnalytics* analytics = service()) analytics->Design(eventName, eventValue);
}

}  // namespace zirra
