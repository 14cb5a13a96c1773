#pragma once

// The outside services of one run, each a local stand-in that reaches no server: made with the session, handed
// to its world by type, and ticked with its frames.

#include <filesystem>
#include <memory>

#include "app/app_settings.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/analytics_log.h"
#include "services/daily_reward_calendar.h"
#include "services/localization.h"
#include "services/notifications.h"
#include "services/rate_prompt.h"
#include "services/social.h"

namespace zirra {

class Services;

struct SessionServices {
    SessionServices(const Clock& clock, Preferences& preferences, const std::filesystem::path& dataDir,
                    const std::filesystem::path& contentDir);
    void ProvideTo(Services& services);

    AppSettings settings;
    Localization localization;
    AnalyticsLog analyticsLog;
    GameAnalytics gameAnalytics;
    CloudAnalytics cloudAnalytics;
    DeviceInfo device;
    LocalNotifications notifications;
    DailyRewardCalendar dailyReward;
    RatePrompt ratePrompt;
    Ads ads;
    SocialPlatform social;
    Haptics haptics;
};

}  // namespace zirra
