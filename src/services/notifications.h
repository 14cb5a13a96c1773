#pragma once

// Local notifications. This build shows none while the game is closed: it keeps the schedule, which the game
// and its tests can read, and answers the permission questions as the device would.

#include <chrono>
#include <string>
#include <vector>

#include "engine/clock.h"

namespace zirra {

// What the device says about itself: its Android SDK level (0 off Android) and the player's answers.
struct DeviceInfo {
    int androidSdkLevel = 0;
    bool notificationsPermitted = true;
    // The answer the player gives when asked for the notification permission.
    bool grantsPermissionWhenAsked = true;
};

struct ScheduledNotification {
    std::string title, body, data;
    WallTime at;
    std::chrono::seconds repeatEvery{0};  // 0: once
};

class LocalNotifications {
public:
    LocalNotifications(const Clock& clock, DeviceInfo& device) : clock_(clock), device_(device) {}

    void Initialize() { initialized_ = true; }
    bool initialized() const { return initialized_; }
    void Send(std::string title, std::string body, std::chrono::seconds delay, std::string data);
    void SendRepeating(std::string title, std::string body, std::chrono::seconds delay, std::chrono::seconds interval,
                       std::string data);
    void CancelAll() { scheduled_.clear(); }
    bool PermissionGranted() const { return device_.androidSdkLevel <= 32 || device_.notificationsPermitted; }
    // Asks for the permission where the device needs it; the answer comes at once here.
    void RequestPermission();
    const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }

private:
    const Clock& clock_;
    DeviceInfo& device_;
    bool initialized_ = false;
    std::vector<ScheduledNotification> scheduled_;
};

}  // namespace zirra
