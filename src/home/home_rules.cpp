/*
 * Computes the home screen's rules from plain numbers and dates, with the preferences store as the
 * only outside state. The date helpers build on each other: FormatDay makes the digits,
 * DayStateKey turns them into a stored key, and CountTrophies looks up that key for each day,
 * grades each month with MonthTrophies and sums months into years and years into totals. The
 * formatted strings are also storage keys, so a change to their spelling loses sight of data saved
 * before.
 */
#include "home/home_rules.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/data/preferences.h"

namespace zirra::home {

using namespace std::chrono;

namespace {

// The order is part of the save ids: each family holds three challenges in a row, and six families
// cover all 18. Reordering them would point challenges at each other's saves; raising
// kSongChallenges needs more families.
constexpr std::array<const char*, 6> kSongFamilies = {"Groups", "Girlgroups",   "Boybands",
                                                      "Idols",  "Female_Idols", "Male_Idols"};
// Each of 0 to 9 occurs once, so the shuffle neither drops nor repeats a picture.
constexpr std::array<int, 10> kBackgroundRemap = {0, 4, 1, 6, 8, 5, 7, 9, 2, 3};
constexpr std::array<const char*, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// The chrono fields convert only explicitly, and month and day only to unsigned, hence the double
// casts in the next two helpers.
int Year(Date d) {
    return int(d.year());
}
int Month(Date d) {
    return int(unsigned(d.month()));
}
int Day(Date d) {
    return int(unsigned(d.day()));
}

}  // namespace

// Challenge 8 gives family 7 / 3 = 2 and number 7 % 3 + 1 = 2, so "zirra_Boybands_002".
std::string SongChallengeSaveId(int n) {
    if (n < 1 || n > kSongChallenges) return {};
    return fmt::format("zirra_{}_{:03}", kSongFamilies[size_t(n - 1) / 3], (n - 1) % 3 + 1);
}

// Subtracting 1 first keeps level 9 at 3 words and moves level 10 to 4.
int ChallengeWordCount(int n) {
    return (n - 1) / 9 + 3;
}

int SongChallengeWordCount(int n) {
    return (n - 1) / 3 + 3;
}

int WeekDayNum(Date day) {
    // The calendar counts Sunday as 0; the daily board counts from Monday.
    return int((weekday(sys_days(day)).c_encoding() + 6) % 7);
}

// 15 March 2024 gives 2024 + 3 + 15 = 2042, and 2042 % 31 + 1 = 28. Within a month the level rises
// by one a day and wraps from 31 to 1.
int DailyLevel(Date day) {
    return (Year(day) + Month(day) + Day(day)) % 31 + 1;
}

int DailyWordCount(Date day) {
    return WeekDayNum(day) + 7;
}

int RemapGamePlayBG(int index) {
    return index >= 0 && index < int(kBackgroundRemap.size()) ? kBackgroundRemap[size_t(index)] : index;
}

std::string FormatDay(Date day) {
    return fmt::format("{:04}{:02}{:02}", Year(day), Month(day), Day(day));
}

std::string FormatMonth(Date day) {
    return fmt::format("{:04}{:02}", Year(day), Month(day));
}

const char* MonthName(unsigned month) {
    return month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
}

std::string MonthKey(unsigned month) {
    return fmt::format("Daily_Month_{}_ID", MonthName(month));
}

std::string DayStateKey(Date day) {
    return "DailyChallenge_" + FormatDay(day);
}

// The level passed in is the last one done: 4 offers level 5, and the final level is still offered
// until levelForYou reaches levelMax.
std::string JourneyPlayText(int levelForYou, int levelMax) {
    const int next = std::max(0, levelForYou) + 1;
    return next <= levelMax ? fmt::format("Play Journey Lv.{}", next) : std::string("Cleared all Journey levels.");
}

// 23 points give a slider of 2.3, the label "23/10" and 2 chests; the points left over stay in the
// label.
ChestProgress ChestProgressOf(int storedPoints) {
    const int p = std::max(0, storedPoints);
    return {float(p) / float(kChestPoints), fmt::format("{}/{}", p, kChestPoints), p / kChestPoints};
}

std::string AddOrdinal(int num) {
    if (num <= 0) return std::to_string(num);
    // The teens are tested on the last two digits before the last one decides, so 111 gives
    // "111th" but 121 gives "121st".
    const int lastTwo = num % 100;
    if (lastTwo >= 11 && lastTwo <= 13) return std::to_string(num) + "th";
    switch (num % 10) {
        case 1:
            return std::to_string(num) + "st";
        case 2:
            return std::to_string(num) + "nd";
        case 3:
            return std::to_string(num) + "rd";
        default:
            return std::to_string(num) + "th";
    }
}

// Lead is how far 1 January lies into its week. In 2022 it is a Saturday, so with Monday first
// lead is 5: 1 and 2 January give week 1, and 3 January gives (2 + 5) / 7 + 1 = 2. The date must
// lie in the given year.
int GetWeekNumber(int year, int month, int day, weekday firstDay) {
    const sys_days date{
        Date{std::chrono::year{year}, std::chrono::month{unsigned(month)}, std::chrono::day{unsigned(day)}}};
    const sys_days newYear{Date{std::chrono::year{year}, January, std::chrono::day{1}}};
    // Days from the start of the week that holds 1 January.
    const int lead = int((weekday(newYear).c_encoding() + 7 - firstDay.c_encoding()) % 7);
    return (int((date - newYear).count()) + lead) / 7 + 1;
}

TrophyTotals MonthTrophies(int days, int won) {
    TrophyTotals t;
    // The tests exclude each other, so a month earns one trophy at most: with 30 days, 30 wins
    // give only gold and 12 only silver.
    t.gold = won >= days ? 1 : 0;
    t.silver = won < days && won >= 10 ? 1 : 0;
    t.bronze = won < days && won >= 3 && won <= 9 ? 1 : 0;
    t.days = days;
    t.daysWon = won;
    return t;
}

TrophyTotals CountTrophies(Preferences& store, Date today) {
    const int last = std::clamp(Year(today), kFirstYear, 10000);
    // A clock before the first year counts that year up to the clock's month.
    const int lastMonth = Month(today);
    TrophyTotals total;
    for (int y = kFirstYear; y <= last; ++y) {
        TrophyTotals year;
        const int months = y < last ? 12 : lastMonth;
        for (int m = 1; m <= months; ++m) {
            const year_month ym{std::chrono::year{y}, std::chrono::month{unsigned(m)}};
            // Taking the month's real last day makes gold in February need 29 wins in a leap year
            // and 28 otherwise.
            const int days = int(unsigned(year_month_day_last(ym.year(), month_day_last(ym.month())).day()));
            int won = 0;
            for (int d = 1; d <= days; ++d) {
                const std::string key = DayStateKey(ym / std::chrono::day{unsigned(d)});
                // A day that was never opened has no key and counts as not won, as do days opened
                // but not finished.
                if (store.HasKey(key) && store.GetInt(key) == kWonDay) ++won;
            }
            const TrophyTotals month = MonthTrophies(days, won);
            const std::string suffix = fmt::format("{:04}{:02}", y, m);
            store.SetInt("numberOfTrophies_Gold_Month_" + suffix, month.gold);
            store.SetInt("numberOfTrophies_Silver_Month_" + suffix, month.silver);
            store.SetInt("numberOfTrophies_Bronze_Month_" + suffix, month.bronze);
            year.gold += month.gold;
            year.silver += month.silver;
            year.bronze += month.bronze;
            year.days += days;
            year.daysWon += won;
        }
        const std::string suffix = fmt::format("{:04}", y);
        store.SetInt("numberOfTrophies_Gold_Year_" + suffix, year.gold);
        store.SetInt("numberOfTrophies_Silver_Year_" + suffix, year.silver);
        store.SetInt("numberOfTrophies_Bronze_Year_" + suffix, year.bronze);
        store.SetInt("numberOfDays_Year_" + suffix, year.days);
        store.SetInt("numberOfDaysCompleted_Year_" + suffix, year.daysWon);
        total.gold += year.gold;
        total.silver += year.silver;
        total.bronze += year.bronze;
        total.days += year.days;
        total.daysWon += year.daysWon;
    }
    store.SetInt("numberOfTrophies_Gold_Total", total.gold);
    store.SetInt("numberOfTrophies_Silver_Total", total.silver);
    store.SetInt("numberOfTrophies_Bronze_Total", total.bronze);
    store.SetInt("numberOfDays_Total", total.days);
    store.SetInt("numberOfDaysCompleted_Total", total.daysWon);
    store.Save();
    return total;
}

}  // namespace zirra::home
