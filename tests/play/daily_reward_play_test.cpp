// The daily calendar's seventh day, handed to the home's reward popup: owed from the hand-over, paid exactly once
// whether it is claimed, closed, doubled by a video, or left standing by a quit.

#include "engine/data/preferences.h"
#include "engine/world.h"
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

Preferences& Store(Player& player) {
    return *player.world->services().Get<Preferences>();
}

int Coins() {
    return CurrencyManager::Instance()->GetAmount("coins");
}

// Into the home, the first day's reward taken if it greets the player.
void Start(Player& player) {
    if (player.Shows("loading/consent/card/accept/button")) player.Tap("loading/consent/card/accept/button");
    player.Wait(0.5);
    ASSERT_TRUE(player.Shows("loading/start/button"));
    player.Tap("loading/start/button");
    player.Wait(2);
    ASSERT_EQ(player.View()["scene"], "main");
    if (player.Shows(kCalendarClaim)) {
        player.Tap(kCalendarClaim);
        player.Wait(1);
    }
}

// The calendar at its seventh day, a day after the sixth was claimed, claimed by a tap: the reward popup stands.
void HandOverDaySeven(Player& player) {
    Store(player).SetInt("daily_reward_day", 6);
    const auto dayAgo = player.world->clock().NowMilliseconds() - 25 * 3600 * 1000LL;
    Store(player).SetString("daily_reward_last_claim", std::to_string(dayAgo));
    player.world->services().Get<DailyRewardCalendar>()->Show();
    player.Wait(0.5);
    player.Tap(kCalendarClaim);
    player.Wait(0.6);
    ASSERT_TRUE(player.Shows(kRewardClaim));
}

void Restart(Player& player, std::unique_ptr<Player>& again) {
    player.driver->Quit();
    player.driver.reset();
    again = std::make_unique<Player>(drive::DriveOptions{}, player.data);
    Start(*again);
}

TEST(DailyRewardPlay, DaySevenIsPaidOnceByAClaimACloseOrAVideo) {
    Player player;
    Start(player);
    struct Way {
        const char* name;
        int coins;
    };
    for (const Way way : {Way{"claim", 100}, Way{"back", 200}, Way{"video", 400}}) {
        SCOPED_TRACE(way.name);
        HandOverDaySeven(player);
        // Owed from the hand-over, in the store already written.
        EXPECT_TRUE(Store(player).HasKey(kOwed));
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
        EXPECT_FALSE(Store(player).HasKey(kOwed));
        player.Wait(1);
        EXPECT_EQ(Coins(), before + way.coins);
    }
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(DailyRewardPlay, ADaySevenLeftStandingByAQuitIsOfferedAgainAndPaidOnce) {
    Player player;
    Start(player);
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
    EXPECT_EQ(Store(*again).GetInt("daily_reward_day"), 0);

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
        Start(player);
        const int before = Coins();
        CurrencyManager::Instance()->Give("coins", arrived);
        Store(player).SetInt(kOwed, 7);
        Store(player).SetInt(kPaid, before + 100);
        std::unique_ptr<Player> again;
        Restart(player, again);
        EXPECT_FALSE(again->Shows(kRewardClaim));
        EXPECT_EQ(Coins(), before + 100);
        EXPECT_FALSE(Store(*again).HasKey(kOwed));
        EXPECT_FALSE(Store(*again).HasKey(kPaid));
    }
}

}  // namespace
}  // namespace zirra
