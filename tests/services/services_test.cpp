/*
 * Drives each service through its public calls, with the outside world under the test's control:
 * files live in a directory made per test, time moves only when a test advances its clock or calls
 * Tick, and videos and dialogs are functions the test supplies. The checks cover the results and
 * also how often a callback or log entry came, since several services must answer once and ignore
 * repeats.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/data/preferences.h"
#include "platform/log.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/daily_reward_calendar.h"
#include "services/localization.h"
#include "services/notifications.h"
#include "services/rate_prompt.h"

namespace zirra {
namespace {

namespace fs = std::filesystem;

struct TempDir {
    // The process id keeps runs that go side by side apart, and the test name does the same for
    // tests within one run.
    fs::path path = fs::temp_directory_path() / ("zirra-services-" + std::to_string(::getpid()) + "-" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the service under test opens it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(path / name) << text; }
};

TEST(Localization, FallsBackToEnglishThenToTheKeyAndRemembersTheChoice) {
    TempDir dir;
    dir.Write("en.json", R"({"keys": {"play": "PLAY", "only_en": "English only"}, "ids": {"116": "Zirra"}})");
    dir.Write("es.json", R"({"keys": {"play": "JUGAR"}})");
    Preferences preferences(dir.path / "prefs");
    {
        Localization texts(dir.path, &preferences);
        int changes = 0;
        texts.AddListener([&] { ++changes; });
        EXPECT_TRUE(texts.SelectLocale("es-MX"));
        EXPECT_EQ(changes, 1);
        EXPECT_EQ(texts.Text("play"), "JUGAR");
        EXPECT_EQ(texts.Text("only_en"), "English only");
        EXPECT_EQ(texts.Text(116), "Zirra");
        LogCapture log;
        EXPECT_TRUE(texts.Has("only_en"));
        EXPECT_FALSE(texts.Has("nowhere"));  // asked, not reported
        EXPECT_EQ(texts.Text("nowhere"), "nowhere");
        texts.Text("nowhere");
        EXPECT_EQ(log.Take().size(), 1u);  // reported once
        EXPECT_EQ(texts.Next(), Language::English);
        EXPECT_FALSE(texts.SelectLocale("fr"));
    }
    // A new object with the same preferences starts in Spanish, which shows that the choice was
    // saved and that the refused "fr" did not replace it.
    Localization again(dir.path, &preferences);
    EXPECT_EQ(again.current(), Language::Spanish);
}

TEST(AnalyticsLog, WritesEveryFieldAndStaysUnderItsCap) {
    TempDir dir;
    ManualClock clock(WallTime{std::chrono::milliseconds{1234}});
    AnalyticsLog log(dir.path / "analytics.jsonl", clock, 4096);
    GameAnalytics game(log, dir.path / "missing.json");
    game.Progression(ProgressionStatus::Complete, "On_Stage", "Level0003", "ab_ads_time_v0", 7);
    {
        std::ifstream in(log.file());
        std::string line;
        std::getline(in, line);
        const auto event = nlohmann::json::parse(line);
        EXPECT_EQ(event["time"], 1234);
        EXPECT_EQ(event["event"], "progression");
        EXPECT_EQ(event["status"], "Complete");
        EXPECT_EQ(event["progression02"], "Level0003");
        EXPECT_EQ(event["score"], 7);
    }
    CloudAnalytics cloud(log);
    cloud.LogEvent("dropped");  // before its check
    cloud.CheckDependencies({});
    // The names alone take 25 characters times 200, or 5000 bytes, more than the cap of 4096, so
    // some lines have to go.
    for (int i = 0; i < 200; ++i) cloud.LogEvent("click_home_menu_bottom_01", {{"n", int64_t(i)}});
    EXPECT_LE(fs::file_size(log.file()), 4096u + 200);
    std::ifstream in(log.file());
    std::string line, last;
    while (std::getline(in, line)) {
        // With exceptions off, parse returns a discarded value for a broken line, so this fails if
        // trimming cuts a line in two.
        EXPECT_NE(nlohmann::json::parse(line, nullptr, false).is_discarded(), true);
        EXPECT_EQ(line.find("dropped"), std::string::npos);
        last = line;
    }
    // Event 199 is the newest; trimming must take lines from the old end.
    EXPECT_NE(last.find("\"n\":199"), std::string::npos);
}

TEST(GameAnalytics, RemoteValuesComeFromTheSettingsFileOnceStarted) {
    TempDir dir;
    dir.Write("remote.json", R"({"ab_ads_time": "2"})");
    ManualClock clock(WallTime{});
    AnalyticsLog log(dir.path / "a.jsonl", clock);
    GameAnalytics game(log, dir.path / "remote.json");
    // The file already holds "2", yet before Initialize the caller's default comes back.
    EXPECT_EQ(game.RemoteValue("ab_ads_time", "0"), "0");
    game.Initialize();
    EXPECT_EQ(game.RemoteValue("ab_ads_time", "0"), "2");
    EXPECT_EQ(game.RemoteValue("other", "x"), "x");
}

TEST(DailyRewardCalendar, OpensEveryTwentyFourHoursAndLapsesAfterTwoDays) {
    TempDir dir;
    ManualClock clock(WallTime{std::chrono::hours{24 * 20000}});
    Preferences preferences(dir.path / "prefs");
    DailyRewardCalendar calendar(clock, preferences);
    calendar.Initialize();
    EXPECT_TRUE(calendar.TimeExpired());
    EXPECT_TRUE(calendar.Claim());
    EXPECT_FALSE(calendar.Claim());
    EXPECT_EQ(calendar.CurrentDay(), 1);
    // 24:00 less 18:30 leaves 5:30. The six hours added below make 24:30, just past the limit, so
    // the next claim goes through.
    clock.Advance(std::chrono::hours{18} + std::chrono::minutes{30});
    const SpanParts left = Split(calendar.RemainingTime());
    EXPECT_EQ(left.hours, 5);
    EXPECT_EQ(left.minutes, 30);
    clock.Advance(std::chrono::hours{6});
    EXPECT_TRUE(calendar.Claim());
    // 49 hours since the last claim is more than two days, so the count of days starts at 0 again.
    clock.Advance(std::chrono::hours{49});
    calendar.Initialize();
    EXPECT_EQ(calendar.CurrentDay(), 0);

    // A stored time that is no number must not throw, and leaves the reward open to claim.
    preferences.SetString("daily_reward_last_claim", "not a number");
    calendar.Initialize();
    EXPECT_TRUE(calendar.TimeExpired());
}

TEST(Ads, StartsAsToldAndReportsEachVideoOnce) {
    Ads ads;
    int started = 0;
    ads.SetMode(Ads::Mode::Silent);
    ads.InitializeMediation([&](const AdsConfiguration&) { ++started; });
    ads.Tick(100);
    EXPECT_EQ(started, 0);

    Ads slow;
    slow.SetMode(Ads::Mode::Slow);
    slow.InitializeMediation([&](const AdsConfiguration&) { ++started; });
    // 2 is too short for Slow mode to answer; 1.5 more makes 3.5 in total and is enough. The start
    // is counted once, though mediation is initialized a second time.
    slow.Tick(2);
    EXPECT_EQ(started, 0);
    slow.Tick(1.5f);
    slow.InitializeMediation([&](const AdsConfiguration&) { ++started; });
    EXPECT_EQ(started, 1);

    std::function<void(bool)> close;
    slow.presentVideo = [&](std::function<void(bool)> finished) { close = std::move(finished); };
    EXPECT_TRUE(slow.IsRewardedVideoAvailable());
    std::vector<bool> results;
    slow.ShowRewardedVideo([&](bool completed) { results.push_back(completed); });
    EXPECT_FALSE(slow.IsRewardedVideoAvailable());  // one at a time
    close(true);
    close(false);
    EXPECT_EQ(results, std::vector<bool>{true});
    slow.SetMode(Ads::Mode::OutOfVideos);
    EXPECT_FALSE(slow.IsRewardedVideoAvailable());
    LogCapture log;
    // With no video to show, the callback gets false during the call itself.
    slow.ShowRewardedVideo([&](bool completed) { results.push_back(completed); });
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
}

TEST(LocalNotifications, AskForPermissionOnlyWhereTheDeviceNeedsIt) {
    ManualClock clock(WallTime{});
    struct Case {
        int sdk;
        bool permitted, grants, expected;
    };
    // Android asks for notification permission at run time from API level 33 on, so 0 and 32 count
    // as permitted with both flags false, while at 33 the result follows the grants flag.
    for (const Case& c : {Case{0, false, false, true}, Case{32, false, false, true}, Case{33, false, false, false},
                          Case{33, false, true, true}}) {
        DeviceInfo device{c.sdk, c.permitted, c.grants};
        LocalNotifications notifications(clock, device);
        notifications.RequestPermission();
        EXPECT_EQ(notifications.PermissionGranted(), c.expected) << "sdk " << c.sdk;
    }
    DeviceInfo device;
    LocalNotifications notifications(clock, device);
    notifications.SendRepeating("t", "b", std::chrono::hours{23}, std::chrono::hours{71}, "r");
    // Requested second though due sooner: the check of index 0 shows that the list keeps the order
    // of the calls.
    notifications.Send("t", "b", std::chrono::hours{1}, "o");
    ASSERT_EQ(notifications.scheduled().size(), 2u);
    EXPECT_EQ(notifications.scheduled()[0].repeatEvery, std::chrono::hours{71});
    notifications.CancelAll();
    EXPECT_TRUE(notifications.scheduled().empty());
}

TEST(RatePrompt, AnswersOnceAndFailsWithoutADialog) {
    RatePrompt prompt;
    std::vector<RateResult> answers;
    prompt.ForceShow([&](RateResult r, const std::string&) { answers.push_back(r); });
    std::function<void(RateResult)> answer;
    prompt.present = [&](std::function<void(RateResult)> a) { answer = std::move(a); };
    prompt.ForceShow([&](RateResult r, const std::string&) { answers.push_back(r); });
    answer(RateResult::Never);
    // Only the first answer to a shown dialog is passed on; Rated must not reach the list.
    answer(RateResult::Rated);
    EXPECT_EQ(answers, (std::vector<RateResult>{RateResult::NativeFailed, RateResult::Never}));
}

}  // namespace
}  // namespace zirra
