/*
 * Turns dates, durations and numbers into text and back by fixed rules, whatever the machine's
 * locale. FormatDate, ParseDate and FormatDuration share one scanner, Walk, which cuts a pattern
 * into runs of letters and literal text and hands them to two callbacks; these append to a string
 * or move a cursor through the text being read. A reader returns nothing when characters are left
 * over that it cannot place. No state is kept between calls, so the order of calls does not
 * matter.
 */
#include "engine/data/texts.h"

#include <array>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace zirra {
namespace {

using namespace std::chrono;

// Indexed by month less one, since calendar months count from 1; kDays is indexed directly,
// because c_encoding counts from 0 at Sunday.
constexpr std::array<std::string_view, 12> kMonths = {"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};

struct Fields {
    int year, month, day, weekday, hour, minute, second, millisecond;
};

Fields Split(DateTime time) {
    // floor rounds towards the past, also before 1970, so the time of day is never negative: one
    // millisecond before the epoch is 31 December 1969, 23:59:59.999. A cast would round towards
    // zero and land on 1 January 1970.
    const sys_days day = floor<days>(time);
    const year_month_day ymd{day};
    const hh_mm_ss clock{time - day};
    return {int(ymd.year()),
            int(unsigned(ymd.month())),
            int(unsigned(ymd.day())),
            int(weekday{day}.c_encoding()),
            int(clock.hours().count()),
            int(clock.minutes().count()),
            int(clock.seconds().count()),
            int(clock.subseconds().count())};
}

// The length of the run of `c` starting at `i`.
size_t Run(std::string_view pattern, size_t i) {
    size_t n = 1;
    while (i + n < pattern.size() && pattern[i + n] == pattern[i]) ++n;
    return n;
}

// Walks a pattern: `field(letter, count)` for each run of a field letter, `literal(text)` for everything else.
// A field returns false when it does not take that letter.
template <class Field, class Literal>
void Walk(std::string_view pattern, Field&& field, Literal&& literal) {
    for (size_t i = 0; i < pattern.size();) {
        const char c = pattern[i];
        // A backslash that ends the pattern has nothing to escape; it falls through to the last
        // branch as an ordinary character.
        if (c == '\\' && i + 1 < pattern.size()) {
            literal(pattern.substr(i + 1, 1));
            i += 2;
        } else if (c == '\'' || c == '"') {
            const size_t end = pattern.find(c, i + 1);
            // A quote that is never closed runs to the end of the pattern. Inside quotes a
            // backslash is plain text, and only the same kind of quote closes them.
            const size_t stop = end == std::string_view::npos ? pattern.size() : end;
            literal(pattern.substr(i + 1, stop - i - 1));
            i = stop + 1;
        } else {
            const size_t n = Run(pattern, i);
            if (!field(c, n)) literal(pattern.substr(i, n));
            i += n;
        }
    }
}

}  // namespace

std::string FormatDate(DateTime time, std::string_view pattern) {
    const Fields f = Split(time);
    std::string out;
    // The width is a minimum and never cuts a value, so a single M still writes 11 for November.
    auto number = [&](int value, size_t digits) { out += fmt::format("{:0{}d}", value, int(digits)); };
    Walk(
        pattern,
        [&](char c, size_t n) {
            switch (c) {
                case 'y':
                    // Two letters keep the last two digits, 2024 giving 24; another count is a
                    // minimum width, so yyyy writes the year 987 as 0987.
                    n == 2 ? number(f.year % 100, 2) : number(f.year, std::max<size_t>(n, 1));
                    return true;
                case 'M':
                    if (n >= 4)
                        out += kMonths[f.month - 1];
                    else if (n == 3)
                        out += kMonths[f.month - 1].substr(0, 3);
                    else
                        number(f.month, n);
                    return true;
                case 'd':
                    if (n >= 4)
                        out += kDays[f.weekday];
                    else if (n == 3)
                        out += kDays[f.weekday].substr(0, 3);
                    else
                        number(f.day, n);
                    return true;
                case 'H':
                    number(f.hour, std::min<size_t>(n, 2));
                    return true;
                case 'h':
                    // Hours 0 and 12 both read as 12, and 13 reads as 1; only a t field tells the
                    // halves of the day apart.
                    number(f.hour % 12 == 0 ? 12 : f.hour % 12, std::min<size_t>(n, 2));
                    return true;
                case 'm':
                    number(f.minute, std::min<size_t>(n, 2));
                    return true;
                case 's':
                    number(f.second, std::min<size_t>(n, 2));
                    return true;
                case 'f': {
                    // Digits are cut off, not rounded: 57 ms under ff is 57 / 10 = 5, written 05.
                    // More than three letters still give three digits.
                    const size_t digits = std::min<size_t>(n, 3);
                    number(f.millisecond / int(std::pow(10, 3 - digits)), digits);
                    return true;
                }
                case 't':
                    out += n == 1 ? (f.hour < 12 ? "A" : "P") : (f.hour < 12 ? "AM" : "PM");
                    return true;
                default:
                    return false;
            }
        },
        [&](std::string_view text) { out += text; });
    return out;
}

std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern) {
    // Fields that the pattern leaves out keep these values, so a date alone means midnight.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    size_t at = 0;
    bool ok = true;
    // Takes as many digits as it may, up to `most`, and moves the cursor only on success. With the
    // pattern Md, the text 115 is month 11 and day 5.
    auto digits = [&](size_t least, size_t most, int& into) {
        size_t n = 0;
        int value = 0;
        while (n < most && at + n < text.size() && text[at + n] >= '0' && text[at + n] <= '9')
            value = value * 10 + (text[at + n++] - '0');
        if (n < least) return ok = false;
        into = value;
        at += n;
        return true;
    };
    Walk(
        pattern,
        [&](char c, size_t n) {
            // Walk cannot be stopped early, so after a failure the callbacks do nothing; returning
            // true keeps the run from being passed on as a literal.
            if (!ok) return true;
            // One letter takes one or two digits; a doubled letter exactly two; four y exactly four.
            const size_t least = n == 1 ? 1 : n, most = n == 1 ? 2 : n;
            switch (c) {
                case 'y':
                    digits(least, n == 1 ? 4 : most, year);
                    return true;
                case 'M':
                    digits(least, most, month);
                    return true;
                case 'd':
                    digits(least, most, day);
                    return true;
                case 'H':
                    digits(least, most, hour);
                    return true;
                case 'm':
                    digits(least, most, minute);
                    return true;
                case 's':
                    digits(least, most, second);
                    return true;
                // Letters with no reader here, such as h, f and t, are compared as literal text.
                default:
                    return false;
            }
        },
        [&](std::string_view literal) {
            if (!ok) return;
            // The cursor only passes characters that matched, so it never exceeds the text's size
            // and substr cannot throw. At the end of the text it yields an empty view, which fails
            // against any non-empty literal.
            if (text.substr(at, literal.size()) != literal)
                ok = false;
            else
                at += literal.size();
        });
    if (!ok || at != text.size()) return std::nullopt;
    const year_month_day ymd{std::chrono::year{year}, std::chrono::month{unsigned(month)},
                             std::chrono::day{unsigned(day)}};
    // Digit counts alone would let 02/30 or 25:00 through; ymd.ok() checks the length of the
    // month, leap years included.
    if (!ymd.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime{sys_days{ymd} + hours{hour} + minutes{minute} + std::chrono::seconds{second}};
}

std::string FormatGeneralDate(DateTime time) {
    return FormatDate(time, "MM/dd/yyyy HH:mm:ss");
}

std::optional<DateTime> ParseGeneralDate(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Each pattern must use up the whole text, so a date alone fails here at the missing space and
    // is taken by the second pattern. Single letters accept two digits as well, which covers what
    // FormatGeneralDate writes.
    if (auto full = ParseDate(text, "M/d/yyyy H:m:s")) return full;
    return ParseDate(text, "M/d/yyyy");
}

std::string FormatDuration(double seconds, std::string_view pattern) {
    // Fractions of a second are dropped. NaN fails the comparison and infinity the finite check,
    // so both give 0; the cap keeps the conversion within int64_t.
    const int64_t total = seconds > 0 && std::isfinite(seconds) ? int64_t(std::min(seconds, 9.0e15)) : 0;
    std::string out;
    Walk(
        pattern,
        [&](char c, size_t n) {
            // Each unit holds what is left over from the next larger one: 93784 seconds are 1 day,
            // 2 hours, 3 minutes and 4 seconds. Without a d field the whole days vanish from the
            // text, and this span reads 02:03:04.
            int64_t value;
            switch (c) {
                case 'd':
                    value = total / 86400;
                    break;
                case 'h':
                    value = total / 3600 % 24;
                    break;
                case 'm':
                    value = total / 60 % 60;
                    break;
                case 's':
                    value = total % 60;
                    break;
                default:
                    return false;
            }
            out += fmt::format("{:0{}d}", value, int(std::min<size_t>(n, 8)));
            return true;
        },
        [&](std::string_view text) { out += text; });
    return out;
}

std::string FormatFixed(double value, int decimals) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // With two decimals -0.001 first becomes -0.00 and then loses its sign, while -0.01 keeps it.
    std::string text = fmt::format("{:.{}f}", value, std::clamp(decimals, 0, 15));
    // "-0.00" reads as zero.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string FormatPadded(int64_t value, int digits) {
    // fmt counts the sign as part of the width, so a negative value gets one more: -42 with 4
    // digits uses width 5 and gives -0042.
    return fmt::format("{:0{}d}", value, std::clamp(digits, 1, 20) + (value < 0 ? 1 : 0));
}

