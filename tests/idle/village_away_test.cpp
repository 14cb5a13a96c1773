/*
 * Checks what the village earns while nobody plays, and how time travel and a prestige treat it.
 * An absence is paid by the cycles that fit into it, limited by a budget of boosted seconds that
 * the absence uses up. The total waits in the village until it is collected into the wallet. Dates
 * are handled as text, so the tests also cover text that cannot be read.
 */
#include "idle/economy/village_away.h"

#include <gtest/gtest.h>

#include "idle/economy/date_quit.h"
#include "idle/economy/village_prices.h"
#include "platform/log.h"

namespace zirra::idle {
namespace {

using namespace std::chrono;

// Buildings 0 and 1 owned with cycles of 60 s and 3600 s; every other building unowned, on a 10 s cycle.
class VillageAway : public ::testing::Test {
protected:
    VillageAway() : village(NewVillage(std::vector<BuildingInfo>(kBuildingCount, {"b", "", "🏠", 50, 7, 10, {10}}))) {
        Own(0, 10, 60);
        Own(1, 100, 3600);
    }
    // The count of 3 is below the ten at which a building pays by itself during play, yet offline
    // earnings and time travel still pay it.
    void Own(int b, float income, float cycle) {
        village.MarketPurchaseCountValueCollection[b] = 3;
        village.VillageUpgradeLevel[b] = 3;
        village.MarketIncomeValueCollection[b] = income;
        village.MarketTimerCDValueCollection[b] = cycle;
    }
    // Both values are in seconds, whatever the field name says. Each call sets them afresh, so it
    // stands for a new absence.
    bool Check(float budget, float away) {
        village.TotalOfflineEarningHoursValue = budget;
        village.OfflineTimeValue = away;
        return OfflineEarningFirstCheck(village, boostOn);
    }

    Village village;
    Wallet wallet;
    bool boostOn = true;
};

TEST_F(VillageAway, ABudgetLongerThanTheAbsencePaysItAll) {
    EXPECT_TRUE(Check(7200, 3600));
    EXPECT_EQ(village.TotalOfflineEarningHoursValue, 3600);
    // 3600 s hold 60 cycles of 10 gold and a single cycle of 100.
    EXPECT_EQ(village.OfflineTotalCoinEarningsValue, 600 + 100);
    EXPECT_TRUE(boostOn);
    EXPECT_EQ(OfflineTotalText(village), "700");
    EXPECT_EQ(OfflineCollectButton(village, wallet), 700);
    EXPECT_EQ(wallet.GoldWalletValue, 700);
    EXPECT_EQ(village.OfflineTotalCoinEarningsValue, 0);
}

TEST_F(VillageAway, AShortBudgetPaysWhatWasLeftAndEndsTheBoost) {
    Check(600, 3600);
    EXPECT_EQ(village.TotalOfflineEarningHoursValue, 0);
    EXPECT_FALSE(boostOn);
    // Only the 600 s of budget count, not the 3600 s away: ten cycles of 60 s pay 100, and no
    // cycle of 3600 s fits.
    EXPECT_EQ(village.OfflineTotalCoinEarningsValue, 600.f / 60 * 10) << "the 3600 s building earns nothing";
}

TEST_F(VillageAway, LessThanASecondOfBudgetPaysNothingAndKeepsTheBoost) {
    // The budget exceeds the absence by only 0.5 s, and that remainder decides the outcome.
    EXPECT_FALSE(Check(3600.5f, 3600));
    EXPECT_EQ(village.OfflineTotalCoinEarningsValue, 0);
    EXPECT_TRUE(boostOn);
}

TEST_F(VillageAway, AnAbsenceIsPaidAndTakenFromTheBudgetOnce) {
    Check(7200, 3600);
    // Calls the rule directly, because Check would set the budget and the absence again and hide a
    // second payment.
    for (int i = 0; i < 3; ++i) OfflineEarningFirstCheck(village, boostOn);
    EXPECT_EQ(village.TotalOfflineEarningHoursValue, 3600);
    EXPECT_EQ(village.OfflineTotalCoinEarningsValue, 700);
}

TEST_F(VillageAway, TheOfflineTotalStopsAt1e14) {
    // Sixty cycles of 1e13 would come to 6e14, well past the cap.
    village.MarketIncomeValueCollection[0] = 1e13f;
    Check(7200, 3600);
    EXPECT_EQ(village.OfflineTotalCoinEarningsValue, kOfflineTotalCap);
}

TEST_F(VillageAway, TimeAwayIsCountedFromAReadableEarlierDate) {
    LogCapture log;
    LocalTime now = sys_days(2026y / December / 29) + 9h + 5min + 7s;
    EXPECT_EQ(DateQuitText(now), "12/29/2026 09:05:07");
    EXPECT_EQ(ParseDateQuit("12/29/2026 09:05:07"), now);
    EXPECT_EQ(TimeAway("12/29/2026 08:05:07", now), 3600);
    EXPECT_EQ(TimeAway("", now), 0);
    EXPECT_EQ(TimeAway("12/29/2026 10:05:07", now), 0) << "the clock was moved back";
    for (const char* unreadable : {"29.12.2026 08:05", "13/01/2026 08:05:07", "12/29/2026 08:05:07 PM", "soon"})
        EXPECT_EQ(TimeAway(unreadable, now), 0) << unreadable;
    // One entry for each of the four unreadable texts; the empty date and the later one give 0
    // without logging.
    EXPECT_EQ(log.Take().size(), 4u);
}

TEST_F(VillageAway, TimeTravelPaysOneHourOfEveryOwnedBuilding) {
    EXPECT_EQ(TimeTravelActivate(village, wallet), 700);
    EXPECT_EQ(wallet.GoldWalletValue, 700);
    // A second one before the pop-up's total is cleared pays its own hour only.
    EXPECT_EQ(TimeTravelActivate(village, wallet), 700);
    EXPECT_EQ(wallet.GoldWalletValue, 1400);
    EXPECT_EQ(village.TotalTimeTravelEarningsCoinValue, 1400);
}

TEST_F(VillageAway, APrestigePutsEveryBuildingBack) {
    village.MarketPurchaseCountValueCollection[0] = 57;
    village.VillageUpgradeLevel[0] = 57;
    village.UpgradeCurrentLevel[0] = 1;
    village.MarketPurchaseCostCountValueCollection[0] = 9999;
    village.TotalOfflineEarningHoursValue = 300;
    wallet.GoldWalletValue = 50'000;
    // Selects the max mode first, so that the return to buying one at a time can be seen below.
    PurchaseCollection(village, kBuyMax, wallet.GoldWalletValue, {});

    ResetPrestigeActivate(village, wallet, {});
    EXPECT_EQ(village.MarketPurchaseCountValueCollection[0], 1);
    EXPECT_EQ(village.VillageUpgradeLevel[0], 1);
    EXPECT_EQ(village.UpgradeCurrentLevel[0], 0);
    EXPECT_EQ(village.MarketIncomeValueCollection[0], 7);
    EXPECT_EQ(village.MarketPurchaseCostCountValueCollection[0], 50);
    // An unowned building stays unowned, while building 0 returns to a count of 1 with the table's
    // income of 7 and price of 50.
    EXPECT_EQ(village.MarketPurchaseCountValueCollection[2], 0);
    EXPECT_EQ(village.VillageUpgradeLevel[2], 1);
    EXPECT_EQ(village.PurchaseID, kBuyOne);
    EXPECT_EQ(village.TotalOfflineEarningHoursValue, 300);
    EXPECT_FLOAT_EQ(wallet.GoldWalletValue, 5000);
}

}  // namespace
}  // namespace zirra::idle
