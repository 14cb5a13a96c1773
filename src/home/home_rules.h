#pragma once

// The rules of the home screen that need no scene: the save ids and board sizes of the play modes, the daily
// board of a date, the day-state keys, the chest progress, the trophy count, ordinals and week numbers.

#include <chrono>
#include <string>

namespace zirra {
class Preferences;
}

namespace zirra::home {

using Date = std::chrono::year_month_day;

inline constexpr const char* kJourneySaveId = "zirra_Journey_001";
inline constexpr const char* kChallengeSaveId = "zirra_Challenge_001";
inline constexpr const char* kDailySaveId = "zirra_Daily_001";
inline constexpr int kSongChallenges = 18;
// The first year that the daily challenge, its trophies and the collection count.
inline constexpr int kFirstYear = 2022;
// Points that fill one progress chest.
inline constexpr int kChestPoints = 10;

// The empty date: 1 January of year 1, the value the hub's dates are cleared to.
inline constexpr Date kEmptyDate{std::chrono::year{1}, std::chrono::January, std::chrono::day{1}};

// The save id of song challenge `n` (1..18); "" for any other number.
std::string SongChallengeSaveId(int n);
// Words of challenge level `n`: 3 for levels 1..9, one more every nine levels.
int ChallengeWordCount(int n);
// Words of song challenge `n`: 3 for challenges 1..3, one more every three.
int SongChallengeWordCount(int n);

// The day of the week with Monday 0 up to Sunday 6.
int WeekDayNum(Date day);
// The daily board of `day`: its level 1..31 and its words, 7 on a Monday up to 13 on a Sunday.
int DailyLevel(Date day);
int DailyWordCount(Date day);

// The background picture of a level: indices 0..9 are shuffled so that neighbours differ; 10 and more stay.
int RemapGamePlayBG(int index);

// "yyyyMMdd", "yyyyMM".
std::string FormatDay(Date day);
std::string FormatMonth(Date day);
// The English month name, which also names the month's text key ("Daily_Month_March_ID").
const char* MonthName(unsigned month);
std::string MonthKey(unsigned month);
// The day-state key of `day`: absent never opened, 0 opened as today, 1 opened by a video, 2 won.
std::string DayStateKey(Date day);
enum DayState { kOpenedToday = 0, kOpenedByVideo = 1, kWonDay = 2 };

// The caption of the journey play button: "Play Journey Lv." and the next level, or that all are cleared.
std::string JourneyPlayText(int levelForYou, int levelMax);

// What a progress chest shows for its stored points (a negative count reads as 0).
struct ChestProgress {
    float slider = 0;   // points / 10, for a slider that clamps it
    std::string label;  // "23/10"
    int chests = 0;     // whole chests ready to open
};
ChestProgress ChestProgressOf(int storedPoints);

// "1st", "2nd", "3rd", "4th", "11th", "21st"; a number of 0 or less stays plain.
std::string AddOrdinal(int num);
// The week of the year of a date, weeks starting on `firstDay` (0 Sunday .. 6 Saturday), 1 January in week 1.
int GetWeekNumber(int year, int month, int day, std::chrono::weekday firstDay);

struct TrophyTotals {
    int gold = 0, silver = 0, bronze = 0, days = 0, daysWon = 0;
};
// The daily-challenge trophies of one month with `won` of its `days` days won: gold for all, silver for 10 or
// more, bronze for 3 to 9.
TrophyTotals MonthTrophies(int days, int won);
// Recounts every month from January 2022 up to today's month (whole) from the day states, writes the month, year
// and total keys, saves the store and returns the totals.
TrophyTotals CountTrophies(Preferences& store, Date today);

}  // namespace zirra::home
