#pragma once

// Calendar days as the calendar counts them: whole days of the player's local time, with the little arithmetic
// of months and weeks that the grid needs. A day carries no time of day, so two readings of the same date compare
// equal.

#include <chrono>
#include <set>

namespace zirra {
class World;
}

namespace zirra::home {

using Day = std::chrono::sys_days;
using DaySet = std::set<Day>;

// The date of the world's clock in the local time zone.
Day TodayOf(const World& world);

Day MakeDay(int year, int month, int day);
int YearOf(Day day);
// 1 (January) to 12.
int MonthOf(Day day);
// 1 to 31.
int DayNumber(Day day);
// 0 (Sunday) to 6 (Saturday).
int WeekdayOf(Day day);
// Day 1 of the day's month.
Day MonthFirst(Day day);
int DaysInMonth(Day day);
// Day 1 of the month `months` months away (negative: earlier).
Day AddMonths(Day monthFirst, int months);
bool SameMonth(Day a, Day b);

}  // namespace zirra::home
