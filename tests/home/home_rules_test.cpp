/*
 * Checks the rules of the home screen that need no scene: daily boards, challenge ids, captions,
 * week numbers and trophies. Most are pure functions tried at the values where their result
 * changes, so a shifted limit shows up as a failing row. The trophy count works on a preference
 * store instead: the tests write day states under DayStateKey, run CountTrophies once and read
 * back the month, year and overall totals it stored.
 */
#include "home/home_rules.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/preferences.h"
#include "platform/files.h"

namespace zirra::home {
namespace {

using namespace std::chrono;

constexpr Date D(int y, unsigned m, unsigned d) {
    return Date{year{y}, month{m}, day{d}};
}

TEST(HomeRules, DailyBoardFollowsTheDate) {
    struct Row {
        Date day;
        int level, words;
    };
    // The word count is 7 on a Monday and grows by one a day, up to 7 + 6 = 13 on a Sunday. Within
    // a month the level moves with the date: 10 to 31 December is 21 days and takes it from 1 to
    // 22. From 31 on 15 March, six days more give 6, as the levels start over after 31.
    for (const Row& row : {Row{D(2025, 1, 1), 13, 9},      // a Wednesday
                           Row{D(2024, 12, 10), 1, 8},     // a Tuesday
                           Row{D(2024, 12, 31), 22, 8},    // a Tuesday
                           Row{D(2027, 3, 15), 31, 7},     // a Monday
                           Row{D(2027, 3, 21), 6, 13}}) {  // a Sunday
        EXPECT_EQ(DailyLevel(row.day), row.level) << FormatDay(row.day);
        EXPECT_EQ(DailyWordCount(row.day), row.words) << FormatDay(row.day);
    }
}

TEST(HomeRules, ChallengeSaveIdsAndWordCounts) {
    EXPECT_EQ(SongChallengeSaveId(1), "zirra_Groups_001");
    // The ids come in blocks of three: 6 is the third of the second block, 13 the first of the
    // fifth and 18 the last of the sixth.
    EXPECT_EQ(SongChallengeSaveId(6), "zirra_Girlgroups_003");
    EXPECT_EQ(SongChallengeSaveId(13), "zirra_Female_Idols_001");
    EXPECT_EQ(SongChallengeSaveId(18), "zirra_Male_Idols_003");
    EXPECT_EQ(SongChallengeSaveId(0), "");
    EXPECT_EQ(SongChallengeSaveId(19), "");
    EXPECT_EQ(SongChallengeWordCount(3), 3);
    // Three words in the first block and one more per block after it: 13 is in the fifth, so 3 + 4
    // = 7.
    EXPECT_EQ(SongChallengeWordCount(13), 7);
    EXPECT_EQ(SongChallengeWordCount(18), 8);
    EXPECT_EQ(ChallengeWordCount(9), 3);
    EXPECT_EQ(ChallengeWordCount(10), 4);
}

TEST(HomeRules, BackgroundRemapShufflesOnlyTheFirstTen) {
    EXPECT_EQ(RemapGamePlayBG(3), 6);
    EXPECT_EQ(RemapGamePlayBG(9), 3);
    EXPECT_EQ(RemapGamePlayBG(11), 11);
    bool seen[10] = {};
    for (int i = 0; i < 10; ++i) seen[RemapGamePlayBG(i)] = true;
    for (bool s : seen) EXPECT_TRUE(s);  // a permutation: no background is lost
}

TEST(HomeRules, Ordinals) {
    struct Row {
        int n;
        const char* text;
    };
    // The teens go by their last two digits, so 11 to 13 and 111 end in "th" although 21 and 101
    // end in "st". Zero gets no ending.
    for (const Row& row : {Row{1, "1st"},
                           {2, "2nd"},
                           {3, "3rd"},
                           {4, "4th"},
                           {11, "11th"},
                           {12, "12th"},
                           {13, "13th"},
                           {21, "21st"},
                           {22, "22nd"},
                           {101, "101st"},
                           {111, "111th"},
                           {0, "0"}})
        EXPECT_EQ(AddOrdinal(row.n), row.text) << row.n;
}

TEST(HomeRules, WeeksStartOnTheGivenDay) {
    // Week 1 is the one holding 1 January, however short; the number goes up on each given weekday
    // after that.
    EXPECT_EQ(GetWeekNumber(2025, 1, 1, Monday), 1);  // a Wednesday
    EXPECT_EQ(GetWeekNumber(2025, 1, 5, Monday), 1);
    EXPECT_EQ(GetWeekNumber(2025, 1, 6, Monday), 2);  // the first Monday
    EXPECT_EQ(GetWeekNumber(2025, 1, 5, Sunday), 2);
    // 2024 began on a Monday and had 366 days, so its last day is the second of week 53. ISO 8601
    // would call it week 1 of 2025.
    EXPECT_EQ(GetWeekNumber(2024, 12, 31, Monday), 53);
}

TEST(HomeRules, ChestProgress) {
    struct Row {
        int stored;
        float slider;
        const char* label;
        int chests;
    };
    // The slider and the label may run past full: 25 points show as 2.5 and "25/10" and are worth
    // two whole chests. Negative progress counts as 0.
    for (const Row& row : {Row{9, 0.9f, "9/10", 0}, {10, 1, "10/10", 1}, {25, 2.5f, "25/10", 2}, {-4, 0, "0/10", 0}}) {
        const ChestProgress p = ChestProgressOf(row.stored);
        EXPECT_FLOAT_EQ(p.slider, row.slider) << row.stored;
        EXPECT_EQ(p.label, row.label);
        EXPECT_EQ(p.chests, row.chests);
    }
}

TEST(HomeRules, JourneyCaption) {
    // The first argument is the number of levels won, so the caption names the next one, 49 + 1; a
    // negative count is taken as 0.
    EXPECT_EQ(JourneyPlayText(49, 50), "Play Journey Lv.50");
    EXPECT_EQ(JourneyPlayText(50, 50), "Cleared all Journey levels.");
    EXPECT_EQ(JourneyPlayText(-3, 50), "Play Journey Lv.1");
}

TEST(HomeRules, MonthTrophiesByDaysWon) {
    struct Row {
        int won, gold, silver, bronze;
    };
    // A month earns one trophy at most. Gold needs all 30 days, silver at least 10 and bronze at
    // least 3, and the rows sit on both sides of each limit.
    for (const Row& row : {Row{30, 1, 0, 0}, {29, 0, 1, 0}, {10, 0, 1, 0}, {9, 0, 0, 1}, {3, 0, 0, 1}, {2, 0, 0, 0}}) {
        const TrophyTotals t = MonthTrophies(30, row.won);
        EXPECT_EQ(t.gold, row.gold) << row.won;
        EXPECT_EQ(t.silver, row.silver) << row.won;
        EXPECT_EQ(t.bronze, row.bronze) << row.won;
    }
}

struct TrophyCount : ::testing::Test {
    // One file per test: ctest runs the tests side by side.
    std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) /
        (std::string("home_trophies_") + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
    std::unique_ptr<Preferences> store;
    void SetUp() override {
        RemovePath(file);
        store = std::make_unique<Preferences>(file);
    }
    void TearDown() override { RemovePath(file); }
    void Win(Date d) { store->SetInt(DayStateKey(d), kWonDay); }
};

TEST_F(TrophyCount, CountsEveryMonthUpToTodayWhole) {
    // February 2025: 28 of 28 won; January: 3 won and 2 opened but not won; March up to today won.
    for (unsigned d = 1; d <= 28; ++d) Win(D(2025, 2, d));
    for (unsigned d = 1; d <= 3; ++d) Win(D(2025, 1, d));
    store->SetInt(DayStateKey(D(2025, 1, 4)), kOpenedByVideo);
    store->SetInt(DayStateKey(D(2025, 1, 5)), kOpenedToday);
    for (unsigned d = 1; d <= 15; ++d) Win(D(2025, 3, d));
    store->SetInt("numberOfTrophies_Gold_Month_202504", 7);  // outside the counted range: left alone

    const TrophyTotals t = CountTrophies(*store, D(2025, 3, 15));
    EXPECT_EQ(t.gold, 1);
    EXPECT_EQ(t.silver, 1);  // March: 15 won, the month not over
    EXPECT_EQ(t.bronze, 1);
    EXPECT_EQ(store->GetInt("numberOfTrophies_Gold_Month_202502"), 1);
    EXPECT_EQ(store->GetInt("numberOfTrophies_Bronze_Month_202501"), 1);
    // 15 of March's 31 days are won, which is enough for silver but not for gold.
    EXPECT_EQ(store->GetInt("numberOfTrophies_Gold_Month_202503"), 0);
    // March counts with all its 31 days although today is the 15th.
    EXPECT_EQ(store->GetInt("numberOfDays_Year_2025"), 31 + 28 + 31);
    // The two January days that were opened but not won are left out.
    EXPECT_EQ(store->GetInt("numberOfDaysCompleted_Year_2025"), 3 + 28 + 15);
    EXPECT_EQ(store->GetInt("numberOfDays_Year_2022"), 365);
    // The count starts with 2022: two plain years, the leap year 2024, and 90 days for January to
    // March 2025.
    EXPECT_EQ(store->GetInt("numberOfDays_Total"), 365 + 365 + 366 + 90);
    EXPECT_EQ(store->GetInt("numberOfTrophies_Silver_Total"), 1);
    EXPECT_EQ(store->GetInt("numberOfTrophies_Gold_Month_202504"), 7);
    // Written through to the file.
    EXPECT_EQ(Preferences(file).GetInt("numberOfTrophies_Gold_Total"), 1);
}

TEST_F(TrophyCount, AClockBeforeTheFirstYearCountsThatYear) {
    CountTrophies(*store, D(2019, 2, 10));
    // The year is raised to 2022 while the month stays February, so January and February of 2022
    // are counted.
    EXPECT_EQ(store->GetInt("numberOfDays_Year_2022"), 31 + 28);
    EXPECT_FALSE(store->HasKey("numberOfDays_Year_2019"));
}

}  // namespace
}  // namespace zirra::home
