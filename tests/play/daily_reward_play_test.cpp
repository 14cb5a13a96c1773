// The daily calendar's seventh day, handed to the home's reward popup: owed from the hand-over, paid exactly once
// whether it is claimed, closed, doubled by a video, or left standing by a quit.

#include "framework/currency/currency_manager.h"
#include "player.h"
#include "services/ads.h"
#include "services/daily_reward_calendar.h"

namespace zirra {
namespace {

using testing::IsEmpty;

constexpr const char* kCalendarClaim = "service overlays/daily reward/card/claim/button";
constexpr const char* kRewardClaim = "main/popups/reward popup/card/body/claim/button";
constexpr const char* kRewardVideo = "main/popups/reward popup/card/body/claim video/button";
constexpr const char* kOwed = "daily_reward_owed";
constexpr const char* kPaid = "daily_reward_owed_coins";

int Coins() {
    return CurrencyManager::Instance()->GetAmount("coins");
}

// The calendar at its seventh day, a day after the sixth was claimed, claimed by a tap: the reward popup stands.
void HandOverDaySeven(Player& player) {
    player.Store().SetInt("daily_reward_day", 6);
    const auto dayAgo = player.world->clock().NowMilliseconds() - 25 * 3600 * 1000LL;
    player.Store().SetString("daily_reward_last_claim", std::to_string(dayAgo));
    player.world->services().Get<DailyRewardCalendar>()->Show();
    player.Wait(0.5);
    player.Tap(kCalendarClaim);
    player.Wait(0.6);
    ASSERT_TRUE(player.Shows(kRewardClaim));
}

void Restart(Player& player, std::unique_ptr<Player>& again) {
    again = player.Again();
    again->StartGame();
}

TEST(DailyRewardPlay, DaySevenIsPaidOnceByAClaimACloseOrAVideo) {
    Player player;
    player.StartGame();
    struct Way {
        const char* name;
        int coins;
    };
    for (const Way way : {Way{"claim", 100}, Way{"back", 200}, Way{"video", 400}}) {
        SCOPED_TRACE(way.name);
        HandOverDaySeven(player);
        // Owed from the hand-over, in the store already written.
        EXPECT_TRUE(player.Store().HasKey(kOwed));
        const int before = Coins();
        if (std::string(way.name) == "claim") player.Tap(kRewardClaim);
        if (std::string(way.name) == "back") player.Do("back");
        if (std::string(way.name) == "video") {
            player.Tap(kRewardVideo);
            player.Wait(Ads::kVideoSeconds + 0.5);  // watched to its end, when it closes itself
        }
        player.Wait(2);
        EXPECT_FALSE(player.Shows(kRewardClaim));
        EXPECT_EQ(Coins(), before + way.coins);
        EXPECT_FALSE(player.Store().HasKey(kOwed));
        player.Wait(1);
        EXPECT_EQ(Coins(), before + way.coins);
    }
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(DailyRewardPlay, ADaySevenLeftStandingByAQuitIsOfferedAgainAndPaidOnce) {
    Player player;
    player.StartGame();
    HandOverDaySeven(player);
    const int before = Coins();
    std::unique_ptr<Player> again;
    Restart(player, again);
    ASSERT_TRUE(again->Shows(kRewardClaim));
    EXPECT_EQ(Coins(), before);
    again->Tap(kRewardClaim);
    again->Wait(2);
    EXPECT_EQ(Coins(), before + 100);
    // The calendar moved on at the hand-over: the next day is the first, a day away.
    EXPECT_EQ(again->Store().GetInt("daily_reward_day"), 0);

    std::unique_ptr<Player> third;
    Restart(*again, third);
    EXPECT_FALSE(third->Shows(kRewardClaim));
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_THAT(third->Problems(), IsEmpty());
}

// A process killed while a payment was being written: the store says what the coins came to once paid, and the
// currency file either holds that amount or the amount before.
TEST(DailyRewardPlay, APaymentCutShortIsFinishedOnceAtTheNextStart) {
    for (const int arrived : {0, 100}) {
        SCOPED_TRACE(arrived);
        Player player;
        player.StartGame();
        const int before = Coins();
        CurrencyManager::Instance()->Give("coins", arrived);
        player.Store().SetInt(kOwed, 7);
        player.Store().SetInt(kPaid, before + 100);
        std::unique_ptr<Player> again;
        Restart(player, again);
        EXPECT_FALSE(again->Shows(kRewardClaim));
        EXPECT_EQ(Coins(), before + 100);
        EXPECT_FALSE(again->Store().HasKey(kOwed));
        EXPECT_FALSE(again->Store().HasKey(kPaid));
    }
}

}  // namespace
}  // namespace zirra
