/*
 * Keeps the player's place in a 30-day login calendar and which days were collected.
 * CheckAndSetCurrentDay compares today with the stored login date, moves, keeps or restarts the
 * day, and loads the flags; it must run before DayOpen, CollectDay and TodayOpen, which trust the
 * day and flags in LoginCalendar. Days count from 1 in the interface and the stored keys, but from
 * 0 in the arrays.
 */
#include "idle/shop/login_calendar.h"

#include <string>

#include "engine/data/preferences.h"

namespace zirra::idle {

namespace {

using P = DayPurchase;
using T = DayTab;
// The position is the day: the first entry is day 1. On boost days the fourth value is the number
// of boosts times the shop's default price, as on day 19 with 4 * 500 = 2000, so a changed price
// or number needs it changed too.
const std::array<DayReward, kCalendarDays> kDays{{
    {P::None, 0, T::None, 100, 0},         {P::DoubleGold, 1, T::Boosts, 100, 0},
    {P::TimeTravel, 1, T::Boosts, 500, 0}, {P::None, 0, T::None, 0, 2},
    {P::None, 0, T::None, 200, 0},         {P::DoubleVillage, 1, T::Boosts, 100, 0},
    {P::Artifact0, 1, T::Items, 2500, 0},  {P::Single, 1, T::Items, 150, 0},
    {P::None, 0, T::None, 500, 0},         {P::DoubleGold, 2, T::None, 200, 0},
    {P::None, 0, T::None, 0, 5},           {P::TimeTravel, 2, T::None, 1000, 0},
    {P::None, 0, T::None, 1000, 0},        {P::DoubleVillage, 2, T::None, 200, 0},
    {P::Artifact1, 2, T::Items, 5000, 0},  {P::TenDraw, 1, T::Items, 1350, 0},
    {P::DoubleGold, 4, T::Boosts, 400, 0}, {P::None, 0, T::None, 2000, 0},
    {P::TimeTravel, 4, T::None, 2000, 0},  {P::None, 0, T::None, 0, 8},
    {P::None, 0, T::None, 4000, 0},        {P::DoubleVillage, 4, T::None, 400, 0},
    {P::Artifact0, 5, T::Items, 12500, 0}, {P::TenDraw, 1, T::Items, 1350, 0},
    {P::None, 0, T::None, 8000, 0},        {P::DoubleGold, 8, T::None, 800, 0, 0.15f},
    {P::TimeTravel, 8, T::None, 4000, 0},  {P::None, 0, T::None, 0, 10},
    {P::TenDraw, 1, T::Items, 1350, 0},    {P::Artifact1, 10, T::Items, 25000, 0, 0.1f},
}};

std::string CollectedKey(int day) {
    return "RewardCollected_" + std::to_string(day);
}

LocalTime Midnight(LocalTime t) {
    return std::chrono::floor<std::chrono::days>(t);
}

void ClearFlags(LoginCalendar& calendar, Preferences& prefs) {
    // Clears the store as well as the memory, because the flags are read back from the store
    // afterwards. Saving is left to the caller.
    for (int n = 1; n <= kCalendarDays; ++n) prefs.SetInt(CollectedKey(n), 0);
    calendar.collected.fill(false);
}

}  // namespace

const DayReward& RewardOfDay(int day) {
    static const DayReward none{};
    // The empty reward is static, so the returned reference stays valid for a day outside 1 to 30.
    return day >= 1 && day <= kCalendarDays ? kDays[size_t(day - 1)] : none;
}

bool CalendarGrantsArtifact(int i) {
    const DayPurchase wanted = i == 0 ? P::Artifact0 : i == 1 ? P::Artifact1 : P::None;
    // Needed because many days have the purchase None: without it, any other artifact number would
    // match one of them.
    if (wanted == P::None) return false;
    for (const DayReward& r : kDays)
        if (r.purchase == wanted) return true;
    return false;
}

void CheckAndSetCurrentDay(LoginCalendar& calendar, Preferences& prefs, LocalTime now) {
    const LocalTime today = Midnight(now);
    const auto last = ParseDateQuit(prefs.GetString("LastLoginDate"));
    if (!last) {
        calendar.currentDay = 1;
        prefs.SetInt("LastActiveDay", 1);
    } else {
        // Midnights are compared, not times: logins at 23:50 and 00:10 are one day apart although
        // only 20 minutes passed.
        const auto days = std::chrono::duration_cast<std::chrono::days>(today - Midnight(*last)).count();
        // A skipped day restarts the calendar: a last login on Monday and the next on Wednesday
        // give 2, so day 12 falls back to day 1 with no day collected.
        if (days > 1) {
            calendar.currentDay = 1;
            prefs.SetInt("LastActiveDay", 1);
            ClearFlags(calendar, prefs);
        } else if (days == 1) {
            calendar.currentDay = prefs.GetInt("LastActiveDay", 1) + 1;
            // After day 30 comes 31, which starts a new round at day 1 with its flags cleared.
            if (calendar.currentDay > kCalendarDays) {
                calendar.currentDay = 1;
                ClearFlags(calendar, prefs);
            }
            prefs.SetInt("LastActiveDay", calendar.currentDay);
        } else {
            // A second login on the same day lands here, and so does a clock set back, which gives
            // a negative count; neither moves the calendar.
            calendar.currentDay = prefs.GetInt("LastActiveDay", 1);
        }
    }
    // A stored day can be out of range, and the other functions index the flags with currentDay -
    // 1 unchecked.
    calendar.currentDay = std::clamp(calendar.currentDay, 1, kCalendarDays);
    for (int n = 1; n <= kCalendarDays; ++n) calendar.collected[size_t(n - 1)] = prefs.GetInt(CollectedKey(n)) == 1;
    prefs.SetString("LastLoginDate", DateQuitText(today));
    prefs.Save();
}

bool DayOpen(const LoginCalendar& calendar, int day) {
    // The comparison comes first, so a day out of range is turned away before it is used as an
    // index.
    return day == calendar.currentDay && !calendar.collected[size_t(day - 1)];
}

bool CollectDay(LoginCalendar& calendar, Preferences& prefs, int day) {
    if (!DayOpen(calendar, day)) return false;
    // The flag is set and saved before true is returned. A second call for the same day gives
    // false, so a reward tied to the result is paid once.
    calendar.collected[size_t(day - 1)] = true;
    prefs.SetInt(CollectedKey(day), 1);
    prefs.Save();
    return true;
}

bool TodayOpen(const LoginCalendar& calendar) {
    return !calendar.collected[size_t(calendar.currentDay - 1)];
}

}  // namespace zirra::idle
