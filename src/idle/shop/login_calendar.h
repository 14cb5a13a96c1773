#pragma once

// The 30-day login calendar: each calendar day on which the scene starts, the reward of the calendar's current
// day may be collected once. Consecutive days advance it by one; a missed day starts it again at day 1.

#include <array>
#include <vector>

#include "idle/economy/date_quit.h"

namespace zirra {
class Preferences;
}

namespace zirra::idle {

inline constexpr int kCalendarDays = 30;

struct LoginCalendar {
    int currentDay = 1;  // fixed at the scene's start
    std::array<bool, kCalendarDays> collected{};
};

// The scene's start: reads the store, moves the day on, writes "LastLoginDate" and saves.
void CheckAndSetCurrentDay(LoginCalendar& calendar, Preferences& prefs, LocalTime now);

// What a day grants. The purchases go through the shops at their prices; `gems` pays them back, and more.
enum class DayPurchase { None, DoubleGold, DoubleVillage, TimeTravel, Artifact0, Artifact1, Single, TenDraw };
// The shop tab a day's purchases open on; some days buy without leaving the calendar.
enum class DayTab { None, Boosts, Items };
struct DayReward {
    DayPurchase purchase = DayPurchase::None;
    int times = 0;
    DayTab tab = DayTab::None;
    float gems = 0;
    float points = 0;   // prestige points toward the next prestige
    float wait = 0.2f;  // seconds before the first purchase, and between repeated ones
};
const DayReward& RewardOfDay(int day);
// Whether some day of the calendar grants artifact `i`.
bool CalendarGrantsArtifact(int i);

// Whether day `day` is today's and not yet collected.
bool DayOpen(const LoginCalendar& calendar, int day);
// True when day `day` was today's and not yet collected: it is marked and the store saved.
bool CollectDay(LoginCalendar& calendar, Preferences& prefs, int day);
bool TodayOpen(const LoginCalendar& calendar);

}  // namespace zirra::idle
