// The word-search game played by reading the screen and dragging: pre-made levels, random boards, both hints,
// the journey's clock running out, unlocking a theme and a half-played board after a restart. Boards are started
// through the manager until the home screen has its buttons; everything after that is taps and drags.

#include <gtest/gtest.h>

#include <set>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "player.h"
#include "scenes/main/word_search_screens.h"
#include "services/localization.h"
#include "word_search_board.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using wordsearch::WordSearchGameManager;

// The first two are prefixes, kept with their closing slash so that a child's path can be
// appended; the other three are whole paths of text nodes. Being plain char pointers, the prefixes
// must be wrapped in std::string before a + joins them to a literal.
constexpr const char* kCompleted = "main/popups/level_completed popup/card/body/";
constexpr const char* kContinue = "main/popups/level_continue popup/card/body/";
constexpr const char* kCoins = "main/top bar/away/wallet/coins/value/label";
constexpr const char* kLevel = "main/top bar/away/title/level/text";
constexpr const char* kClock = "main/screens/game/time/text";

// Fetches the instance anew at each call and dereferences it unchecked, so it may only be called
// while a manager exists, which here means after a Player has been built.
WordSearchGameManager& Game() {
    return *WordSearchGameManager::Instance();
}

// Replaces the balance instead of adding to it, so a test can set the exact amount it needs in the
// middle of a run, whatever was spent before.
void SetCoins(int coins) {
    CurrencyManager::Instance()->SetAmount("coins", coins);
}

// The node whose path ends in `suffix` on the same row of the screen as `anchor`.
std::optional<nlohmann::json> OnRow(Player& player, const nlohmann::json& anchor, const std::string& suffix) {
    // The band reaches 80 past the anchor on both sides, since bottom starts from the lowered top:
    // an anchor at y 500 with height 40 gives 420 to 620. A node counts when its vertical centre
    // lies in the band, edges included.
    const int top = anchor["rect"][1].get<int>() - 80, bottom = top + anchor["rect"][3].get<int>() + 160;
    // Held in a local so that the nodes the loop refers to live as long as the loop does. The
    // match is returned as a copy and outlasts the view.
    const nlohmann::json view = player.View();
    for (const auto& node : view["nodes"]) {
        const std::string path = node["path"];
        const int y = node["rect"][1].get<int>() + node["rect"][3].get<int>() / 2;
        // The first match in the view's order wins, so the suffix has to be long enough to tell
        // one node of the row from another. Columns are not compared.
        if (path.ends_with(suffix) && y >= top && y <= bottom) return node;
    }
    return std::nullopt;
}

// Level `level` of the first theme, started on a fresh scene with `coins` in the wallet.
void StartOnStage(Player& player, int coins, int level = 0) {
    // The scene gets a moment to start before the managers are touched. The level index counts
    // from zero, so 0 is shown as LEVEL 1.
    player.Wait(0.3);
    SetCoins(coins);
    Game().StartLevel_SaveID("zirra_On_Stage_001", level);
    player.Wait(0.6);
}

// Finds every word still on the list by dragging over it.
void FindAll(Player& player) {
    // The board is read once and its positions serve every drag, so this relies on the letters
    // keeping their places as words are found. An empty list fails at once, because the loop would
    // otherwise pass without dragging anything. A failed ASSERT returns only from this helper; the
    // calling test goes on.
    const ScreenBoard board = ReadBoard(player);
    ASSERT_FALSE(board.words.empty());
    for (const std::string& word : board.words) ASSERT_TRUE(DragWord(player, board, word)) << word;
}

// The distinct letters of the active board not shown by a letter hint yet.
size_t LettersLeft(const WordSearchGameManager& game) {
    // A set, so a letter that stands on the board several times counts once, as it gets one button
    // in the letter popup.
    std::set<char> letters;
    for (const auto& row : game.ActiveBoard->boardCharacters)
        for (char c : row)
            if (!game.ActiveBoard->letterHintsUsed.contains(c)) letters.insert(c);
    return letters.size();
}

// Claims the reward and waits for it to land.
void Claim(Player& player) {
    // The first wait lets the popup come in before its button is tapped. The second outlasts the
    // coins' flight, so the wallet is settled when this returns.
    player.Wait(0.6);
    player.Tap(std::string(kCompleted) + "claim/button");
    player.Wait(2.6);
}

