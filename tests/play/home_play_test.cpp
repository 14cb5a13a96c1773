// A new player's first session on the home screen, by taps and drags only: through consent and the tutorial, a
// won board in each of the four modes, a chest opened, and all of it found again after a restart.

#include <fmt/core.h>

#include "framework/currency/currency_manager.h"
#include "player.h"
#include "services/ads.h"
#include "word_search_board.h"

namespace zirra {
namespace {

using testing::IsEmpty;

constexpr const char* kPages = "main/screens/main/home/panels/pager/content/page_";
constexpr const char* kNav = "main/screens/main/home/nav/tab_";
constexpr const char* kCompleted = "main/popups/level_completed popup/card/body/";
constexpr const char* kDailyReward = "service overlays/daily reward/card/";

std::string Page(int page, const std::string& rest) {
    return kPages + std::to_string(page) + "/" + rest;
}

// The progress of the first theme's card.
const std::string kFirstTheme =
    Page(0, "lists/groups/scroll/content/zirra_On_Stage_001/category zirra_On_Stage_001/bottom/progress/text");

// The game screen's mode caption, and whether its picture of a journey or daily board shows.
constexpr const char* kModeCaption = "main/screens/game/mode/text";
constexpr const char* kBarName = "main/top bar/away/title/name/text";
bool ThemedBackground(Player& player) {
    const Node* picture = player.world->Find("main/screens/game/themed background");
    return picture && picture->activeInHierarchy();
}

int Coins() {
    return CurrencyManager::Instance()->GetAmount("coins");
}

// Wins the board on screen by dragging over every word, and takes the plain reward.
void WinBoard(Player& player) {
    player.Wait(0.6);
    AwaitBoard(player);
    ASSERT_EQ(player.Screen(), "game");
    const ScreenBoard board = ReadBoard(player);
    ASSERT_FALSE(board.words.empty());
    for (const std::string& word : board.words) ASSERT_TRUE(DragWord(player, board, word)) << word;
    player.Wait(0.6);
    ASSERT_EQ(player.View()["popups"], nlohmann::json::array({"level_completed"}));
    // A board that pays has its reward taken first.
    if (player.Shows(std::string(kCompleted) + "claim/button")) {
        player.Tap(std::string(kCompleted) + "claim/button");
        player.Wait(2.6);
    }
}

// Waits up to `seconds` for the node at `path` to show.
bool AwaitNode(Player& player, const std::string& path, double seconds = 3) {
    for (double waited = 0; waited < seconds; waited += 0.25) {
        if (player.Shows(path)) return true;
        player.Wait(0.25);
    }
    return player.Shows(path);
}

// Leaves the won board for the home screen: straight home, or by the themes menu and the bar's back button.
void GoHome(Player& player) {
    const std::string home = std::string(kCompleted) + "home/button";
    const std::string themes = std::string(kCompleted) + "categories/button";
    ASSERT_TRUE(AwaitNode(player, home, 1.5) || AwaitNode(player, themes, 1.5));
    player.Tap(player.Shows(home) ? home : themes);
    player.Wait(1);
    for (int i = 0; i < 3 && player.Screen() != "main"; ++i) {
        player.Tap("main/top bar/back/button");
        player.Wait(1);
    }
    ASSERT_EQ(player.Screen(), "main");
}

// The daily reward greets a returning player; it is claimed when it shows.
void TakeDailyReward(Player& player) {
    player.Wait(1);
    if (player.Shows(std::string(kDailyReward) + "claim/button")) {
        player.Tap(std::string(kDailyReward) + "claim/button");
        player.Wait(1);
    }
}

// Whether the tutorial's tap hint, the pressing hand, shows over the board.
bool ShowsTapHint(Player& player) {
    const nlohmann::json view = player.View();
    for (const auto& node : view["nodes"])
        if (node["path"].get<std::string>().ends_with("/tap hint/hand/glyph")) return true;
    return false;
}

// The player coming back to the home screen after the game closed.
std::unique_ptr<Player> ComeBack(Player& player) {
    auto again = player.Again();
    again->StartGame();
    again->Wait(1);
    return again;
}

TEST(HomePlay, ANewPlayerWinsEveryModeOpensAChestAndFindsItAllAgain) {
    Player player;
    player.StartGame();
    ASSERT_EQ(player.Screen(), "main");

    // Themes: the first play is the tutorial, whose first word the board shows.
    player.Wait(2);  // the play button shows once the home has settled
    player.Tap(Page(0, "buttons/play/button"));
    player.Wait(0.6);
    AwaitBoard(player);
    // The tap hint points at the first word until it is found.
    ASSERT_TRUE(ShowsTapHint(player));
    const ScreenBoard tutorial = ReadBoard(player);
    ASSERT_FALSE(tutorial.words.empty());
    ASSERT_TRUE(DragWord(player, tutorial, tutorial.words.front()));
    player.Wait(0.3);
    EXPECT_FALSE(ShowsTapHint(player));
    WinBoard(player);
    EXPECT_EQ(player.Store().GetInt("complete_the_tutorial"), 1);
    GoHome(player);

    // Themes, once the tutorial is done: the play button opens the next board of the first open theme.
    ASSERT_TRUE(AwaitNode(player, Page(0, "buttons/play/button")));
    player.Tap(Page(0, "buttons/play/button"));
    WinBoard(player);
    GoHome(player);
    EXPECT_EQ(player.Text(kFirstTheme), "2 / 20");

    // Challenge: levels 1 to 10, each opening the next, fill the chest.
    player.Tap(std::string(kNav) + "1");
    player.Wait(0.6);
    for (int level = 1; level <= 10; ++level) {
        player.Tap(Page(1, "levels/scroll/content/level " + std::to_string(level) + "/button"));
        player.Wait(0.6);
        EXPECT_EQ(player.Text(kModeCaption), "CHALLENGE");
        // The caption is the bar's title: the name does not show under it as well.
        EXPECT_FALSE(player.Shows(kBarName));
        EXPECT_TRUE(player.world->Find("main/screens/game/mode/chip")->activeInHierarchy());
        EXPECT_FALSE(ThemedBackground(player));
        WinBoard(player);
        GoHome(player);
    }
    EXPECT_EQ(player.Store().GetInt("progress_Chest_Challenge"), 10);
    EXPECT_EQ(player.Text(Page(1, "levels/scroll/content/level 1/button/face/badge/glyph")), "🎬");
    const int before = Coins();
    player.Tap(Page(1, "chest/open/button"));
    player.Wait(0.6);
    player.Tap("main/popups/reward popup/card/body/claim/button");
    player.Wait(2);
    EXPECT_EQ(Coins(), before + 100);
    EXPECT_EQ(player.Store().GetInt("progress_Chest_Challenge"), 0);
    EXPECT_FALSE(player.Shows(Page(1, "chest/open/button")));

    // Off the challenge board the bar's name is back for the screens that fill it.
    player.Tap(std::string(kNav) + "0");
    player.Wait(0.6);
    player.Tap(Page(0, "lists/groups/scroll/content/zirra_On_Stage_001/category zirra_On_Stage_001"));
    player.Wait(0.8);
    EXPECT_EQ(player.Screen(), "levels");
    EXPECT_TRUE(player.world->Find(kBarName)->activeSelf());
    player.Do("back");
    player.Wait(1);
    ASSERT_EQ(player.Screen(), "main");

    // Journey: its first level, after which the map and the play button move on.
    player.Tap(std::string(kNav) + "2");
    player.Wait(0.6);
    player.Tap(Page(2, "play/button"));
    WinBoard(player);
    GoHome(player);
    EXPECT_EQ(player.Store().GetInt("LevelMap_levelForYou"), 1);
    EXPECT_EQ(player.Text(Page(2, "play/button/face/label")), "Play level 2");

    // Daily: today's board.
    player.Tap(std::string(kNav) + "3");
    player.Wait(0.6);
    player.Tap(Page(3, "play/button"));
    player.Wait(0.6);
    EXPECT_EQ(player.Text(kModeCaption), "DAILY: 20270317");
    EXPECT_FALSE(player.Shows(kBarName));
    EXPECT_TRUE(ThemedBackground(player));
    WinBoard(player);
    GoHome(player);
    EXPECT_EQ(player.Store().GetInt("DailyChallenge_20270317"), 2);

    // A themed board after it keeps nothing of the daily board's look.
    player.Tap(std::string(kNav) + "0");
    ASSERT_TRUE(AwaitNode(player, Page(0, "buttons/play/button")));
    player.Tap(Page(0, "buttons/play/button"));
    player.Wait(0.6);
    EXPECT_EQ(player.Screen(), "game");
    EXPECT_EQ(player.Text(kModeCaption), "");
    EXPECT_TRUE(player.Shows(kBarName));
    EXPECT_FALSE(player.world->Find("main/screens/game/mode/chip")->activeInHierarchy());
    EXPECT_FALSE(ThemedBackground(player));
    player.Do("back");
    player.Wait(1);
    ASSERT_EQ(player.Screen(), "main");
    player.Tap(std::string(kNav) + "3");
    player.Wait(0.6);
    const int coins = Coins();
    EXPECT_THAT(player.Problems(), IsEmpty());

    // After a restart: the panel left, the progress and the coins are all there.
    const auto again = ComeBack(player);
    EXPECT_TRUE(again->Shows(Page(3, "play/button")));
    EXPECT_FALSE(again->Shows(Page(0, "buttons/play/button")));
    EXPECT_EQ(again->Store().GetInt("complete_the_tutorial"), 1);
    EXPECT_EQ(again->Store().GetInt("DailyChallenge_20270317"), 2);
    EXPECT_EQ(Coins(), coins);
    again->Tap(std::string(kNav) + "2");
    again->Wait(0.6);
    EXPECT_EQ(again->Text(Page(2, "play/button/face/label")), "Play level 2");
    again->Tap(std::string(kNav) + "1");
    again->Wait(0.6);
    EXPECT_EQ(again->Text(Page(1, "levels/scroll/content/level 1/button/face/badge/glyph")), "🎬");
    again->Tap(std::string(kNav) + "0");
    again->Wait(0.6);
    EXPECT_EQ(again->Text(kFirstTheme), "2 / 20");
    // The chest opened before the restart stays opened: its points are spent and its button gone.
    EXPECT_EQ(again->Store().GetInt("progress_Chest_Challenge"), 0);
    EXPECT_FALSE(again->Shows(Page(1, "chest/open/button")));
    EXPECT_THAT(again->Problems(), IsEmpty());
}

constexpr const char* kDays =
    "main/screens/main/home/panels/pager/content/page_3/calendar/daily_calendar/month/card/calendar/days/";
constexpr const char* kChestOne =
    "main/screens/main/home/panels/pager/content/page_3/calendar/daily_calendar/chests/bar/chest_1/picture/open";

// The path of the calendar's cell of day `day` of the month shown, or empty.
std::string DayCell(Player& player, int day) {
    const nlohmann::json view = player.View();
    for (const auto& node : view["nodes"]) {
        const std::string path = node["path"];
        if (path.rfind(kDays, 0) == 0 && path.ends_with("/number") && node.value("text", "") == std::to_string(day))
            return path.substr(0, path.size() - std::string("/number").size());
    }
    return {};
}

// Taps the calendar's cell of day `day` of the month shown.
void TapDay(Player& player, int day) {
    const std::string cell = DayCell(player, day);
    auto node = cell.empty() ? std::nullopt : player.Find(cell + "/number");
    if (!node) {
        ADD_FAILURE() << "no cell for day " << day;
        return;
    }
    const auto& r = (*node)["rect"];
    player.Do("tap " + std::to_string(r[0].get<int>() + r[2].get<int>() / 2) + " " +
              std::to_string(r[1].get<int>() + r[3].get<int>() / 2));
    player.Wait(0.3);
}

// Whether the calendar rings day `day` as today.
bool RingedToday(Player& player, int day) {
    const std::string cell = DayCell(player, day);
    const Node* ring = cell.empty() ? nullptr : player.world->Find(cell + "/today");
    return ring && ring->activeInHierarchy();
}

constexpr int kDay = 24 * 60 * 60;  // seconds

TEST(HomePlay, DaysPassTodayAndTwoEarlierDaysForVideosFillTheFirstChestOnceAndWinABronzeTrophy) {
    drive::DriveOptions options;
    options.now = "2027-03-15T10:00:00";
    Player player(options);
    player.StartGame();
    player.Wait(1);
    player.Tap(std::string(kNav) + "3");
    player.Wait(0.6);
    EXPECT_EQ(player.Text(Page(3, "play/button/face/label")), "PLAY\nMarch 15");
    EXPECT_TRUE(RingedToday(player, 15));

    // Two days pass while the player is on a journey board; back home, the calendar is of the new today.
    player.Tap(std::string(kNav) + "2");
    player.Wait(0.6);
    player.Tap(Page(2, "play/button"));
    WinBoard(player);
    player.Do("clock " + std::to_string(2 * kDay));
    GoHome(player);
    TakeDailyReward(player);
    player.Tap(std::string(kNav) + "3");
    player.Wait(0.6);
    EXPECT_TRUE(RingedToday(player, 17));
    EXPECT_FALSE(RingedToday(player, 15));
    EXPECT_EQ(player.Text(Page(3, "play/button/face/label")), "PLAY\nMarch 17");
    EXPECT_FALSE(player.Shows(Page(3, "play/button/face/video/glyph")));

    // Today's board is free.
    player.Tap(Page(3, "play/button"));
    WinBoard(player);
    GoHome(player);
    EXPECT_EQ(player.Store().GetInt("DailyChallenge_20270317"), 2);

    // The two days missed, each opened by a video first.
    for (int day : {15, 16}) {
        player.Wait(0.5);
        TapDay(player, day);
        EXPECT_EQ(player.Text(Page(3, "play/button/face/label")), "PLAY\nMarch " + std::to_string(day));
        EXPECT_TRUE(player.Shows(Page(3, "play/button/face/video/glyph")));
        player.Tap(Page(3, "play/button"));
        player.Wait(Ads::kVideoSeconds + 1);
        WinBoard(player);
        GoHome(player);
        EXPECT_EQ(player.Store().GetInt("DailyChallenge_202703" + std::to_string(day)), 2);
    }

    // Three days won: the first chest pays once, even when its popup is closed by the back key at once.
    player.Wait(1);
    ASSERT_TRUE(player.Shows(kChestOne));
    const int before = Coins();
    player.Tap(kChestOne);
    player.Wait(0.6);
    player.Tap("main/popups/reward popup/card/body/claim/button");
    player.Do("back");
    player.Wait(1);
    EXPECT_EQ(Coins(), before + 200);
    EXPECT_EQ(player.Store().GetInt("reward_1_Month_202703"), 1);
    EXPECT_FALSE(player.Shows(kChestOne));
    // A second try, after the panels have been left and found again, pays nothing.
    player.Tap(std::string(kNav) + "2");
    player.Wait(0.6);
    player.Tap(std::string(kNav) + "3");
    player.Wait(0.6);
    if (player.Shows(kChestOne)) {
        player.Tap(kChestOne);
        player.Wait(0.6);
        if (player.Shows("main/popups/reward popup/card/body/claim/button"))
            player.Tap("main/popups/reward popup/card/body/claim/button");
        player.Wait(2);
    }
    EXPECT_EQ(Coins(), before + 200);

    // Midnight passes while the home shows: the calendar moves on to the new day by itself.
    player.Do("clock " + std::to_string(kDay));
    player.Wait(0.5);
    EXPECT_TRUE(RingedToday(player, 18));
    EXPECT_EQ(player.Text(Page(3, "play/button/face/label")), "PLAY\nMarch 18");
    EXPECT_FALSE(player.Shows(Page(3, "play/button/face/video/glyph")));

    // The records count the month's bronze trophy.
    player.Tap(std::string(kNav) + "4");
    player.Wait(0.6);
    EXPECT_EQ(player.Text(Page(4, "views/record/scroll/content/trophies/bronze/value/text")), "1");

    // The collection lists the month with its trophy, and a month opens the calendar on it.
    player.Tap(Page(4, "tabs/tabs/tab_1"));
    player.Wait(2);
    std::optional<nlohmann::json> february;
    bool marchWithBronze = false;
    std::string seen;
    const nlohmann::json view = player.View();
    for (const auto& node : view["nodes"]) {
        const std::string path = node["path"];
        if (path.find("/collection/") == std::string::npos) continue;
        if (node.contains("text")) seen += node.value("text", "") + " | ";
        if (node.value("text", "") == "February") february = node;
        if (node.value("text", "") == "🥉 ✅ 3/31") marchWithBronze = true;
    }
    EXPECT_TRUE(marchWithBronze) << seen;
    ASSERT_TRUE(february);
    const auto& r = (*february)["rect"];
    player.Do("tap " + std::to_string(r[0].get<int>() + r[2].get<int>() / 2) + " " +
              std::to_string(r[1].get<int>() + r[3].get<int>() / 2));
    player.Wait(1.5);
    bool showsFebruary = false;
    const nlohmann::json after = player.View();
    for (const auto& node : after["nodes"])
        if (node["path"].get<std::string>().find("page_3/calendar") != std::string::npos &&
            node.value("text", "").find("February") != std::string::npos)
            showsFebruary = true;
    EXPECT_TRUE(showsFebruary);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

constexpr const char* kPrevMonth =
    "main/screens/main/home/panels/pager/content/page_3/calendar/daily_calendar/month/card/calendar/title/prev";

// On the last day of a month with every day won, and in an earlier month also all won, the play button is the
// month-completed mode's: no PLAY of a day that cannot start, but the time to the next board or "Completed".
TEST(HomePlay, AMonthWithEveryDayWonShowsTheCountdownOrCompletedInsteadOfADeadPlayButton) {
    drive::DriveOptions options;
    options.now = "2027-03-31T10:00:00";
    Player player(options);
    Preferences& store = player.Store();
    for (int day = 1; day <= 31; ++day) store.SetInt(fmt::format("DailyChallenge_202703{:02}", day), 2);
    for (int day = 1; day <= 28; ++day) store.SetInt(fmt::format("DailyChallenge_202702{:02}", day), 2);
    store.Save();
    player.StartGame();
    player.Wait(1);
    player.Tap(std::string(kNav) + "3");
    player.Wait(1.5);
    const std::string label = Page(3, "play/button/face/label");
    EXPECT_EQ(player.Text(label).rfind("Next board in: 13:", 0), 0u) << player.Text(label);
    EXPECT_TRUE(player.Shows(Page(3, "play/button/face/timer/glyph")));
    EXPECT_FALSE(player.Shows(Page(3, "play/button/face/check/glyph")));
    player.Tap(Page(3, "play/button"));
    player.Wait(0.6);
    EXPECT_EQ(player.Screen(), "main");

    // February, behind us and all won, is done: its name and a check, no countdown.
    player.Tap(kPrevMonth);
    player.Wait(1.5);
    EXPECT_EQ(player.Text(label), "Completed\nFebruary, 2027");
    EXPECT_TRUE(player.Shows(Page(3, "play/button/face/check/glyph")));
    EXPECT_FALSE(player.Shows(Page(3, "play/button/face/timer/glyph")));
    // Nothing of February is left to play: the button replays none of its won boards.
    player.Tap(Page(3, "play/button"));
    player.Wait(0.6);
    EXPECT_EQ(player.View()["screen"], "main");
    EXPECT_EQ(player.Text(label), "Completed\nFebruary, 2027");

    EXPECT_THAT(player.Problems(), IsEmpty());
}

// Whether the journey map shows level `number` inside its frame.
bool LevelOnMap(Player& player, int number) {
    const auto map = player.Find(Page(2, "map/paper"));
    if (!map) return false;
    const auto& m = (*map)["rect"];
    const nlohmann::json view = player.View();
    for (const auto& node : view["nodes"]) {
        const std::string path = node["path"];
        if (path.find("page_2/map/") == std::string::npos || !path.ends_with("/level/button/face/glyph") ||
            node.value("text", "") != std::to_string(number))
            continue;
        const auto& r = node["rect"];
        const int cy = r[1].get<int>() + r[3].get<int>() / 2;
        if (cy > m[1].get<int>() && cy < m[1].get<int>() + m[3].get<int>()) return true;
    }
    return false;
}

// The journey map opens on the player's level both ways: when the home opens on the journey, and by the journey
// tab, which brings it back there after the player scrolled the map away to its first level.
TEST(HomePlay, TheJourneyMapOpensOnThePlayersLevelOnItsFirstShowingAndByItsTab) {
    Player player;
    Preferences& store = player.Store();
    store.SetInt("LevelMap_levelForYou", 30);
    store.SetInt("ReachedLevel", 30);
    store.SetInt("complete_the_tutorial", 1);
    store.SetInt("home_panel", 2);
    store.Save();
    player.StartGame();
    player.Wait(1.5);
    EXPECT_TRUE(LevelOnMap(player, 31));
    EXPECT_FALSE(LevelOnMap(player, 1));

    const auto map = player.Find(Page(2, "map/paper"));
    ASSERT_TRUE(map);
    const int x = (*map)["rect"][0].get<int>() + (*map)["rect"][2].get<int>() / 2;
    const int top = (*map)["rect"][1].get<int>(), height = (*map)["rect"][3].get<int>();
    for (int i = 0; i < 8 && !LevelOnMap(player, 1); ++i) {
        player.Do(fmt::format("drag {} {} {} {}", x, top + height / 8, x, top + height * 7 / 8));
        player.Wait(0.5);
    }
    ASSERT_TRUE(LevelOnMap(player, 1));
    ASSERT_FALSE(LevelOnMap(player, 31));
    player.Tap(std::string(kNav) + "0");
    player.Wait(0.8);
    player.Tap(std::string(kNav) + "2");
    player.Wait(1.5);
    EXPECT_TRUE(LevelOnMap(player, 31));
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// Pet experience has no source on this device: the pet shop, opened from the home's pet, says so instead of
// leaving the level and the empty bar unexplained.
TEST(HomePlay, TheHomePetOpensAShopThatSaysPetsEarnNoExperienceHere) {
    Player player;
    player.StartGame();
    player.Wait(1);
    player.Tap(Page(0, "pet/pet/companion/button"));
    player.Wait(0.8);
    EXPECT_EQ(player.View()["popups"], nlohmann::json::array({"pet_shop"}));
    EXPECT_EQ(player.Text("main/popups/pet shop/card/body/note/text"),
              "No pet experience is earned on this device yet, so pets stay at their first level.");
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// A player who has won every journey level and opened every gift box but the last: the last box, after level 250,
// pays once, and stays opened after a restart.
TEST(HomePlay, TheLastGiftBoxOfTheJourneyPaysOnce) {
    Player player;
    Preferences& store = player.Store();
    store.SetInt("LevelMap_levelForYou", 250);
    store.SetInt("ReachedLevel", 250);
    for (int level = 5; level < 250; level += 5)
        store.SetInt(fmt::format("JourneyLevel_{:05}_Reward_{}", level, (level / 5) % 2 == 1 ? 1 : 2), 1);
    store.Save();
    player.StartGame();
    player.Wait(1);
    player.Tap(std::string(kNav) + "2");
    player.Wait(0.6);
    const std::string last = Page(2, "gifts/gift 5/button");
    EXPECT_EQ(player.Text(Page(2, "gifts/gift 1/button/face/label")), "✅ 230");
    ASSERT_EQ(player.Text(last + "/face/label"), "💝 250");
    // Every level is won: the map's level 250 shows won, neither locked nor the current level. The map's rows
    // share their names, so the marks of level 250 are found by where they lie.
    player.Wait(1.5);
    const nlohmann::json map = player.View();
    std::optional<nlohmann::json> fifty;
    for (const auto& node : map["nodes"])
        if (node["path"].get<std::string>().ends_with("/level/button/face/glyph") && node.value("text", "") == "250")
            fifty = node["rect"];
    ASSERT_TRUE(fifty);
    auto marked = [&](const std::string& mark) {
        const int x = (*fifty)[0], y = (*fifty)[1], w = (*fifty)[2], h = (*fifty)[3];
        for (const auto& node : map["nodes"]) {
            const std::string path = node["path"];
            if (path.find("page_2/map/") == std::string::npos || !path.ends_with(mark)) continue;
            const auto& r = node["rect"];
            const int cx = r[0].get<int>() + r[2].get<int>() / 2, cy = r[1].get<int>() + r[3].get<int>() / 2;
            if (cx > x && cx < x + w && cy > y - 20 && cy < y + h + 20) return true;
        }
        return false;
    };
    EXPECT_TRUE(marked("/completed/glyph"));
    EXPECT_FALSE(marked("/lock/icon/glyph"));
    EXPECT_FALSE(marked("/current/face"));

    const int coins = Coins();
    player.Tap(last);
    player.Wait(0.6);
    player.Tap("main/popups/reward popup/card/body/claim/button");
    player.Wait(3);
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(store.GetInt("JourneyLevel_00250_Reward_2"), 1);
    EXPECT_EQ(player.Text(last + "/face/label"), "✅ 250");
    // A second press opens nothing.
    auto node = player.Find(last);
    ASSERT_TRUE(node);
    player.TapAt(*node);
    player.Wait(0.6);
    EXPECT_FALSE(player.Shows("main/popups/reward popup/card/body/claim/button"));
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_THAT(player.Problems(), IsEmpty());

    const auto again = ComeBack(player);
    again->Tap(std::string(kNav) + "2");
    again->Wait(0.6);
    EXPECT_EQ(again->Text(last + "/face/label"), "✅ 250");
    EXPECT_EQ(Coins(), coins + 50);
}

// One level short of the journey's end: the play button offers level 250, a large board that plays like the
// first ones, and winning it raises the player level to what the last pet needs, which the shop then lets the
// player choose.
TEST(HomePlay, TheJourneysLastLevelPlaysAndOpensTheLastPet) {
    Player player;
    Preferences& store = player.Store();
    store.SetInt("LevelMap_levelForYou", 249);
    store.SetInt("ReachedLevel", 249);
    store.Save();
    player.StartGame();
    player.Wait(1);
    player.Tap(std::string(kNav) + "2");
    player.Wait(0.6);
    ASSERT_EQ(player.Text(Page(2, "play/button/face/label")), "Play level 250");
    player.Tap(Page(2, "play/button"));
    player.Wait(0.6);
    AwaitBoard(player);
    EXPECT_EQ(ReadBoard(player).rows.size(), 10u);
    WinBoard(player);
    GoHome(player);
    EXPECT_EQ(store.GetInt("LevelMap_levelForYou"), 250);
    EXPECT_EQ(store.GetInt("ReachedLevel"), 250);
    EXPECT_EQ(player.Text(Page(2, "play/button/face/label")), "All levels cleared!");

    player.Tap(std::string(kNav) + "0");
    player.Wait(0.6);
    player.Tap(Page(0, "pet/pet/companion/button"));
    player.Wait(0.8);
    // The last pet is at the shelf's far end.
    const std::string shelf = "main/popups/pet shop/card/body/shelf/pets";
    auto area = player.Find(shelf);
    ASSERT_TRUE(area);
    const int y = (*area)["rect"][1].get<int>() + (*area)["rect"][3].get<int>() / 2;
    for (int i = 0; i < 8; ++i) {
        player.Do(fmt::format("drag 480 {0} 300 {0} 60 {0}", y));
        player.Wait(0.4);
    }
    player.Wait(1);
    std::string card;
    const nlohmann::json shop = player.View();
    for (const auto& node : shop["nodes"]) {
        const std::string path = node["path"];
        if (path.ends_with("/card/name/text") && node.value("text", "") == "Inky the octopus")
            card = path.substr(0, path.size() - std::string("name/text").size());
    }
    ASSERT_FALSE(card.empty());
    EXPECT_FALSE(player.Shows(card + "lock/veil"));
    player.Tap(card + "choose/button");
    player.Wait(0.5);
    EXPECT_EQ(store.GetInt("index_pet"), 13);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// Whether a node under `under` shows the text `text`.
bool ShowsText(Player& player, const std::string& under, const std::string& text) {
    const nlohmann::json view = player.View();
    for (const auto& node : view["nodes"])
        if (node["path"].get<std::string>().find(under) != std::string::npos && node.value("text", "") == text)
            return true;
    return false;
}

// The language chosen in the settings' language popup, which opens over them, reaches every text of the home
// that was written before: the calendar's month and weekdays, the collection's months and a board's caption.
TEST(HomePlay, ALanguageChosenInTheSettingsReachesTheCalendarTheCollectionAndTheBoard) {
    Player player;
    player.StartGame();
    player.Wait(1);
    // Both lists have been seen in English first.
    player.Tap(std::string(kNav) + "3");
    player.Wait(0.6);
    ASSERT_TRUE(ShowsText(player, "page_3/calendar", "March, 2027"));
    player.Tap(std::string(kNav) + "4");
    player.Wait(0.6);
    player.Tap(Page(4, "tabs/tabs/tab_1"));
    player.Wait(1);
    ASSERT_TRUE(ShowsText(player, "/collection/", "January"));

    player.Tap("main/screens/main/home/top bar/settings/button");
    player.Wait(0.8);
    player.Tap("main/popups/settings popup/card/body/language/button");
    player.Wait(0.8);
    const std::string languages = "main/popups/select_language popup/card/body/";
    player.Tap(languages + "next/button");
    player.Wait(0.3);
    EXPECT_EQ(player.Text(languages + "language/text"), "Spanish");
    player.Tap(languages + "save/button");
    player.Wait(0.8);
    player.Do("back");
    player.Wait(0.8);
    EXPECT_EQ(player.View()["popups"], nlohmann::json::array());

    player.Tap(std::string(kNav) + "3");
    player.Wait(0.6);
    EXPECT_TRUE(ShowsText(player, "page_3/calendar", "Marzo, 2027"));
    EXPECT_TRUE(ShowsText(player, "page_3/calendar", "Lun"));
    EXPECT_FALSE(ShowsText(player, "page_3/calendar", "Mon"));
    player.Tap(std::string(kNav) + "4");
    player.Wait(0.6);
    EXPECT_TRUE(ShowsText(player, "/collection/", "Enero"));
    EXPECT_FALSE(ShowsText(player, "/collection/", "January"));

    player.Tap(std::string(kNav) + "1");
    player.Wait(0.6);
    player.Tap(Page(1, "levels/scroll/content/level 1/button"));
    player.Wait(0.6);
    EXPECT_EQ(player.Text(kModeCaption), "DESAFÍO");
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// The journey's second level runs against the clock; leaving it by the back key, or closing the game on it, keeps
// the seconds it has left for the next try.
TEST(HomePlay, ATimedLevelKeepsItsTimeLeftOnEveryWayOut) {
    Player player;
    player.StartGame();
    player.Wait(1);
    player.Tap(std::string(kNav) + "2");
    player.Wait(0.6);
    player.Tap(Page(2, "play/button"));
    WinBoard(player);
    GoHome(player);

    player.Tap(Page(2, "play/button"));
    player.Wait(0.6);
    AwaitBoard(player);
    const int fresh = 10 * int(ReadBoard(player).words.size());
    player.Wait(4);
    player.Do("back");
    player.Wait(1);
    EXPECT_EQ(player.Screen(), "main");
    EXPECT_EQ(player.Store().GetInt("lastTimedLevel", -1), 1);
    const int afterBack = player.Store().GetInt("startTimeTimeAttack", -1);
    EXPECT_GE(afterBack, fresh - 6);
    EXPECT_LE(afterBack, fresh - 3);

    // The same level resumes from there; closing the window on it keeps the time too.
    player.Tap(Page(2, "play/button"));
    player.Wait(0.6);
    AwaitBoard(player);
    player.Wait(3);
    player.driver->Quit();
    const int afterQuit = player.Store().GetInt("startTimeTimeAttack", -1);
    EXPECT_GE(afterQuit, afterBack - 5);
    EXPECT_LE(afterQuit, afterBack - 2);
}

}  // namespace
}  // namespace zirra
