#pragma once

// The daily-reward calendar: seven days of coins, one claim a day. After a claim the next day opens 24 hours
// later; a player who stays away 48 hours after a claim starts again at day one. Its state lives in the
// preference store. Showing it is the scene's business: it sets `onShow` to open its popup.

#include <chrono>
#include <functional>

#include "engine/clock.h"

namespace zirra {

class Preferences;

class DailyRewardCalendar {
public:
    static constexpr int kDays = 7;
    static constexpr std::chrono::hours kTimer{24};
    static constexpr std::chrono::hours kWindow{48};
    // The coins of each day; day seven's large reward is paid through the reward popup.
    static constexpr int kCoins[kDays] = {20, 30, 40, 50, 60, 80, 100};

    DailyRewardCalendar(const Clock& clock, Preferences& preferences) : clock_(clock), preferences_(preferences) {}

    // Reads the state; starts the first day when there is none, or again when the window has passed.
    void Initialize();
    bool initialized() const { return initialized_; }
    // Whether today's reward can be claimed now.
    bool TimeExpired() const;
    // Until the next reward can be claimed; zero when it can be now.
    std::chrono::seconds RemainingTime() const;
    // 0 to 6: the day whose reward is next.
    int CurrentDay() const;
    // Marks today's reward claimed and starts the timer. False when it is not yet time.
    bool Claim();
    void Show();
    void Reset();

    std::function<void()> onShow;

private:
    int64_t LastClaim() const;

    const Clock& clock_;
    Preferences& preferences_;
    bool initialized_ = false;
};

// Days, hours, minutes and seconds of a span, each as a span of its own would show them ("1.02:03:04").
struct SpanParts {
    int days, hours, minutes, seconds;
};
SpanParts Split(std::chrono::seconds span);

}  // namespace zirra
