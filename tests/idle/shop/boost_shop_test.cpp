/*
 * Checks buying boosts with gems, their countdowns, the time travel gold and the popup, together
 * with the inbox gifts and video watches. The shop fixture supplies the wallet, shop, battle and
 * preferences that the calls change in turn, so a purchase shows up as fewer gems, a longer timer
 * or an open popup.
 */
#include "idle/shop/boost_shop.h"

#include <gtest/gtest.h>

#include "idle/economy/large_value.h"
#include "idle/shop/rewards.h"
#include "shop_fixture.h"

namespace zirra::idle {
namespace {

struct BoostShopTest : ShopFixture, ::testing::Test {};

TEST_F(BoostShopTest, TimeAddsUpAndEndsOnTheFrameItRunsOut) {
    wallet.GemWalletValue = 200;
    PurchaseBoost(shop, boosts, battle, Boost::DoubleGold);
    PurchaseBoost(shop, boosts, battle, Boost::DoubleGold);
    EXPECT_EQ(wallet.GemWalletValue, 0);
    EXPECT_EQ(boosts.DoubleGoldIncomeCountDownTimerValue, 2 * shop.DoubleGoldIncomeTimerCountdownReference);
    // BoostCountdown takes the elapsed time and returns true on the call that ends a boost. One
    // unit short of the doubled time it is still running; the last unit brings the timer to zero
    // and clears the flag.
    EXPECT_FALSE(BoostCountdown(boosts, 2 * shop.DoubleGoldIncomeTimerCountdownReference - 1));
    EXPECT_TRUE(boosts.ActivateDoubleGoldIncomeCondition);
    EXPECT_TRUE(BoostCountdown(boosts, 1));
    EXPECT_FALSE(boosts.ActivateDoubleGoldIncomeCondition);
    EXPECT_EQ(boosts.DoubleGoldIncomeCountDownTimerValue, 0);
}

TEST_F(BoostShopTest, ButtonsFollowTheGemsButTheOfflineOneOnlyEverLocks) {
    BoostFirstCheck(shop, 100);  // exactly a price
    EXPECT_TRUE(shop.interactable[0]);
    EXPECT_FALSE(shop.interactable[3]);
    // With 0 gems the buttons lock. A rich wallet afterwards opens button 3 but not button 2,
    // which this check can lock but not unlock.
    BoostFirstCheck(shop, 0);
    BoostFirstCheck(shop, 1e6f);
    EXPECT_TRUE(shop.interactable[3]);
    EXPECT_FALSE(shop.interactable[2]);
}

TEST_F(BoostShopTest, TimeTravelPaysTheBattleShare) {
    battle.enemies.EnemyMaxHealthValue = 1000;
    battle.enemies.MaxGoldCoinEnemyDropValue = 100;
    battle.heroes.SubHeroActiveHeroConditionCollection = {true, true, true, false};
    const float before = wallet.GoldWalletValue;
    const float paid = TimeTravelBattleGold(shop, battle);
    // 1000 health counts as 1020 and 100 gold as 102, multiplied together and by the three active
    // heroes: 3 * 1020 * 102 = 312120.
    EXPECT_FLOAT_EQ(paid, 3 * 1020.f * 102.f);
    EXPECT_FLOAT_EQ(wallet.GoldWalletValue - before, paid);
}

TEST_F(BoostShopTest, APurchaseOpensThePopupWhoseTimeTravelLineTellsTheGoldPaid) {
    battle.enemies.EnemyMaxHealthValue = 1000;
    battle.enemies.MaxGoldCoinEnemyDropValue = 100;
    battle.heroes.SubHeroActiveHeroConditionCollection = {true, false, false, false};
    wallet.GemWalletValue = 1000;
    const float before = wallet.GoldWalletValue;
    PurchaseBoost(shop, boosts, battle, Boost::TimeTravel);
    ASSERT_TRUE(shop.popupShown);
    EXPECT_EQ(shop.DescriptionCountReference, 3);
    // The line tells all the gold the time travel paid: the village's hour and the battle's share.
    EXPECT_EQ(BoostPopupLine(shop, Boost::TimeTravel, "Time travel"),
              "Time travel Coins: " + *FormatLargeValue(wallet.GoldWalletValue - before));
    EXPECT_EQ(BoostPopupLine(shop, Boost::DoubleGold, "Double gold"), "Double gold");
    // At 2e15 the line drops the coins part and shows the plain text, so an amount cannot be
    // relied on in it.
    shop.EnemyTotalGoldIncomeTimeTravel = 2e15f;
    EXPECT_EQ(BoostPopupLine(shop, Boost::TimeTravel, "Time travel"), "Time travel");
    PurchaseBoostCollectButton(shop, wallet.GemWalletValue);
    EXPECT_FALSE(shop.popupShown);
}

TEST(CountdownText, MinutesAndSeconds) {
    EXPECT_EQ(CountdownText(65.5f), "01:05");
    EXPECT_EQ(CountdownText(0), "00:00");
    // Minutes are not carried into hours: 360007 seconds give 6000 minutes and 7 seconds.
    // Fractions of a second are dropped, as 65.5 shows.
    EXPECT_EQ(CountdownText(6000 * 60 + 7), "6000:07");
}

TEST_F(BoostShopTest, InboxGiftsPayTheirBoostsAndCountOnce) {
    Inbox inbox;
    LoadInbox(inbox, prefs);
    CollectAllRewards(inbox, prefs, battle, shop, boosts);
    // 1000 + 100 + 100 + 500 in, the three boosts at their prices out.
    EXPECT_EQ(wallet.GemWalletValue, 1000);
    EXPECT_TRUE(boosts.ActivateDoubleGoldIncomeCondition);
    EXPECT_TRUE(boosts.ActivateDoubleVillageIncomeCondition);
    EXPECT_FALSE(InboxAnyOpen(inbox));
    EXPECT_FALSE(GiveReward(inbox, prefs, 0, battle, shop, boosts));
    // A second inbox filled from the same preferences shows that the collected marks were stored,
    // not just held in the first object.
    Inbox again;
    LoadInbox(again, prefs);
    EXPECT_FALSE(InboxAnyOpen(again));
}

TEST_F(BoostShopTest, VideoWatchesRefillOnANewDate) {
    VideoGift gift;
    CheckAndResetAdsCount(gift, prefs, "2027-03-17");
    SpendWatch(gift, prefs);
    VideoGift later;
    CheckAndResetAdsCount(later, prefs, "2027-03-17");
    // Five watches a day less the one spent above: a new object with the same date takes the
    // stored count instead of refilling.
    EXPECT_EQ(later.WatchAdsCount, 4);
    for (int i = 0; i < 4; ++i) SpendWatch(later, prefs);
    EXPECT_EQ(WatchLabel(later), "COLLECTED TODAY");
    CheckAndResetAdsCount(later, prefs, "2027-03-18");
    EXPECT_EQ(WatchLabel(later), "WATCH ADS\n5 Left");
}

}  // namespace
}  // namespace zirra::idle
