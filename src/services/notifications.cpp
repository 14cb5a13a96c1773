/*
 * Turns each request into a schedule entry whose time is fixed at the call, the clock's present
 * time plus the delay.
 */
#include "services/notifications.h"

namespace zirra {

void LocalNotifications::Send(std::string title, std::string body, std::chrono::seconds delay, std::string data) {
    scheduled_.push_back({std::move(title), std::move(body), std::move(data), clock_.Now() + delay, {}});
}

void LocalNotifications::SendRepeating(std::string title, std::string body, std::chrono::seconds delay,
                                       std::chrono::seconds interval, std::string data) {
    scheduled_.push_back({std::move(title), std::move(body), std::move(data), clock_.Now() + delay, interval});
}

void LocalNotifications::RequestPermission() {
    // Only SDK levels above 32 need asking. A refusal leaves the flag false, so a later call asks
    // again.
    if (device_.androidSdkLevel > 32 && !device_.notificationsPermitted)
        device_.notificationsPermitted = device_.grantsPermissionWhenAsked;
}

}  // namespace zirra