namespace {

template <class F>
std::string Shortest(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // fmt's default is the shortest text that reads back; only its exponent is written otherwise ("1E+20").
    std::string text = fmt::format("{}", value);
    const size_t e = text.find('e');
    if (e == std::string::npos) return text;
    std::string exponent = text.substr(e + 1);
    // The sign is always written, and leading zeros go only beyond two digits, so 1e-07 becomes
    // 1E-07.
    const char sign = exponent[0] == '-' ? '-' : '+';
    if (exponent[0] == '-' || exponent[0] == '+') exponent.erase(0, 1);
    while (exponent.size() > 2 && exponent[0] == '0') exponent.erase(0, 1);
    return text.substr(0, e) + "E" + sign + exponent;
}

}  // namespace

std::string FormatNumber(double value) {
    return Shortest(value);
}
// Not widened to double: the shortest text for 0.1f is 0.1, but the same value as a double needs
// 0.10000000149011612.
std::string FormatNumber(float value) {
    return Shortest(value);
}

std::optional<int32_t> ParseInt(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // from_chars does not accept a plus sign, so it is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty() || text.front() == '+') return std::nullopt;
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping short counts as failure: 12a ends at the letter. 3000000000 is all digits but
    // reports a range error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A decimal comma stops the reading, so 1,5 gives nothing rather than 1.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace zirra
