/*
 * Checks the hub's start-up, ad pacing, remote values, analytics events, reminders and stored
 * answers through the preferences and files they end up in. Most tests first run StartUp, because
 * some work, such as sending analytics, is held back until the start-up sequence is through. Time
 * comes from the fixture's manual clock, so dates and delays are exact. Tests that swap in their
 * own analytics service put the fixture's back before they end.
 */
#include "app/game_manager.h"
#include "fixture.h"

namespace zirra {
namespace {

using testing::ElementsAre;

// The hub is made while the fixture is constructed, after the base class has set the world. It
// therefore exists before the test body runs, but has not seen a frame until StartUp.
struct Hub : AppFixture {
    GameManager& hub = *GameManager::Instance();
    // Past the start-up sequence, which waits 0.2 s after the first frame.
    void StartUp() { Run(0.5); }
};

TEST_F(Hub, StartUpWritesTheInstallationDateOnceAndTheJourneyLevels) {
    // Stored before the start-up to show that existing progress of 12 is kept while the level
    // maximum is written beside it.
    preferences.SetInt("LevelMap_levelForYou", 12);
    hub.journeyLevels = 250;  // as the main scene counts them in the content
    StartUp();
    // Month, day, year, taken from the fixture's clock.
    EXPECT_EQ(preferences.GetString("InstallationDate"), "03/17/2027 10:00:00");
    EXPECT_EQ(preferences.GetInt("InstallationDate_Day"), 17);
    EXPECT_EQ(hub.installationDate_Year, 0);  // read back from the next run on
    EXPECT_EQ(preferences.GetInt("LevelMap_levelForYou"), 12);
    EXPECT_EQ(preferences.GetInt("LevelMap_levelMax"), 250);
    EXPECT_EQ(hub.levelForYou_LevelMapMax, 250);
    EXPECT_EQ(hub.date_DailyChallenge, std::chrono::year_month_day(std::chrono::year(2027) / 3 / 17));
    EXPECT_EQ(hub.ads_rewards_ratio, 2);
    EXPECT_TRUE(hub.dateReceived);
    hub.CheckInstallationDate();
    EXPECT_EQ(hub.installationDate_Year, 2027);
    EXPECT_EQ(hub.installationDate_Month, 3);
}

// The debug shift of the installation date moves each part on the calendar: 17 March 2027 plus 10 months and
// 20 days is January and the 6th, not month 13 and day 37.
TEST_F(Hub, ShiftingTheInstallationDateMovesEachPartOnTheCalendar) {
    StartUp();
    hub.SetInstallationDate_Add(1, 10, 20);
    // Each part moves alone: 2027 + 1 is 2028, and the month passing December does not add another
    // year.
    EXPECT_EQ(preferences.GetInt("InstallationDate_Year"), 2028);
    EXPECT_EQ(preferences.GetInt("InstallationDate_Month"), 1);
    EXPECT_EQ(preferences.GetInt("InstallationDate_Day"), 6);
    // The expected values count from 17 March again, not from the shifted date: month 3 - 3 = 0 is
    // December, and day 17 - 17 = 0 is the last day of February.
    hub.SetInstallationDate_Add(0, -3, -17);
    EXPECT_EQ(preferences.GetInt("InstallationDate_Month"), 12);
    EXPECT_EQ(preferences.GetInt("InstallationDate_Day"), 28);  // 28 February
}

// A rewarded video stops scaled time: the clock estimate keeps to the device clock, the pacing to game time.
TEST_F(Hub, TheClockKeepsRealTimeWhileAVideoStopsTheGame) {
    StartUp();
    hub.Reset_CooldownTimes_Ads();
    // Five seconds pass on the device clock while game time stands still, then one second passes
    // on both. The server time must follow all six, the pacing counter only the last one.
    world->time().timeScale = 0;
    Run(5);
    world->time().timeScale = 1;
    Run(1);
    EXPECT_NEAR(std::chrono::duration<double>(clock.Now() - hub.serverTime).count(), 0, 0.05);
    EXPECT_NEAR(hub.cooldownTimes_Ads, 1, 0.05);
}

TEST_F(Hub, ThePacingCounterStopsJustPastItsThresholdAndTheRemoteValueChoosesIt) {
    StartUp();
    hub.Reset_CooldownTimes_Ads();
    // 700 steps would reach 350, but the counter stops with the first step past the threshold of
    // 300, at 300.5.
    for (int i = 0; i < 700; ++i) hub.PacingStep(0.5f);
    EXPECT_FLOAT_EQ(hub.cooldownTimes_Ads, 300.5f);
    EXPECT_TRUE(hub.switch_Reward_Ads_Reward_Ad_Coins);

    hub.Set_AB_Test_CooldownTimes_Ads(3);  // 900 s: it grows on, and stays ready
    hub.PacingStep(0.5f);
    EXPECT_FLOAT_EQ(hub.cooldownTimes_Ads, 301);
    // The flag is not taken back when the threshold rises: it stays set at 301 although 900 is now
    // required.
    EXPECT_TRUE(hub.switch_Reward_Ads_Reward_Ad_Coins);

    hub.Reset_CooldownTimes_Ads_Set(800);
    hub.Set_AB_Test_CooldownTimes_Ads(7);  // back to 300 s, far behind the counter: it no longer moves
    hub.PacingStep(0.5f);
    EXPECT_FLOAT_EQ(hub.cooldownTimes_Ads, 800);
    // A counter placed beyond the threshold does not raise the flag by itself.
    EXPECT_FALSE(hub.switch_Reward_Ads_Reward_Ad_Coins);

    struct Case {
        int value;
        int threshold;
    };
    // Only 1, 2 and 3 select a longer wait. Zero and values outside that range fall back to 300.
    for (Case c : {Case{0, 300}, Case{1, 420}, Case{2, 600}, Case{3, 900}, Case{4, 300}, Case{-1, 300}}) {
        hub.Set_AB_Test_CooldownTimes_Ads(c.value);
        EXPECT_EQ(hub.cooldownTimes_Ads_Reward_Ad_Coins, c.threshold) << c.value;
    }
}

TEST_F(Hub, TheRemoteValueIsStoredAndTagsProgressionsAndABadOneChangesNothing) {
    StartUp();
    EXPECT_EQ(hub.progression3_Analytics, "ab_ads_time_v0");  // the shipped value arrived with the first frames
    {
        // The spaces around the number are deliberate: the value must still be read as 2.
        std::ofstream(dir / "remote.json") << R"({"ab_ads_time": " 2 "})";
        GameAnalytics remote(analyticsLog, dir / "remote.json");
        // Takes the place of the fixture's analytics for later lookups, so the hub reads this
        // file's values.
        world->services().Provide(&remote);
        remote.Initialize();
        GameManager::MyOnRemoteConfigsUpdateFunction();
        EXPECT_EQ(preferences.GetInt("ab_ads_time"), 2);
        EXPECT_EQ(hub.progression3_Analytics, "ab_ads_time_v2");
        EXPECT_EQ(hub.ab_CooldownTime_Ads, 600);

        // Trailing letters, a double sign, an empty text and a number too large for an int are
        // each refused as a whole. The 2 stored before and its 600 seconds stay in force.
        for (const char* text : {"2x", "+-1", "", "99999999999"}) {
            SCOPED_TRACE(text);
            std::ofstream(dir / "bad.json") << nlohmann::json{{"ab_ads_time", text}}.dump();
            GameAnalytics bad(analyticsLog, dir / "bad.json");
            world->services().Provide(&bad);
            bad.Initialize();
            GameManager::MyOnRemoteConfigsUpdateFunction();
            EXPECT_EQ(preferences.GetInt("ab_ads_time"), 2);
            EXPECT_EQ(hub.ab_CooldownTime_Ads, 600);
        }
        // The services were given the address of a local object, so the fixture's analytics must
        // be back before the block ends and destroys it.
        world->services().Provide(&gameAnalytics);
    }
}

using LateHub = AppFixture;

// Uses the plain fixture because the other one makes its hub at once. Here the values arrive
// first, and the hub must fetch them itself within its first frame.
TEST_F(LateHub, AHubMadeAfterTheRemoteValuesArrivedStillAppliesThem) {
    std::ofstream(dir / "remote.json") << R"({"ab_ads_time": "3"})";
    GameAnalytics remote(analyticsLog, dir / "remote.json");
    world->services().Provide(&remote);
    remote.Initialize();
    Frames(3);
    remote.Tick();  // delivered to no one
    GameManager& hub = *GameManager::Instance();
    Frames(1);
    EXPECT_EQ(preferences.GetInt("ab_ads_time"), 3);
    EXPECT_EQ(hub.ab_CooldownTime_Ads, 900);
    world->services().Provide(&gameAnalytics);
}

TEST_F(Hub, EventsReachTheFileWithTheirNamesAndFields) {
    hub.Event_Analytics_NewProgressionEvent_Start("Zirra_Boybands", 3, 12);  // dropped: analytics not asked yet
    // Before start-up the event is not written, as the list below shows, but the placement is
    // still remembered.
    hub.Record_Analytics_ad_rewarded_Show("RV_early");
    EXPECT_EQ(hub.AD_PLACEMENT_OR_UNIT_ID, "RV_early");
    hub.LogEvent_CloudAnalytics_first_game_play();  // dropped: the cloud check has not passed
    StartUp();
    hub.progression3_Analytics = "ab_ads_time_v2";
    hub.Event_Analytics_NewProgressionEvent_Complete("Zirra_Boybands", 3, 12);
    // A numeric mode is padded to two digits, giving GameMode02. The level is padded to four, and
    // 12345 is longer, so it is written in full. The score of 9 does not appear, since a start
    // event carries none.
    hub.Event_Analytics_NewProgressionEvent_Start(2, 12345, 9);
    hub.Record_Analytics_ad_rewarded_earned("RV_home");
    hub.Event_Analytics_Keys_Earned(3, "Keys", "chest");
    hub.Event_Analytics_Boosters_Spent("Hints", 1, "Booster", "hint");
    // The two progressions and the ad are in the file already; the two resource events follow
    // after the wait below.
    EXPECT_EQ(Events("game").size(), 3u);  // the resources wait a second
    Run(1.1);
    // Order matters here: resources come last because they were held back. Earned amounts flow as
    // Source, spent ones as Sink, and both amounts stay positive.
    EXPECT_THAT(Events("game"), ElementsAre(nlohmann::json{{"service", "game"},
                                                           {"event", "progression"},
                                                           {"status", "Complete"},
                                                           {"progression01", "Zirra_Boybands"},
                                                           {"progression02", "Level0003"},
                                                           {"progression03", "ab_ads_time_v2"},
                                                           {"score", 12}},
                                            nlohmann::json{{"service", "game"},
                                                           {"event", "progression"},
                                                           {"status", "Start"},
                                                           {"progression01", "GameMode02"},
                                                           {"progression02", "Level12345"},
                                                           {"progression03", "ab_ads_time_v2"}},
                                            nlohmann::json{{"service", "game"},
                                                           {"event", "ad"},
                                                           {"action", "RewardReceived"},
                                                           {"adType", "RewardedVideo"},
                                                           {"network", "local"},
                                                           {"placement", "RV_home"}},
                                            nlohmann::json{{"service", "game"},
                                                           {"event", "resource"},
                                                           {"flow", "Source"},
                                                           {"currency", "Keys"},
                                                           {"amount", 3.0},
                                                           {"itemType", "Keys"},
                                                           {"itemId", "chest"}},
                                            nlohmann::json{{"service", "game"},
                                                           {"event", "resource"},
                                                           {"flow", "Sink"},
                                                           {"currency", "Hints"},
                                                           {"amount", 1.0},
                                                           {"itemType", "Booster"},
                                                           {"itemId", "hint"}}));

    hub.game_mode = 9;
    hub.LogEvent_CloudAnalytics_click_home_play_mode();
    hub.LogEvent_CloudAnalytics_EventPlay_n_Score(3, 1234);
    hub.LogEvent_CloudAnalytics_EventGetItem_Coins(7);
    // One skipped step produces two events, one for the step and one for the total, so seven names
    // follow from six calls.
    hub.LogEvent_CloudAnalytics_EventTutorial_skip_step(4);
    hub.LogEvent_CloudAnalytics_EventLevelUp(5, 2);
    hub.Record_Analytics_level_play(1, 12000, 30, "clear", 3, 100, 0, 1);
    std::vector<std::string> names;
    for (auto& e : Events("cloud")) names.push_back(e["event"]);
    EXPECT_THAT(names, ElementsAre("click_home_play_mode_09", "play_3_score_00001234", "get_item_007_coins",
                                   "tutorial_skip_step_04", "tutorial_skip_total", "level_up", "count_playgame_0003"));
    // Index 5 is the level_up event, which carries its numbers as fields and not in its name.
    EXPECT_EQ(Events("cloud")[5]["character"], "character_0005");
    EXPECT_EQ(Events("cloud")[5]["level"], 2);
}

TEST_F(Hub, APauseSchedulesTheRemindersTheDailyRewardAllowsAndResumingCancelsThem) {
    StartUp();
    using namespace std::chrono;
    // rewardIn is the time until the daily reward is due, reminders the number expected after a
    // pause, and dailyAfter the delay of the daily one. With 8 minutes left the daily reminder is
    // omitted, so dailyAfter is not checked.
    struct Case {
        seconds rewardIn;
        size_t reminders;
        seconds dailyAfter;
    };
    const Case kCases[] = {
        {hours(5) + minutes(30), 3, hours(5) + minutes(30)},
        {minutes(8), 2, {}},
        {hours(26), 3, hours(2)},  // the days are not counted
    };
    for (const Case& c : kCases) {
        // Works back from the wait to the last claim: a reward due in 5 h 30 min was claimed 18 h
        // 30 min ago, because the wait is 24 hours.
        preferences.SetString(
            "daily_reward_last_claim",
            std::to_string(clock.NowMilliseconds() - duration_cast<milliseconds>(hours(24) - c.rewardIn).count()));
        if (c.rewardIn > hours(24)) {
            // A span beyond one timer: the stamp lies ahead of the clock by the extra day.
            preferences.SetString(
                "daily_reward_last_claim",
                std::to_string(clock.NowMilliseconds() + duration_cast<milliseconds>(c.rewardIn - hours(24)).count()));
        }
        world->SetPaused(true);
        const auto& all = notifications.scheduled();
        ASSERT_EQ(all.size(), c.reminders) << c.rewardIn.count();
        EXPECT_EQ(all[0].repeatEvery, hours(71));
        // The first reminder comes after 23 hours and repeats every 71.
        EXPECT_EQ(duration_cast<hours>(all[0].at - clock.Now()), hours(23));
        EXPECT_EQ(all[0].title, "Zirra Words : Word search");
        if (c.reminders == 3) {
            EXPECT_EQ(duration_cast<seconds>(all[1].at - clock.Now()), c.dailyAfter);
        }
        // The reminder one hour ahead is scheduled last, whether or not the daily one stands
        // before it.
        EXPECT_EQ(all.back().at - clock.Now(), hours(1));
        world->SetPaused(false);
        // Resuming must clear the list, or the next case would count these reminders as well.
        EXPECT_TRUE(notifications.scheduled().empty());
    }

    // From API level 33 on, Android asks the user before an app may post notifications. With the
    // request refused, a pause must schedule nothing.
    device.androidSdkLevel = 33;
    device.notificationsPermitted = false;
    device.grantsPermissionWhenAsked = false;
    hub.CheckPermission_PostNotifications_Android13();
    world->SetPaused(true);
    EXPECT_TRUE(notifications.scheduled().empty());
}

TEST_F(Hub, TheRateAnswersAreStoredAndTheDailyRewardWaitsForConsent) {
    StartUp();
    struct Case {
        RateResult result;
        int stored;
    };
    // Removed so that -1, the default passed below, means nothing was stored. The failed native
    // prompt has to be the first case, since later ones leave a value behind.
    preferences.DeleteKey("RateUsPopup");
    for (Case c : {Case{RateResult::NativeFailed, -1}, Case{RateResult::NotNow, 1}, Case{RateResult::Rated, 3},
                   Case{RateResult::NativeSuccess, 3}, Case{RateResult::Never, 2}}) {
        hub.PopupClosedMethod(c.result, "why");
        EXPECT_EQ(preferences.GetInt("RateUsPopup", -1), c.stored) << ToString(c.result);
    }

    int shown = 0;
    calendar.onShow = [&] { ++shown; };
    // Without consent the check must not even initialize the calendar. After consent the same call
    // does, and the popup follows within 0.6 seconds.
    hub.Check_DailyReward();
    EXPECT_FALSE(calendar.initialized());
    hub.SetConsentStatus_True();
    EXPECT_EQ(preferences.GetInt("npa", -1), 0);
    EXPECT_EQ(preferences.GetInt("consentAllowed"), 1);
    // Unlike the consent popup, this call updates the ads facade along with the preferences.
    EXPECT_TRUE(ads.userConsent());
    EXPECT_TRUE(ads.doNotSell());
    hub.Check_DailyReward();
    EXPECT_TRUE(calendar.initialized());
    Run(0.6);
    EXPECT_EQ(shown, 1);
}

TEST_F(Hub, RanksAndDayStatesAreKeptInThePreferences) {
    hub.RankLoaded_Best_Levels(7);
    EXPECT_EQ(hub.myRank_Best_Levels, 7);
    EXPECT_EQ(preferences.GetInt("myRank_Best_Levels"), 7);
    preferences.SetInt("DailyChallenge_20260105", 2);
    hub.DailyChallenge_Data_Remove_all();
    // A removed key and a stored 0 read the same here, so the check holds for either way of
    // clearing a day.
    EXPECT_EQ(preferences.GetInt("DailyChallenge_20260105"), 0);
    // Clearing must not create entries for days that had none.
    EXPECT_FALSE(preferences.HasKey("DailyChallenge_20260106"));
}

}  // namespace
}  // namespace zirra
