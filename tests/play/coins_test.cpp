// Coins into keys and videos into coins, by taps, and what analytics hears of it.

#include <fmt/core.h>

#include "app/ads_manager.h"
#include "app/game_manager.h"
#include "app/reward_ad_button.h"
#include "app/store_popup.h"
#include "engine/data/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/save/save_manager.h"
#include "framework/ui/popup_manager.h"
#include "player.h"
#include "scenes/kit/widgets.h"
#include "scenes/popups/coin_popups.h"
#include "services/ads.h"
#include "services/daily_reward_calendar.h"

namespace zirra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The "shop/..." paths follow the names given in ShopScene below, so the two change together. The
// "service overlays" ones belong to a root that ShopScene does not build.
constexpr const char* kOpenStore = "shop/open store/button";
constexpr const char* kFreeCoins = "shop/free/free coins";
constexpr const char* kBuyOneKey = "shop/store popup/card/rate 1/buy/button";
constexpr const char* kCloseStore = "shop/store popup/card/close/button";
constexpr const char* kVideoClose = "service overlays/video/card/close/button";
constexpr const char* kVideoCountdown = "service overlays/video/card/countdown/text";
constexpr const char* kGrantedAmount = "shop/reward granted popup/card/amount/text";
constexpr const char* kGrantedClaim = "shop/reward granted popup/card/ok/button";

// A bare scene with a currency store, the two popups and the free-coins button.
void ShopScene(World& world) {
    // Only registers the builder. The scene is made when it is loaded, and made again if a test
    // loads it a second time.
    world.RegisterScene("shop", [](Scene& scene) {
        Node& managers = scene.AddRoot("managers");
        managers.Add<SaveManager>();
        managers.Add<CurrencyManager>();
        Node& canvas = scene.AddRoot("shop");
        canvas.Add<Canvas>();
        kit::Background(canvas, "loading");
        Node& open = canvas.AddChild("open store");
        open.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        open.SetSize({500, 150});
        open.SetAnchoredPosition({0, 300});
        // Looks the popup manager up at the moment of the press, which is why the manager can be
        // added last.
        kit::ChunkyButton(open, "button", "Keys", kit::Tone::Gold, [] { PopupManager::Instance()->Show("store"); });
        Node& free = canvas.AddChild("free");
        free.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        free.SetSize({600, 150});
        free.SetAnchoredPosition({0, -100});
        // The 50 and "test" come back in the tests below, as the coins paid and as the end of the
        // ad's placement name.
        BuildRewardAdButton(free, 50, "test");
        StorePopup& store = BuildStorePopup(canvas);
        RewardAdGrantedPopup& granted = BuildRewardGrantedPopup(canvas);
        // Comes last because it takes references to the two popups, which have to exist first.
        managers.Add<PopupManager>().popupInfos = {{kStorePopupId, store}, {kRewardGrantedPopupId, granted}};
    });
}

struct Shop : testing::Test {
    // Built by a lambda called on the spot, as the options need several statements. The test
    // framework makes a new fixture for each test, so no test sees another's coins.
    Player player{[] {
        drive::DriveOptions options;
        options.scene = "shop";
        options.moreScenes = ShopScene;
        return options;
    }()};
    int Amount(const char* currency) { return CurrencyManager::Instance()->GetAmount(currency); }
    // The events the game-analytics service received of `event` ("ad", "resource"), with their fields.
    std::vector<nlohmann::json> Game(const std::string& event) {
        std::vector<nlohmann::json> out;
        for (auto& e : player.Events())
            if (e["service"] == "game" && e["event"] == event) {
                // The time differs from run to run; without it the events can be compared whole.
                e.erase("time");
                out.push_back(e);
            }
        return out;
    }
};

