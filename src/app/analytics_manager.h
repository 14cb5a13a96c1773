#pragma once

// The service layer's analytics manager: starts game analytics with the forwarding of ad revenue, and offers the
// progression, resource, ad and design events in the service layer's own naming.

#include <string>
#include <string_view>

#include "app/service_singleton.h"
#include "services/analytics.h"

namespace zirra {

// The network name every ad event of the service layer carries.
inline constexpr const char* kMediationNetwork = "mediation";

// "rewardedvideo", "video", "appopen", "interstitial" and "banner", in any case; anything else is Undefined.
AdType ParseGAAdType(std::string_view adType);

class TVM_AnalyticsManager : public TVM_Singleton<TVM_AnalyticsManager> {
public:
    void Initialize();

    void GA_ProgressionStart(int gameMode, int level, int score);
    void GA_ProgressionComplete(int gameMode, int level, int score);
    void GA_ProgressionFail(int gameMode, int level, int score);
    void GA_ResourceEarned(const std::string& currency, float amount, const std::string& itemType,
                           const std::string& itemId);
    void GA_ResourceSpent(const std::string& currency, float amount, const std::string& itemType,
                          const std::string& itemId);
    void GA_AdEvent_Show(const std::string& adType, const std::string& placement);
    void GA_AdEvent_Clicked(const std::string& adType, const std::string& placement);
    void GA_AdEvent_RewardReceived(const std::string& adType, const std::string& placement);
    void GA_DesignEvent(const std::string& eventName, float eventValue);

private:
    GameAnalytics* service() const;
    void Progression(ProgressionStatus status, int gameMode, int level, int score);
};

}  // namespace zirra
