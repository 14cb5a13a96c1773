/*
 * Does date arithmetic by turning a day count into year, month and day, reading or replacing a
 * field, and converting back.
 */
#include "home/calendar/calendar_days.h"

#include "engine/world.h"

namespace zirra::home {

using namespace std::chrono;

Day TodayOf(const World& world) {
    const Clock& clock = world.clock();
    // The offset is added before rounding down, so the date turns at local midnight: 23:30 UTC at
    // +2 hours is already the next day.
    return floor<days>(clock.Now() + clock.UtcOffset());
}

Day MakeDay(int y, int m, int d) {
    return sys_days{year{y} / month{unsigned(m)} / day{unsigned(d)}};
}

int YearOf(Day d) {
    return int(year_month_day{d}.year());
}

int MonthOf(Day d) {
    return int(unsigned(year_month_day{d}.month()));
}

int DayNumber(Day d) {
    return int(unsigned(year_month_day{d}.day()));
}

int WeekdayOf(Day d) {
    return int(weekday{d}.c_encoding());
}

Day MonthFirst(Day d) {
    const year_month_day ymd{d};
    return sys_days{ymd.year() / ymd.month() / 1};
}

int DaysInMonth(Day d) {
    const year_month_day ymd{d};
    return int(unsigned(year_month_day_last{ymd.year(), month_day_last{ymd.month()}}.day()));
}

Day AddMonths(Day monthFirst, int count) {
    const year_month_day ymd{monthFirst};
    // The sum is made on a year and month alone, so it carries over years: November 2023 plus 3 is
    // February 2024.
    return sys_days{(ymd.year() / ymd.month() + months{count}) / 1};
}

bool SameMonth(Day a, Day b) {
    return YearOf(a) == YearOf(b) && MonthOf(a) == MonthOf(b);
}

}  // namespace zirra::home