TEST_F(Shop, CoinsBuyKeysThatLandWithTheirFlightAndShortCoinsOpenTheStore) {
    // Enough for one key at 1000 coins, with 999 left over: one coin short of a second.
    CurrencyManager::Instance()->SetAmount("coins", 1999);
    const int keys = Amount("keys");
    player.Tap(kOpenStore);
    player.Wait(0.5);
    player.Tap(kBuyOneKey);
    EXPECT_EQ(Amount("coins"), 999);
    EXPECT_EQ(Amount("keys"), keys);  // still flying
    // Together with the next wait this brackets the flight: the key is not counted at 1.9 s and is
    // counted by 2.1 s.
    player.Wait(1.9);
    EXPECT_EQ(Amount("keys"), keys);
    player.Wait(0.2);
    EXPECT_EQ(Amount("keys"), keys + 1);

    player.Tap(kBuyOneKey);  // 999 coins: nothing is spent
    EXPECT_EQ(Amount("coins"), 999);
    // Longer than a flight, so a key sent off by the refused purchase would have landed by now.
    player.Wait(3);
    EXPECT_EQ(Amount("keys"), keys + 1);

    // One event for the coins spent and one for the key gained, in that order. The list is exact,
    // so the refused purchase must have reported nothing.
    EXPECT_THAT(Game("resource"), ElementsAre(nlohmann::json{{"service", "game"},
                                                             {"event", "resource"},
                                                             {"flow", "Sink"},
                                                             {"currency", "Coins"},
                                                             {"amount", 1000.0},
                                                             {"itemType", "Coins"},
                                                             {"itemId", "BuyItem_key_1"}},
                                              nlohmann::json{{"service", "game"},
                                                             {"event", "resource"},
                                                             {"flow", "Source"},
                                                             {"currency", "Keys"},
                                                             {"amount", 1000.0},
                                                             {"itemType", "Keys"},
                                                             {"itemId", "BuyItem_key_1"}}));
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST_F(Shop, KeysInFlightArePaidOnceWhenTheGameIsPausedMeanwhile) {
    CurrencyManager::Instance()->SetAmount("coins", 2000);
    const int keys = Amount("keys");
    player.Tap(kOpenStore);
    player.Wait(0.5);
    // Two purchases in a row, so that two keys are in the air together when the pause comes.
    player.Tap(kBuyOneKey);
    player.Tap(kBuyOneKey);
    player.Do("pause");  // the save that comes with the pause must hold both keys
    EXPECT_EQ(Amount("keys"), keys + 2);
    player.Do("resume");
    // Time for both flights to run out after the resume; a key paid at the pause must not be paid
    // again when its flight ends.
    player.Wait(3);
    EXPECT_EQ(Amount("keys"), keys + 2);
    EXPECT_EQ(Amount("coins"), 0);
}

// Keys bought at the exchange and coins and keys promised by the hub's fly-ins are owed while they fly: whether
// the flight ends, the game pauses, the scene is left or the game quits meanwhile, each lands once and is in the
// files a restart reads.
TEST(FlyIns, LandOnceAndAreSavedWhateverInterruptsTheirFlight) {
    drive::DriveOptions options;
    options.scene = "shop";
    options.moreScenes = ShopScene;
    // Each way gets a new player with its own coins, and ends with the same check after a restart.
    for (const std::string way : {"land", "pause", "leave", "quit"}) {
        // Names the way in a failure message, since the four share the same lines.
        SCOPED_TRACE(way);
        Player player(options);
        // Asks for the manager on each call, so it reads the first player's game and later the
        // restarted one's.
        auto amount = [](const char* currency) { return CurrencyManager::Instance()->GetAmount(currency); };
        // The price of exactly one key. With the fly-ins below, 30 coins and 3 keys are owed: one
        // key bought and two promised.
        CurrencyManager::Instance()->SetAmount("coins", 1000);
        const int keys = amount("keys");
        player.Tap(kOpenStore);
        player.Wait(0.5);
        player.Tap(kBuyOneKey);
        GameManager::Instance()->Show_EffectCoinsAttraction(30);
        GameManager::Instance()->Show_EffectKeysAttraction(2);
        player.Wait(1);
        EXPECT_EQ(amount("coins"), 0);  // the 30 are still flying
        EXPECT_EQ(amount("keys"), keys);
        // Brings the total to 2.5 s, past the end of the flights. The other ways cut them off
        // after 1 s.
        if (way == "land") player.Wait(1.5);
        if (way == "pause") player.Do("pause");
        // Loading the same scene again takes down the one in which the flights are running.
        if (way == "leave") player.world->LoadScene("shop");
        // A quit leaves no running game to look at, so for that way only the restart further down
        // tells.
        if (way != "quit") {
            // A short step, too short for the flights to end by themselves: they would have run
            // only 1.1 s, so the payment comes from the interruption.
            player.Wait(0.1);
            EXPECT_EQ(amount("coins"), 30);
            EXPECT_EQ(amount("keys"), keys + 3);
            // Resumed before the long wait, so that any flight still running can reach its end.
            if (way == "pause") player.Do("resume");
            player.Wait(3);  // the flights' own ends pay nothing more
            EXPECT_EQ(amount("coins"), 30);
            EXPECT_EQ(amount("keys"), keys + 3);
            EXPECT_THAT(player.Problems(), IsEmpty());
        }
        player.driver->Quit();
        // The first game is taken down completely before the second starts. `player` itself stays,
        // and with it the folder that `again` reads.
        player.driver.reset();
        // Starts from the files alone, so the amounts below are what was really saved.
        Player again(options, player.data);
        EXPECT_EQ(amount("coins"), 30);
        EXPECT_EQ(amount("keys"), keys + 3);
    }
}

// In the word-search scene the hub's fly-ins show: a shower of the currency plays, once, over its flight.
TEST(FlyIns, ShowTheirShowerInTheWordSearchScene) {
    drive::DriveOptions options;
    options.scene = "main";
    Player player(options);
    player.Wait(0.5);
    // Nothing shows before the first call, so what appears later comes from the calls.
    EXPECT_FALSE(player.Shows("main/coins fly-in/glyph"));
    GameManager::Instance()->Show_EffectCoinsAttraction(30);
    GameManager::Instance()->Show_EffectKeysAttraction(1);
    player.Wait(0.5);
    EXPECT_TRUE(player.Shows("main/coins fly-in/glyph"));
    EXPECT_TRUE(player.Shows("main/keys fly-in/glyph"));
    // Now 2.5 s after the call, past the flight: the shower must have ended without being told to.
    player.Wait(2);
    EXPECT_FALSE(player.Shows("main/coins fly-in/glyph"));
    EXPECT_FALSE(player.Shows("main/keys fly-in/glyph"));
    // Shows that a shower which has finished can be played again.
    GameManager::Instance()->Show_EffectCoinsAttraction(5);  // and again
    player.Wait(0.5);
    EXPECT_TRUE(player.Shows("main/coins fly-in/glyph"));
}

TEST_F(Shop, AWatchedVideoPaysItsCoinsAndAClosedOneNothing) {
    const int coins = Amount("coins");
    player.Tap(kFreeCoins);
    // Stops the test here if the card is missing, since the next line takes the value of what it
    // finds.
    ASSERT_TRUE(player.Shows(kVideoCountdown));
    EXPECT_EQ(player.Find(kVideoCountdown).value()["text"], "Reward in 5 s");
    EXPECT_FALSE(player.Find(kFreeCoins).value()["tappable"].get<bool>());  // the card takes every press
    player.Do("back");                                                      // and the back key
    EXPECT_TRUE(player.Shows(kVideoCountdown));
    // With 5 s in all, about half a second is left, and the text says 1 s: the countdown rounds
    // up.
    player.Wait(4.5);
    EXPECT_EQ(player.Find(kVideoCountdown).value()["text"], "Reward in 1 s");
    EXPECT_EQ(Amount("coins"), coins);
    // Passes the fifth second. The card closes by itself, and the coins are there before the
    // granted popup is answered.
    player.Wait(0.6);
    EXPECT_FALSE(player.Shows(kVideoCountdown));
    EXPECT_EQ(Amount("coins"), coins + 50);
    player.Wait(0.5);
    EXPECT_EQ(player.Find(kGrantedAmount).value()["text"], "x 50");
    // Only dismisses the popup. The total further down is still 50 more than at the start, so the
    // claim adds nothing.
    player.Tap(kGrantedClaim);
    player.Wait(1.5);

    player.Tap(kFreeCoins);
    player.Wait(1);
    // Closed after about 1 s of the 5, well before the reward is due.
    player.Tap(kVideoClose);
    EXPECT_FALSE(player.Shows(kVideoCountdown));
    player.Wait(1.5);
    EXPECT_EQ(Amount("coins"), coins + 50);
    EXPECT_FALSE(player.Shows(kGrantedAmount));

    // The expected events differ only in their action; the other fields are the same for both
    // videos.
    auto ad = [](const char* action) {
        return nlohmann::json{{"service", "game"},  {"event", "ad"},
                              {"action", action},   {"adType", "RewardedVideo"},
                              {"network", "local"}, {"placement", "Reward_free_coins_test"}};
    };
    // Two videos shown and one rewarded: the closed one leaves a "Show" with nothing after it.
    EXPECT_THAT(Game("ad"), ElementsAre(ad("Show"), ad("RewardReceived"), ad("Show")));
    EXPECT_THAT(Game("resource"), ElementsAre(nlohmann::json{{"service", "game"},
                                                             {"event", "resource"},
                                                             {"flow", "Source"},
                                                             {"currency", "Coins"},
                                                             {"amount", 50.0},
                                                             {"itemType", "Coins"},
                                                             {"itemId", "RewardAd_Coins"}}));
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST_F(Shop, TheDailyCalendarPaysTodaysCoinsAndDaySevenThroughTheRewardIndices) {
    const int coins = Amount("coins");
    auto& calendar = *player.world->services().Get<DailyRewardCalendar>();
    calendar.Show();
    player.Wait(0.5);
    EXPECT_EQ(player.Find("service overlays/daily reward/card/timer/text").value()["text"], "Your reward is ready!");
    player.Tap("service overlays/daily reward/card/claim/button");
    EXPECT_EQ(Amount("coins"), coins + 20);
    EXPECT_FALSE(player.Shows("service overlays/daily reward/card/claim/button"));

    calendar.Show();  // claimed: the timer runs and the claim waits
    player.Wait(0.5);
    EXPECT_EQ(player.Find("service overlays/daily reward/card/timer/text").value()["text"], "Next reward in 24:00:00");
    // The button is tapped while the timer runs, and the coins must stay where the first claim
    // left them.
    player.Tap("service overlays/daily reward/card/claim/button");
    EXPECT_EQ(Amount("coins"), coins + 20);
    // The back key closes the calendar and goes no further.
    player.Do("back");
    player.Wait(0.1);
    EXPECT_FALSE(player.Shows("service overlays/daily reward/card/close/button"));
    // On its own the back key could end the game, so this checks that the calendar used it up.
    EXPECT_FALSE(player.driver->quit());
    calendar.Show();
    player.Wait(0.5);
    player.Tap("service overlays/daily reward/card/close/button");

    // The seventh day: the first week's reward 7, and the larger reward 8 from the second week on.
    auto& preferences = *player.world->services().Get<Preferences>();
    // The order matters. Both passes store the same day and time, so only what the first claim
    // leaves behind tells the second week from the first.
    for (int reward : {100, 200}) {
        // Days count from zero, so 6 is the seventh.
        preferences.SetInt("daily_reward_day", 6);
        // 25 hours back, or 90,000,000 ms: one hour more than the 24 the timer asks for, so the
        // reward is ready.
        const auto dayAgo = player.world->clock().NowMilliseconds() - 25 * 3600 * 1000LL;
        preferences.SetString("daily_reward_last_claim", std::to_string(dayAgo));
        // Read again in each pass, because the pass before has already added its reward.
        const int before = Amount("coins");
        calendar.Show();
        player.Wait(0.5);
        player.Tap("service overlays/daily reward/card/claim/button");
        EXPECT_EQ(Amount("coins"), before + reward);
    }
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST_F(Shop, ThePrivacyFormAndTheRatePromptAnswerByTaps) {
    TVM_AdsManager::Instance()->ShowPrivacySettings();
    player.Wait(0.2);
    EXPECT_FALSE(player.Shows("service overlays/privacy form/card/policy/button"));  // no address is set
    player.Tap("service overlays/privacy form/card/allow/button");
    auto& ads = *player.world->services().Get<Ads>();
    EXPECT_TRUE(ads.userConsent());
    EXPECT_TRUE(ads.doNotSell());
    EXPECT_FALSE(player.Shows("service overlays/privacy form/card/allow/button"));

    GameManager::Instance()->ForceShowRateGamePopup(1);
    // Gives the prompt time to appear before the back key is tried on it.
    player.Wait(1.2);
    player.Do("back");  // used up by the prompt, which asks for an answer
    EXPECT_TRUE(player.Shows("service overlays/rate prompt/card/later/button"));
    EXPECT_FALSE(player.driver->quit());
    player.Tap("service overlays/rate prompt/card/later/button");
    EXPECT_FALSE(player.Shows("service overlays/rate prompt/card/later/button"));
    // Choosing "later" is remembered too: the stored value is 1 after it.
    EXPECT_EQ(player.world->services().Get<Preferences>()->GetInt("RateUsPopup"), 1);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

}  // namespace
}  // namespace zirra
