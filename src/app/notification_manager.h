#pragma once

// The service layer's notification manager: the boot sequence's 24-hour daily-reward reminder, and the Android 13
// permission question.

#include <chrono>
#include <string>

#include "app/service_singleton.h"

namespace zirra {

class LocalNotifications;

// The data text the service layer's reminders carry.
inline constexpr const char* kDailyRewardsNotification = "Daily Rewards Notification";

class TVM_NotificationManager : public TVM_Singleton<TVM_NotificationManager> {
public:
    int sdkVersion = 0;

    void Initialize();
    void CheckPermission_PostNotifications_Android13();
    void ScheduleDailyRewardNotification(const std::string& title, const std::string& body, std::chrono::seconds delay);
    void CancelAllNotifications();
    void RefreshNotifications(const std::string& title, const std::string& body, std::chrono::seconds delay);
    void PermissionGranted(bool hasPermission, const std::string& message);

private:
    LocalNotifications* service() const;
};

}  // namespace zirra
