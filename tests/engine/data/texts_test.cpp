/*
 * Checks the conversions between dates or numbers and text. Formatting is compared with literal
 * strings; parsing must give the exact value for good input and an empty result for bad input, not
 * a value read from its valid part.
 */
#include "engine/data/texts.h"

#include <gtest/gtest.h>

namespace zirra {
namespace {

using namespace std::chrono;

DateTime At(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
    // The date becomes a count of days and the time of day is added to it as durations, so no time
    // zone takes part.
    return DateTime{sys_days{year{y} / month{m} / day{d}} + hours{hh} + minutes{mm} + seconds{ss}};
}

TEST(Texts, DatePatterns) {
    const DateTime t = At(2024, 3, 5, 14, 5, 9);
    const std::pair<const char*, const char*> table[] = {
        {"yyyyMMdd", "20240305"},      {"yyyyMM", "202403"},
        {"yyyy-MM-dd", "2024-03-05"},  {"MMMM", "March"},
        {"ddd, MMM d", "Tue, Mar 5"},  {"dddd", "Tuesday"},
        {"MMMM, yyyy", "March, 2024"}, {"MM-yyyy", "03-2024"},
        {"hh:mm tt", "02:05 PM"},      {"HH\\:mm\\:ss", "14:05:09"},
        {"'day' d", "day 5"},
    };
    // Case matters in a pattern: MM is the month and mm the minute, while HH gives 14 and hh with
    // tt gives 02 PM for the same hour.
    for (auto [pattern, expected] : table) EXPECT_EQ(FormatDate(t, pattern), expected) << pattern;
    EXPECT_EQ(FormatGeneralDate(t), "03/05/2024 14:05:09");
}

TEST(Texts, DatesReadBack) {
    EXPECT_EQ(ParseDate("20240305", "yyyyMMdd"), At(2024, 3, 5));
    EXPECT_EQ(ParseGeneralDate("03/15/2024 14:05:09"), At(2024, 3, 15, 14, 5, 9));
    EXPECT_EQ(ParseGeneralDate("3/15/2024"), At(2024, 3, 15));
    // In turn: a digit short, a day that February lacks, a letter among the digits, and no text.
    for (const char* bad : {"2024035", "20240230", "2024030x", ""}) EXPECT_FALSE(ParseDate(bad, "yyyyMMdd")) << bad;
    EXPECT_FALSE(ParseGeneralDate("15/03/2024 10:00:00"));
}

TEST(Texts, Numbers) {
    EXPECT_EQ(FormatFixed(12.3456, 2), "12.35");
    // Rounds to zero, and the minus sign has to go with it.
    EXPECT_EQ(FormatFixed(-0.001, 2), "0.00");
    EXPECT_EQ(FormatPadded(42, 4), "0042");
    // The width counts digits only: 7 is padded to 07 and the sign comes on top.
    EXPECT_EQ(FormatPadded(-7, 2), "-07");
    // Widened to a double, 0.1f is about 0.10000000149, so the text must stop at float precision.
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    EXPECT_EQ(FormatNumber(250.0), "250");
    EXPECT_EQ(FormatNumber(1e20), "1E+20");
    // 3725 is 1 x 3600 + 2 x 60 + 5.
    EXPECT_EQ(FormatDuration(3725, "hh\\:mm\\:ss"), "01:02:05");
    EXPECT_EQ(ParseInt(" -12 "), -12);
    EXPECT_EQ(ParseInt("+5"), 5);
    for (const char* bad : {"", "x", "1.5", "5 5", "99999999999", "--1"}) EXPECT_FALSE(ParseInt(bad)) << bad;
}

}  // namespace
}  // namespace zirra
