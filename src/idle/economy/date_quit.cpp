/*
 * Writes and reads the text of the leaving time and measures the seconds since. Both directions
 * treat the local reading as if it were UTC, so no zone conversion takes place and the text
 * round-trips to the whole second.
 */
#include "idle/economy/date_quit.h"

#include <cstdio>

#include "platform/log.h"

namespace zirra::idle {

using namespace std::chrono;

std::string DateQuitText(LocalTime when) {
    auto day = floor<days>(when);
    year_month_day date{day};
    hh_mm_ss time{floor<seconds>(when - day)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

std::optional<LocalTime> ParseDateQuit(std::string_view text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    std::string copy(text);
    // %n stores how many characters were read and does not count towards the 6, so comparing it
    // with the length refuses trailing text. Unpadded numbers such as 1/2/2026 9:5:7 still pass.
    if (std::sscanf(copy.c_str(), "%d/%d/%d %d:%d:%d%n", &month, &day, &year, &hour, &minute, &second, &used) != 6 ||
        used != int(copy.size()))
        return std::nullopt;
    year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day))};
    // The calendar check refuses days such as 2/30, which the scan alone lets through.
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    return sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

float TimeAway(std::string_view dateQuit, LocalTime now) {
    if (dateQuit.empty()) return 0;
    auto quit = ParseDateQuit(dateQuit);
    if (!quit) {
        LogWarning("[MarketManagerScript] \"{}\" holds no date; no time away is counted", kDateQuitKey);
        return 0;
    }
    if (now <= *quit) return 0;
    float away = duration<float>(now - *quit).count();
    LogInfo("[MarketManagerScript] Offline for {} s", away);
    return away;
}

}  // namespace zirra::idle
