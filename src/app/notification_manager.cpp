/*
 * Puts the permission rule in front of the local notification service: Initialize starts the
 * service and records the Android level, and RefreshNotifications later uses that level to decide
 * whether a reminder may be sent. Without the service the calls send nothing.
 */
#include "app/notification_manager.h"

#include "services/notifications.h"

namespace zirra {

LocalNotifications* TVM_NotificationManager::service() const {
    return world().services().Get<LocalNotifications>();
}

void TVM_NotificationManager::Initialize() {
    if (LocalNotifications* notifications = service()) notifications->Initialize();
    CheckPermission_PostNotifications_Android13();
}

void TVM_NotificationManager::CheckPermission_PostNotifications_Android13() {
    const DeviceInfo* device = world().services().Get<DeviceInfo>();
    LocalNotifications* notifications = service();
    // Level 0 leaves `sdkVersion` at its initial 0, which RefreshNotifications treats as needing
    // no permission.
    if (!device || !notifications || device->androidSdkLevel == 0) return;
    sdkVersion = device->androidSdkLevel;
    // Android asks the user for notification permission at run time from level 33 on.
    if (sdkVersion > 32 && !notifications->PermissionGranted()) notifications->RequestPermission();
}

void TVM_NotificationManager::ScheduleDailyRewardNotification(const std::string& title, const std::string& body,
                                                              std::chrono::seconds delay) {
    if (LocalNotifications* notifications = service())
        notifications->Send(title, body, delay, kDailyRewardsNotification);
    TVM_Logger::Log("Schedule notification: " + title + " / " + body + " / " + std::to_string(delay.count()));
}

void TVM_NotificationManager::CancelAllNotifications() {
    if (LocalNotifications* notifications = service()) notifications->CancelAll();
}

void TVM_NotificationManager::RefreshNotifications(const std::string& title, const std::string& body,
                                                   std::chrono::seconds delay) {
    // Cancelling first keeps a single reminder pending instead of one more per call. It happens
    // even when permission is missing, so no old reminder remains then.
    CancelAllNotifications();
    LocalNotifications* notifications = service();
    if (sdkVersion <= 32 || (notifications && notifications->PermissionGranted()))
        ScheduleDailyRewardNotification(title, body, delay);
}

void TVM_NotificationManager::PermissionGranted(bool hasPermission, const std::string& message) {
    if (!hasPermission) TVM_Logger::Log("Notification permission denied: " + message);
}

}  // namespace zirra
