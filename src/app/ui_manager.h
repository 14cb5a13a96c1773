#pragma once

// The service layer's user-interface stubs: they wait and log, and show nothing; the hub shows the real prompts.

#include <chrono>
#include <string>

#include "app/service_singleton.h"

namespace zirra {

class TVM_UIManager : public TVM_Singleton<TVM_UIManager> {
public:
    void Initialize() { TVM_Logger::Log("TVM_UIManager initialized"); }
    // Waits `delayTime` seconds, then logs.
    void ForceShowRateGamePopup(float delayTime);
    void ShowPopup(const std::string& message) { TVM_Logger::Log("Show Popup: " + message); }
    void HideAllPopups() {}
    void ScheduleDailyRewardNotification(const std::string& title, const std::string& body,
                                         std::chrono::seconds delay) {
        TVM_Logger::Log("Schedule notification: " + title + " / " + body + " / " + std::to_string(delay.count()));
    }

    int rateTasksEnded = 0;  // how many rate-popup waits have run out
};

}  // namespace zirra