// Starts with 100 coins so that the reward of 5 is told apart from the balance: the label must
// stay at 100 a second after the claim and read 105 two seconds later.
TEST(WordSearchPlay, APreMadeLevelIsWonByDragsPaysOnceAndLeadsToTheNext) {
    Player player(InScene("main"));
    StartOnStage(player, 100);
    EXPECT_EQ(player.Text(kLevel), "LEVEL 1");
    FindAll(player);
    // A found word stays in words and is listed in found as well, so equal sizes mean that nothing
    // is left.
    EXPECT_EQ(ReadBoard(player).found.size(), ReadBoard(player).words.size());
    EXPECT_THAT(player.Popups(), ElementsAre("level_completed"));
    // The reward is taken by a button; the back key leaves it open.
    player.Do("back");
    player.Wait(0.6);
    EXPECT_THAT(player.Popups(), ElementsAre("level_completed"));
    EXPECT_EQ(player.Text(std::string(kCompleted) + "rewards/coins/value/label"), "x 5");
    player.Tap(std::string(kCompleted) + "claim/button");
    // Deliberately shorter than the flight, so that the next check sees the label before the coins
    // land.
    player.Wait(1);
    EXPECT_EQ(player.Text(kCoins), "x 100");  // still flying in
    player.Wait(2);
    EXPECT_EQ(player.Text(kCoins), "x 105");
    player.Tap(std::string(kCompleted) + "next level/button");
    player.Wait(0.6);
    EXPECT_EQ(player.Text(kLevel), "LEVEL 2");
    EXPECT_THAT(player.Popups(), IsEmpty());
    // The bar's back button pauses the board; giving it up goes back.
    player.Tap("main/top bar/back/button");
    player.Wait(0.5);
    EXPECT_THAT(player.Popups(), ElementsAre("level_pause"));
    player.Tap("main/popups/level_pause popup/card/body/resume/button");
    player.Wait(0.5);
    EXPECT_EQ(player.Screen(), "game");
    player.Tap("main/top bar/back/button");
    player.Wait(0.5);
    player.Tap("main/popups/level_pause popup/card/body/give up/button");
    player.Wait(0.6);
    EXPECT_EQ(player.Screen(), "main");
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// The plain reward of 5 becomes 10 on an empty wallet. The plain claim button must be gone after
// the video, or the same reward could be taken a second time.
TEST(WordSearchPlay, AWatchedVideoDoublesTheRewardOnce) {
    Player player(InScene("main"));
    StartOnStage(player, 0);
    FindAll(player);
    player.Wait(0.6);
    player.Tap(std::string(kCompleted) + "claim video/button");
    player.Wait(5.2);  // watched to its end
    EXPECT_EQ(player.Text(std::string(kCompleted) + "rewards/coins/rate/text"), "2x");
    EXPECT_FALSE(player.Shows(std::string(kCompleted) + "claim/button"));
    player.Wait(3);
    EXPECT_EQ(player.Text(kCoins), "x 10");
    // The categories button leaves the board for the screen before it.
    player.Tap(std::string(kCompleted) + "categories/button");
    player.Wait(0.6);
    EXPECT_EQ(player.Screen(), "main");
    // The manager's amount is checked besides the label seen earlier, so leaving the board must
    // not pay the reward again.
    EXPECT_EQ(CurrencyManager::Instance()->GetAmount("coins"), 10);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(WordSearchPlay, ALastLevelWithoutAPrizeOffersOnlyTheWayBack) {
    Player player(InScene("main"));
    player.Wait(0.3);
    GameManager::Instance()->game_mode = 4;  // the records panel's mode pays nothing
    // Both the mode and the lifted lock have to be set before the level starts. Index 19 is the
    // twentieth level, and none before it has been played in this scene.
    Game().disableLevelLocking = true;
    Game().StartLevel_SaveID("zirra_On_Stage_001", 19);
    player.Wait(0.6);
    FindAll(player);
    player.Wait(0.6);
    EXPECT_FALSE(player.Shows(std::string(kCompleted) + "rewards/coins/value/label"));
    EXPECT_FALSE(player.Shows(std::string(kCompleted) + "claim/button"));
    EXPECT_FALSE(player.Shows(std::string(kCompleted) + "next level/button"));
    EXPECT_TRUE(player.Shows(std::string(kCompleted) + "categories/button"));
    // With nothing to claim the back key may close it, as the categories button does.
    player.Do("back");
    player.Wait(0.6);
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_EQ(player.Screen(), "main");
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// Quits half a second after the claim, while the coins are still in flight, then builds a second
// Player on the same data. The 5 coins can only come from what was stored by the time of the quit,
// so the payment must not wait for the animation to end.
TEST(WordSearchPlay, AClaimedRewardIsPaidWhenTheGameQuitsDuringItsFlyIn) {
    Player player(InScene("main"));
    StartOnStage(player, 0);
    FindAll(player);
    player.Wait(0.6);
    player.Tap(std::string(kCompleted) + "claim/button");
    player.Wait(0.5);
    player.driver->Quit();  // the window closed
    Player again(InScene("main"), player.data);
    again.Wait(0.3);
    EXPECT_EQ(CurrencyManager::Instance()->GetAmount("coins"), 5);
}

TEST(WordSearchPlay, ARandomBoardWithWordsInAllEightDirectionsIsWon) {
    Player player(InScene("main"));
    player.Wait(0.3);
    ScreenManager::Instance()->Show("categories");
    player.Wait(0.6);
    std::set<std::pair<int, int>> directions;
    // Words are placed at random, so up to six boards are played until one shows all eight
    // directions. The set is cleared for each board: directions are not added up across boards,
    // and the final check speaks of the last board played.
    for (int board = 0; board < 6 && directions.size() < 8; ++board) {
        player.TapText("main/screens/categories", "On Stage");
        player.Wait(0.6);
        player.Tap("main/popups/category_selected popup/card/body/mode/casual/button");
        player.Wait(0.6);
        player.Tap("main/popups/category_selected popup/card/body/difficulty/expert/button");
        player.Wait(0.6);
        // A random board is awaited before it is read, where the pre-made levels in this suite
        // make do with a fixed wait.
        AwaitBoard(player);
        EXPECT_EQ(player.Screen(), "game");
        const ScreenBoard screen = ReadBoard(player);
        // Expert boards have ten rows; the easy ones have six.
        ASSERT_EQ(screen.rows.size(), 10u);
        directions.clear();
        for (const std::string& word : screen.words) {
            ScreenBoard::Letter a{}, b{};
            ASSERT_TRUE(screen.Locate(word, a, b)) << word;
            // Each difference is reduced to its sign, which turns the first and last letter into a
            // direction whatever the word's length. From x 300, y 200 to x 100, y 200 gives (-1,
            // 0), a word read from right to left.
            directions.insert({(b.x > a.x) - (b.x < a.x), (b.y > a.y) - (b.y < a.y)});
        }
        FindAll(player);
        EXPECT_THAT(player.Popups(), ElementsAre("level_completed"));
        Claim(player);
        // A random board offers the way home: back to the themes.
        player.Tap(std::string(kCompleted) + "home/button");
        player.Wait(0.6);
        EXPECT_EQ(player.Screen(), "categories");
    }
    EXPECT_EQ(directions.size(), 8u);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// 40 coins pay for exactly one hint of each kind: the word hint takes 25 and leaves 15, the letter
// hint takes those 15. The second level is used, index 1.
TEST(WordSearchPlay, BothHintsCostTheirPriceAndAShortageIsTold) {
    Player player(InScene("main"));
    StartOnStage(player, 40, 1);
    // Kept for the end of the test, where the list must still have the same length: hints mark
    // words as found and do not take them off the list.
    const size_t words = ReadBoard(player).words.size();
    player.Tap("main/screens/game/hints/word hint/button");
    player.Wait(0.3);
    EXPECT_EQ(ReadBoard(player).found.size(), 1u);
    EXPECT_EQ(player.Text(kCoins), "x 15");

    player.Tap("main/screens/game/hints/letter hint/button");
    player.Wait(0.5);
    EXPECT_THAT(player.Popups(), ElementsAre("choose_highlight_letter"));
    // All the letter buttons share one path, so this lookup and the tap below must settle on the
    // same button. The label is read before the tap, because the popup closes with the choice.
    const auto letter =
        player.Find("main/popups/choose_highlight_letter popup/card/body/letters/letter_button/button/face/label");
    ASSERT_TRUE(letter);
    player.Tap("main/popups/choose_highlight_letter popup/card/body/letters/letter_button/button");
    player.Wait(0.5);
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_EQ(player.Text(kCoins), "x 0");
    // The hint is recorded under the letter itself, so the label's first character is the key to
    // look for.
    EXPECT_TRUE(Game().ActiveBoard->letterHintsUsed.contains((*letter)["text"].get<std::string>()[0]));
    // Opened again, the popup offers one letter fewer: none of the earlier buttons stays.
    const auto countLetters = [&] {
        int n = 0;
        // get makes a vector of its own, which the loop keeps alive, so nothing refers into the
        // view once that temporary is gone. The comparison adds 1 for each node with the shared
        // path.
        for (const auto& node : player.View()["nodes"].get<std::vector<nlohmann::json>>())
            n += node["path"] == "main/popups/choose_highlight_letter popup/card/body/letters/letter_button/button";
        return n;
    };
    // Exactly the price of a letter hint, so the choice can be opened and any charge made on
    // closing it would show as 0.
    SetCoins(15);
    player.Tap("main/screens/game/hints/letter hint/button");
    player.Wait(0.5);
    const int offered = countLetters();
    EXPECT_EQ(offered, int(LettersLeft(Game())));
    player.Tap("main/popups/choose_highlight_letter popup/card/close/button");
    player.Wait(0.5);
    EXPECT_EQ(player.Text(kCoins), "x 15");  // a closed choice costs nothing
    SetCoins(0);

    player.Tap("main/screens/game/hints/word hint/button");
    player.Wait(0.5);
    EXPECT_THAT(player.Popups(), ElementsAre("not_enough_coins"));
    // A refused hint must reveal nothing: the one word found is still the one from the paid hint.
    EXPECT_EQ(ReadBoard(player).found.size(), 1u);
    player.Tap("main/popups/not_enough_coins popup/card/body/ok/button");
    player.Wait(0.5);
    EXPECT_EQ(ReadBoard(player).words.size(), words);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// Goes through the theme's popup twice: first with nothing saved, to start an easy board and find
// one word, then again to continue it. The popup is reached by the same taps both times, hence the
// open helper.
TEST(WordSearchPlay, ARandomBoardLeftHalfwayIsContinuedFromTheThemesMenu) {
    Player player(InScene("main"));
    player.Wait(0.3);
    ScreenManager::Instance()->Show("categories");
    player.Wait(0.6);
    const std::string popup = "main/popups/category_selected popup/card/body/";
    const auto open = [&] {
        player.TapText("main/screens/categories", "The Band");
        player.Wait(0.6);
    };
    open();
    player.Tap(popup + "mode/continue/button");  // nothing saved: the button is dimmed and does nothing
    player.Wait(0.5);
    EXPECT_THAT(player.Popups(), ElementsAre("category_selected"));
    player.Tap(popup + "mode/casual/button");
    player.Wait(0.6);
    player.Tap(popup + "difficulty/easy/button");
    player.Wait(0.6);
    AwaitBoard(player);
    const ScreenBoard board = ReadBoard(player);
    ASSERT_EQ(board.rows.size(), 6u);
    ASSERT_TRUE(DragWord(player, board, board.words.front()));
    // On this board the back key goes straight to the themes, with no pause popup to answer, and
    // the board is kept for the continue button.
    player.Do("back");
    player.Wait(0.6);
    EXPECT_EQ(player.Screen(), "categories");
    open();
    EXPECT_EQ(player.Text(popup + "mode/casual/button/face/label"), "PLAY");
    player.Tap(popup + "mode/continue/button");
    player.Wait(0.6);
    const ScreenBoard again = ReadBoard(player);
    // Compares the words in order, not only their number: a newly drawn board would fail here even
    // if it had as many words.
    EXPECT_EQ(again.words, board.words);
    EXPECT_EQ(again.found.size(), 1u);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(WordSearchPlay, TheLanguagePopupStepsThroughTheLanguagesAndKeepsTheChoice) {
    Player player(InScene("main"));
    player.Wait(0.3);
    PopupManager::Instance()->Show("select_language");
    player.Wait(0.5);
    const std::string popup = "main/popups/select_language popup/card/body/";
    EXPECT_EQ(player.Text(popup + "language/text"), "English");
    player.Tap(popup + "next/button");
    player.Wait(0.2);
    EXPECT_EQ(player.Text(popup + "language/text"), "Spanish");
    // The popup's own buttons already speak the chosen language, before anything is saved.
    EXPECT_EQ(player.Text(popup + "next/button/face/text/label"), "SIGUIENTE");
    player.Tap(popup + "next/button");  // past the last, back to the first
    player.Wait(0.2);
    EXPECT_EQ(player.Text(popup + "language/text"), "English");
    // Steps back past the first language and so lands on the last, Spanish. That makes the saved
    // choice differ from the English the test began with.
    player.Tap(popup + "previous/button");
    player.Wait(0.2);
    player.Tap(popup + "save/button");
    player.Wait(0.5);
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_EQ(player.world->services().Get<Localization>()->current(), Language::Spanish);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// The top bar names a play mode's board as the home's tab does, in the player's language.
TEST(WordSearchPlay, TheTopBarNamesThePlayModesInThePlayersLanguage) {
    Player player(InScene("main"));
    player.Wait(0.3);
    // Set through the service before the first tap, so that the board's name is asked for in
    // Spanish from the start.
    player.world->services().Get<Localization>()->SetCurrent(Language::Spanish);
    const std::string name = "main/top bar/away/title/name/text";
    player.Tap("main/screens/main/home/nav/tab_2");
    player.Wait(0.8);
    player.Tap("main/screens/main/home/panels/pager/content/page_2/play/button");
    player.Wait(1);
    EXPECT_EQ(player.Text(name), "Viaje");
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// A timed journey level whose clock has run out, with the continue popup's buttons in.
void RunOutOfTime(Player& player, int coins) {
    // Leaves the caller at the continue popup with its buttons ready and the clock at 00:00. The
    // last wait matters: the popup is up before its buttons can be tapped. Index 5 is shown as
    // LEVEL 6.
    player.Wait(0.3);
    SetCoins(coins);
    Game().StartLevel_SaveID("zirra_Journey_001", 5);
    player.Wait(0.6);
    EXPECT_EQ(player.Text(kLevel), "LEVEL 6");
    // A word found on the way leaves the rest to the clock.
    const ScreenBoard board = ReadBoard(player);
    ASSERT_TRUE(DragWord(player, board, board.words.front()));
    player.Wait(120);
    EXPECT_THAT(player.Popups(), ElementsAre("level_continue"));
    EXPECT_EQ(player.Text(kClock), "00:00");
    player.Wait(1.2);
}

// Going on costs 30 coins. With 29, one short, the button opens the store on top and the continue
// popup stays underneath; with exactly 30 the wallet drops to 0 and the clock gets 30 seconds.
TEST(WordSearchPlay, TimeUpGoesOnForCoinsOnlyWhenThePlayerHasThem) {
    Player player(InScene("main"));
    RunOutOfTime(player, 29);
    player.Do("back");  // only a choice closes it
    player.Wait(0.5);
    EXPECT_THAT(player.Popups(), ElementsAre("level_continue"));
    player.Tap(std::string(kContinue) + "coins/button");
    player.Wait(0.5);
    EXPECT_THAT(player.Popups(), ElementsAre("level_continue", "store"));
    player.Tap("main/popups/store popup/card/close/button");
    player.Wait(0.5);
    SetCoins(30);
    player.Tap(std::string(kContinue) + "coins/button");
    player.Wait(0.5);
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_EQ(player.Text(kCoins), "x 0");
    EXPECT_EQ(player.Text(kClock), "00:30");
    // One second more than the time just bought, so the clock runs out again.
    player.Wait(31);
    EXPECT_THAT(player.Popups(), ElementsAre("level_continue"));  // once more, for the new run of the clock
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// The pause popup stops a timed level's clock until it is closed: no time runs out behind it.
TEST(WordSearchPlay, TheClockStandsStillWhileThePausePopupIsOpen) {
    Player player(InScene("main"));
    player.Wait(0.3);
    Game().StartLevel_SaveID("zirra_Journey_001", 5);
    player.Wait(1);
    player.Tap("main/top bar/back/button");
    player.Wait(0.5);
    ASSERT_THAT(player.Popups(), ElementsAre("level_pause"));
    // Read after the popup has opened, so it is the frozen time and not one from before the tap.
    const std::string paused = player.Text(kClock);
    player.Wait(150);  // longer than the level's whole time
    EXPECT_THAT(player.Popups(), ElementsAre("level_pause"));
    EXPECT_EQ(player.Text(kClock), paused);
    player.Tap("main/popups/level_pause popup/card/body/resume/button");
    player.Wait(3);
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_NE(player.Text(kClock), paused);  // and it runs again
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// Closes the video after one second, then watches it for 5.2. The clock must stay at 00:00 after
// the first and show 30 seconds after the second, with the wallet at 0 throughout, since the video
// replaces the price.
TEST(WordSearchPlay, TimeUpGoesOnAfterAVideo) {
    Player player(InScene("main"));
    RunOutOfTime(player, 0);
    // A video closed early grants nothing and is offered again.
    player.Tap(std::string(kContinue) + "video/button");
    player.Wait(1);
    player.Tap("service overlays/video/card/close/button");
    player.Wait(0.5);
    EXPECT_THAT(player.Popups(), ElementsAre("level_continue"));
    EXPECT_EQ(player.Text(kClock), "00:00");
    player.Tap(std::string(kContinue) + "video/button");
    player.Wait(5.2);  // watched to its end
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_EQ(player.Text(kClock), "00:30");
    EXPECT_EQ(player.Text(kCoins), "x 0");
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(WordSearchPlay, GivingUpDropsTheBoardAndGoesBack) {
    Player player(InScene("main"));
    RunOutOfTime(player, 0);
    player.Tap(std::string(kContinue) + "give up/button");
    player.Wait(0.6);
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_EQ(player.Screen(), "main");
    // While level 5 is under way this value is 5; giving it up steps it back to 4. The fallback of
    // -9 is no level, so a missing entry fails the check instead of passing for one.
    EXPECT_EQ(player.world->services().Get<Preferences>()->GetInt("lastTimedLevel", -9), 4);
    // The level starts afresh, with its whole time.
    Game().StartLevel_SaveID("zirra_Journey_001", 5);
    player.Wait(0.6);
    EXPECT_THAT(ReadBoard(player).found, IsEmpty());
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// A second tap on the coins button while the popup fades out is not charged again.
TEST(WordSearchPlay, GoingOnForCoinsIsChargedOnceForADoubleTap) {
    Player player(InScene("main"));
    RunOutOfTime(player, 70);
    auto coins = player.Find(std::string(kContinue) + "coins/button");
    ASSERT_TRUE(coins);
    const auto& r = (*coins)["rect"];
    // Taps by coordinates at the button's centre, worked out once, so the second tap does not need
    // the node to be found again during the fade. A rect of 200, 600, 300, 80 gives "tap 350 640".
    const std::string tap = "tap " + std::to_string(r[0].get<int>() + r[2].get<int>() / 2) + " " +
                            std::to_string(r[1].get<int>() + r[3].get<int>() / 2);
    // No wait between the two taps, so the second arrives before the popup has gone. The wallet of
    // 70 could pay twice: one charge leaves 40, two would leave 10.
    player.Do(tap);
    player.Do(tap);
    player.Wait(0.6);
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_EQ(CurrencyManager::Instance()->GetAmount("coins"), 40);
    EXPECT_EQ(player.Text(kClock), "00:30");
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// In a challenge and a daily the plain back opens the pause popup; its give-up still leaves the board.
TEST(WordSearchPlay, GivingUpAChallengeOrADailyGoesBack) {
    // The mode has to be set before the board starts. Each pass builds its own Player, so the
    // daily starts on a fresh scene, and the save ID is added to the messages to tell which pass
    // failed.
    for (auto [mode, saveId] : {std::pair{1, "zirra_Challenge_001"}, {3, "zirra_Daily_001"}}) {
        Player player(InScene("main"));
        player.Wait(0.3);
        GameManager::Instance()->game_mode = mode;
        Game().StartCasual_SaveID(saveId, 4, 9);
        AwaitBoard(player);
        ASSERT_EQ(player.Screen(), "game") << saveId;
        player.Tap("main/top bar/back/button");
        player.Wait(0.5);
        EXPECT_THAT(player.Popups(), ElementsAre("level_pause")) << saveId;
        player.Tap("main/popups/level_pause popup/card/body/give up/button");
        player.Wait(0.6);
        EXPECT_EQ(player.Screen(), "main") << saveId;
        EXPECT_THAT(player.Popups(), IsEmpty()) << saveId;
        EXPECT_THAT(player.Problems(), IsEmpty()) << saveId;
    }
}

// Giving up a random board played after a timed journey level leaves the journey's clock as it was.
TEST(WordSearchPlay, GivingUpARandomBoardAfterATimedLevelKeepsTheJourneysTime) {
    Player player(InScene("main"));
    player.Wait(0.3);
    Game().StartLevel_SaveID("zirra_Journey_001", 5);
    // Lets a few seconds pass on the timed level, so there is a running clock to put aside when
    // the random board replaces it.
    player.Wait(3);
    Preferences& prefs = *player.world->services().Get<Preferences>();
    ASSERT_EQ(prefs.GetInt("lastTimedLevel", -9), 5);
    Game().StartCasual(Game().Read_CategoryInfo_SaveID("zirra_On_Stage_001"), 1);
    AwaitBoard(player);
    player.Tap("main/top bar/back/button");
    player.Wait(0.5);
    EXPECT_THAT(player.Popups(), ElementsAre("level_pause"));
    player.Tap("main/popups/level_pause popup/card/body/give up/button");
    player.Wait(0.6);
    EXPECT_EQ(player.Screen(), "main");
    EXPECT_EQ(prefs.GetInt("lastTimedLevel", -9), 5);
    // The journey's time left as it was when its board was put aside, a few seconds into it.
    const int left = prefs.GetInt("startTimeTimeAttack", -9);
    // Held between bounds instead of matched exactly, since the time left depends on when the
    // board was put aside. The fallback of -9 fails the first check if nothing was stored.
    EXPECT_GT(left, 0);
    EXPECT_LE(left, Game().startTimeTimeAttack);
    // The key is the save ID, an underscore and the level index. A random board has no level and
    // uses -1, so it does not take the place of one of the theme's own levels.
    EXPECT_TRUE(Game().BoardsInProgress.contains("zirra_Journey_001_5"));
    EXPECT_TRUE(Game().BoardsInProgress.contains("zirra_On_Stage_001_-1"));
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(WordSearchPlay, ALockedThemeIsUnlockedForItsPrice) {
    Player player(InScene("main"));
    player.Wait(0.3);
    SetCoins(100);
    ScreenManager::Instance()->Show("categories");
    player.Wait(0.6);
    // Dance Floor costs 60 coins.
    const auto theme = player.WithText("main/screens/categories", "Dance Floor");
    ASSERT_TRUE(theme);
    ASSERT_TRUE(OnRow(player, *theme, "tile/locked/padlock/glyph"));
    // If the row has no such node, the empty json yields null for "text", so the check fails with
    // a readable message where reading an empty optional would not be valid.
    EXPECT_EQ(OnRow(player, *theme, "bottom/coins/value/label").value_or(nlohmann::json{})["text"], "x 60");
    player.TapNode(*theme);
    player.Wait(0.6);
    EXPECT_THAT(player.Popups(), ElementsAre("unlock_category"));
    player.Tap("main/popups/unlock_category popup/card/body/unlock/button");
    player.Wait(0.6);
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_EQ(player.Text(kCoins), "x 40");
    // The node was read before the purchase but still serves as anchor: only its position is used,
    // and the theme keeps its place in the list.
    EXPECT_FALSE(OnRow(player, *theme, "tile/locked/padlock/glyph"));
    EXPECT_EQ(OnRow(player, *theme, "bottom/progress/text").value_or(nlohmann::json{})["text"], "0 / 20");
    // Now it opens: its levels, the first playable.
    player.TapNode(*theme);
    player.Wait(0.6);
    EXPECT_THAT(player.Popups(), ElementsAre("category_selected"));
    player.Tap("main/popups/category_selected popup/card/body/mode/all levels/button");
    player.Wait(0.6);
    EXPECT_EQ(player.Screen(), "levels");
    const auto first = player.WithText("main/screens/levels", "LEVEL 1");
    ASSERT_TRUE(first);
    player.TapNode(*first);
    player.Wait(0.6);
    EXPECT_EQ(player.Screen(), "game");
    EXPECT_EQ(Game().ActiveCategoryInfo()->displayName, "Dance Floor");
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// The card the home panels place, here on the home screen itself.
TEST(WordSearchPlay, ACategoryCardShowsItsProgressAndOpensItsLevelsOrItsLock) {
    Player player(InScene("main"));
    player.Wait(0.3);
    Node* canvas = nullptr;
    for (auto& root : player.world->activeScene().roots())
        if (root->name() == "main") canvas = root.get();
    ASSERT_TRUE(canvas);
    Node& home = *canvas->Find("screens/main");
    // The slots are 460 wide and their centres 520 apart, which leaves a gap of 60, so a tap on
    // one card cannot hit the other.
    for (auto [name, id, x] :
         {std::tuple{"open", "zirra_The_Band_001", -260.f}, std::tuple{"locked", "zirra_World_Tour_001", 260.f}}) {
        Node& slot = home.AddChild(name);
        slot.SetSize({460, 420});
        slot.SetAnchoredPosition({x, 0});
        BuildCategoryCard(slot, id);
    }
    // Holds the index of the last completed level, counted from zero, so 6 means seven levels done
    // and the card reads 7 / 20.
    Game().LastCompletedLevels["zirra_The_Band_001"] = 6;
    player.Wait(0.1);
    home.Find("open")->SetActive(false);  // a card redraws whenever it shows again
    home.Find("open")->SetActive(true);
    player.Wait(0.2);
    const std::string open = "main/screens/main/open/category zirra_The_Band_001/";
    const std::string locked = "main/screens/main/locked/category zirra_World_Tour_001/";
    EXPECT_EQ(player.Text(open + "name/text"), "The Band");
    EXPECT_EQ(player.Text(open + "bottom/progress/text"), "7 / 20");
    EXPECT_FALSE(player.Shows(open + "tile/locked/padlock/glyph"));
    EXPECT_EQ(player.Text(locked + "bottom/keys/value/label"), "x 2");
    player.Tap(locked + "face");
    player.Wait(0.6);
    EXPECT_THAT(player.Popups(), ElementsAre("unlock_category"));
    player.Tap("main/popups/unlock_category popup/card/body/unlock/button");
    player.Wait(0.6);
    EXPECT_THAT(player.Popups(), ElementsAre("not_enough_keys"));  // none to pay with: still locked
    player.Do("back");
    player.Wait(0.6);
    EXPECT_TRUE(player.Shows(locked + "tile/locked/padlock/glyph"));
    player.Tap(open + "face");
    player.Wait(0.6);
    EXPECT_EQ(player.Screen(), "levels");
    EXPECT_EQ(player.Text("main/top bar/away/title/name/text"), "The Band");
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// The first Player lives in an inner block, so it is quit and destroyed before the second is built
// on its data. Only the data path, the found word and the letters are carried over to compare
// with.
TEST(WordSearchPlay, AHalfPlayedBoardIsFoundAsItWasLeftAfterARestart) {
    std::filesystem::path data;
    std::string first;
    std::vector<std::vector<char>> letters;
    {
        Player player(InScene("main"));
        player.Wait(0.3);
        Game().StartLevel_SaveID("zirra_Love_Songs_001", 0);
        player.Wait(0.6);
        const ScreenBoard board = ReadBoard(player);
        first = board.words.front();
        ASSERT_TRUE(DragWord(player, board, first));
        EXPECT_EQ(ReadBoard(player).found.size(), 1u);
        // Only the characters are kept, row by row. Screen positions are left out, as the
        // comparison is about the board and not about where it is drawn.
        for (auto& row : board.rows) {
            letters.emplace_back();
            for (auto& l : row) letters.back().push_back(l.c);
        }
        // Ownership of the data passes from the first Player to the second: given up here before
        // the first is destroyed, and taken on once the second is open.
        player.owned = false;
        data = player.data;
        player.driver->Quit();
    }
    Player again(InScene("main"), data);
    again.owned = true;
    again.Wait(0.3);
    Game().StartLevel_SaveID("zirra_Love_Songs_001", 0);
    again.Wait(0.6);
    const ScreenBoard board = ReadBoard(again);
    ASSERT_EQ(board.found.size(), 1u);
    EXPECT_EQ(Game().ActiveBoard->foundWords.count(first), 1u);
    for (size_t r = 0; r < letters.size(); ++r)
        for (size_t c = 0; c < letters[r].size(); ++c) EXPECT_EQ(board.rows[r][c].c, letters[r][c]);
    EXPECT_THAT(again.Problems(), IsEmpty());
}

}  // namespace
}  // namespace zirra
