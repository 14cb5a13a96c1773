#pragma once

// Number and date texts that never follow the machine's locale: a point for decimals, no group separators,
// English month and day names. Date patterns use the usual letters:
//   yyyy yy  year;  MMMM MMM MM M  month name, short name, two digits, digits;  dddd ddd  day name, short name;
//   dd d  day of the month;  HH H  24-hour;  hh h  12-hour;  mm m  minutes;  ss s  seconds;  fff  milliseconds;
//   tt  AM or PM.  A backslash takes the next character as it is, and 'quoted' text stands as written.
// A date-time here is a calendar reading without a zone: pass a local time to get local texts.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zirra {

using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

std::string FormatDate(DateTime time, std::string_view pattern);
// Reads a text written with a pattern of digit fields (yyyy, MM, dd, HH, mm, ss and single-letter forms) and
// literal characters; nothing when the text does not follow it or names no real day.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern);

// The general date-time text, "03/15/2024 14:05:09", and its reader, which also takes the date alone.
std::string FormatGeneralDate(DateTime time);
std::optional<DateTime> ParseGeneralDate(std::string_view text);

// "yyyyMMdd" and "yyyyMM": the keys of days and months.
inline std::string DayKey(DateTime time) {
    return FormatDate(time, "yyyyMMdd");
}
inline std::string MonthKey(DateTime time) {
    return FormatDate(time, "yyyyMM");
}

// A duration in a pattern of d, hh, mm, ss (and h, m, s) fields, as in "hh\:mm\:ss". Negative spans read as 0.
std::string FormatDuration(double seconds, std::string_view pattern);

// `decimals` digits after the point, rounded to nearest ("F2" gives "3.14").
std::string FormatFixed(double value, int decimals);
// At least `digits` digits, zeros in front ("0000" gives "0042"); a minus sign stands before the zeros.
std::string FormatPadded(int64_t value, int digits);
// The shortest text that reads back as the same number ("0.1", "250", "1E+20").
std::string FormatNumber(double value);
std::string FormatNumber(float value);

// A whole number in decimal: white space around it and one leading sign allowed; nothing when the text is not
// one or it does not fit.
std::optional<int32_t> ParseInt(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace zirra
