/*
 * Checks a login calendar that moves on by one on the next day, stays put on the same day and
 * returns to day one after a gap or its last day. CheckAndSetCurrentDay works from the date passed
 * in and the stored one; CollectDay then accepts the current day once. The last test compares the
 * reward table with the shop's prices.
 */
#include "idle/shop/login_calendar.h"

#include <gtest/gtest.h>

#include <map>

#include "shop_fixture.h"

namespace zirra::idle {
namespace {

struct CalendarTest : ::testing::Test {
    // Must stay before prefs, which is built from it: members are initialised in declaration
    // order.
    std::filesystem::path file = FreshPrefsFile();
    Preferences prefs{file};
    ~CalendarTest() override { std::filesystem::remove(file); }
    // Each call begins with a new calendar, so progress from earlier days can come back only
    // through the preferences.
    LoginCalendar Start(int day) {
        LoginCalendar c;
        CheckAndSetCurrentDay(c, prefs, March(day));
        return c;
    }
};

TEST_F(CalendarTest, ConsecutiveDaysAdvanceAndAMissedDayStartsAgain) {
    LoginCalendar c = Start(1);
    EXPECT_EQ(c.currentDay, 1);
    EXPECT_TRUE(CollectDay(c, prefs, 1));
    EXPECT_FALSE(CollectDay(c, prefs, 1));  // once a day
    EXPECT_FALSE(CollectDay(c, prefs, 2));  // not today's
    c = Start(1);                           // the same day again
    EXPECT_EQ(c.currentDay, 1);
    EXPECT_FALSE(TodayOpen(c));
    c = Start(2);
    EXPECT_EQ(c.currentDay, 2);
    EXPECT_TRUE(c.collected[0]);
    c = Start(5);  // two days missed
    EXPECT_EQ(c.currentDay, 1);
    EXPECT_FALSE(c.collected[0]);
}

TEST_F(CalendarTest, AfterDayThirtyTheCalendarBeginsAgainCleared) {
    for (int day = 1; day <= kCalendarDays; ++day) {
        LoginCalendar c = Start(day);
        ASSERT_EQ(c.currentDay, day);
        ASSERT_TRUE(CollectDay(c, prefs, day));
    }
    LoginCalendar c = Start(31);
    EXPECT_EQ(c.currentDay, 1);
    EXPECT_TRUE(TodayOpen(c));
}

TEST_F(CalendarTest, AnUnreadableDateStartsAtDayOneKeepingTheFlags) {
    prefs.SetString("LastLoginDate", "yesterday-ish");
    // The stored key counts days from 1 and the collected list from 0, so day 3 is entry 2.
    prefs.SetInt("RewardCollected_3", 1);
    LoginCalendar c = Start(9);
    EXPECT_EQ(c.currentDay, 1);
    EXPECT_TRUE(c.collected[2]);
}

TEST(CalendarRewards, PurchasesArePaidBackInGems) {
    // With the shop's prices, a bought reward costs the player nothing in the end.
    const std::map<DayPurchase, float> price{{DayPurchase::DoubleGold, 100}, {DayPurchase::DoubleVillage, 100},
                                             {DayPurchase::TimeTravel, 500}, {DayPurchase::Artifact0, 2500},
                                             {DayPurchase::Artifact1, 2500}, {DayPurchase::Single, 150},
                                             {DayPurchase::TenDraw, 1350}};
    for (int day = 1; day <= kCalendarDays; ++day) {
        const DayReward& r = RewardOfDay(day);
        // For example, a day that buys DoubleGold twice at 100 must give 200 gems.
        if (r.purchase != DayPurchase::None) {
            EXPECT_EQ(r.gems, price.at(r.purchase) * float(r.times)) << day;
        }
    }
    EXPECT_EQ(RewardOfDay(26).times, 8);
    EXPECT_EQ(RewardOfDay(28).points, 10);
}

}  // namespace
}  // namespace zirra::idle
