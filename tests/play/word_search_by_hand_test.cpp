// The word search as a new player meets it: from the START button and the home screen, by taps on what shows and
// drags over the letters read off the grid. Nothing here asks the game where a word lies or sets what it holds.

#include <gtest/gtest.h>

#include <set>

#include "player.h"
#include "word_search_board.h"

namespace zirra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kThemes = "main/screens/main/home/panels/pager/content/page_0/";
constexpr const char* kJourney = "main/screens/main/home/panels/pager/content/page_2/";
constexpr const char* kNav = "main/screens/main/home/nav/tab_";
constexpr const char* kHomeCoins = "main/screens/main/home/top bar/coins/value/label";
constexpr const char* kHomeKeys = "main/screens/main/home/top bar/keys/value/label";
constexpr const char* kBarCoins = "main/top bar/away/wallet/coins/value/label";
constexpr const char* kBarLevel = "main/top bar/away/title/level/text";
constexpr const char* kClock = "main/screens/game/time/text";
constexpr const char* kCompleted = "main/popups/level_completed popup/card/body/";
constexpr const char* kContinue = "main/popups/level_continue popup/card/body/";
constexpr const char* kSelected = "main/popups/category_selected popup/card/body/";
constexpr const char* kLetters = "main/popups/choose_highlight_letter popup/card/body/letters/letter_button/button";

// The number a label such as "x 240" or "240" shows.
int NumberOf(Player& player, const std::string& path) {
    const std::string text = player.Text(path);
    const size_t digit = text.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::stoi(text.substr(digit));
}

// The card of a theme on the home's themes panel; `part` below it.
std::string Card(const std::string& panel, const std::string& saveId, const std::string& part) {
    return std::string(kThemes) + "lists/" + panel + "/scroll/content/" + saveId + "/category " + saveId + "/" + part;
}

// Frames until the board is on the grid of the game screen.
void AwaitGame(Player& player) {
    player.Wait(0.6);
    AwaitBoard(player);
    ASSERT_EQ(player.Screen(), "game");
}

// The words of the list not yet found, as the chips show them. The chips share one name, so a chip's veil is the
// one that follows its word in the order the screen draws them.
std::vector<std::string> WordsLeft(Player& player) {
    std::vector<std::pair<std::string, bool>> words;  // word, found
    const std::string chips = "main/screens/game/words/chips/";
    const nlohmann::json view = player.View();
    for (const auto& node : view["nodes"]) {
        const std::string path = node["path"];
        if (path.rfind(chips, 0) != 0) continue;
        if (path.ends_with("/word") && node.contains("text")) words.emplace_back(node["text"], false);
        if (path.ends_with("/found") && !words.empty()) words.back().second = true;
    }
    std::vector<std::string> left;
    for (const auto& [word, found] : words)
        if (!found) left.push_back(word);
    return left;
}

// Drags over every word still to find.
void FindTheRest(Player& player) {
    const ScreenBoard board = ReadBoard(player);
    const auto left = WordsLeft(player);
    ASSERT_FALSE(left.empty());
    for (const std::string& word : left) ASSERT_TRUE(DragWord(player, board, word)) << word;
    player.Wait(0.6);
}

// Through consent and START to the home screen, the day's reward taken.
void Start(Player& player) {
    player.Wait(0.3);
    player.StartGame(3);
    ASSERT_EQ(player.Screen(), "main");
    ASSERT_THAT(player.Popups(), IsEmpty());
}

// From the home screen to a level of a theme's list, by its card.
void OpenLevel(Player& player, const std::string& panel, const std::string& saveId, int level) {
    const int tab = panel == "groups" ? 0 : panel == "songs" ? 1 : 2;
    player.Tap(std::string(kThemes) + "tabs/tabs/tab_" + std::to_string(tab));
    player.Wait(0.8);
    player.Tap(Card(panel, saveId, "face"));
    player.Wait(0.8);
    ASSERT_EQ(player.Screen(), "levels");
    player.TapText("main/screens/levels", "LEVEL " + std::to_string(level));
    AwaitGame(player);
}

// Back to the home screen by the bar's back button, through the pause popup where the board asks.
void BackHome(Player& player) {
    for (int i = 0; i < 4 && player.Screen() != "main"; ++i) {
        if (player.Shows("main/popups/level_pause popup/card/body/give up/button"))
            player.Tap("main/popups/level_pause popup/card/body/give up/button");
        else
            player.Tap("main/top bar/back/button");
        player.Wait(1);
    }
    ASSERT_EQ(player.Screen(), "main");
}

// On a won board, the reward taken where the board pays one.
void ClaimReward(Player& player) {
    ASSERT_THAT(player.Popups(), ElementsAre("level_completed"));
    if (player.Shows(std::string(kCompleted) + "claim/button")) {
        player.Tap(std::string(kCompleted) + "claim/button");
        player.Wait(3);
    }
}

// The home's "All themes" button opens the category menu.
void OpenThemesMenu(Player& player) {
    player.Tap(std::string(kThemes) + "buttons/all themes/button");
    player.Wait(0.8);
    ASSERT_EQ(player.Screen(), "categories");
}

// From a won board to the home screen: the reward taken, then the popup's way out and the bar's back button.
void LeaveWon(Player& player) {
    ClaimReward(player);
    const std::string home = std::string(kCompleted) + "home/button";
    player.Tap(player.Shows(home) ? home : std::string(kCompleted) + "categories/button");
    player.Wait(1);
    BackHome(player);
}

TEST(WordSearchByHand, AThemedLevelIsWonFromItsCardPaysAndCountsOnTheCard) {
    Player player;
    Start(player);
    const int coins = NumberOf(player, kHomeCoins);
    EXPECT_EQ(player.Text(Card("groups", "zirra_On_Stage_001", "bottom/progress/text")), "0 / 20");
    OpenLevel(player, "groups", "zirra_On_Stage_001", 1);
    EXPECT_EQ(player.Text(kBarLevel), "LEVEL 1");
    EXPECT_EQ(player.Text("main/top bar/away/title/name/text"), "On Stage");
    FindTheRest(player);
    EXPECT_THAT(WordsLeft(player), IsEmpty());
    ASSERT_THAT(player.Popups(), ElementsAre("level_completed"));
    const int reward = NumberOf(player, std::string(kCompleted) + "rewards/coins/value/label");
    EXPECT_GT(reward, 0);
    player.Tap(std::string(kCompleted) + "claim/button");
    player.Wait(3);
    EXPECT_EQ(NumberOf(player, kBarCoins), coins + reward);
    player.Tap(std::string(kCompleted) + "next level/button");
    AwaitGame(player);
    EXPECT_EQ(player.Text(kBarLevel), "LEVEL 2");
    BackHome(player);
    EXPECT_EQ(player.Text(Card("groups", "zirra_On_Stage_001", "bottom/progress/text")), "1 / 20");
    EXPECT_EQ(NumberOf(player, kHomeCoins), coins + reward);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// The home's "All themes" button opens the category menu; its popup starts random boards of a chosen size.
TEST(WordSearchByHand, TheThemesMenuDealsRandomBoardsWithWordsInAllEightDirections) {
    Player player;
    Start(player);
    OpenThemesMenu(player);
    std::set<std::pair<int, int>> directions;
    for (int round = 0; round < 6 && directions.size() < 8; ++round) {
        player.TapText("main/screens/categories", "On Stage");
        player.Wait(0.8);
        ASSERT_THAT(player.Popups(), ElementsAre("category_selected"));
        player.Tap(std::string(kSelected) + "mode/casual/button");
        player.Wait(0.6);
        player.Tap(std::string(kSelected) + "difficulty/expert/button");
        AwaitGame(player);
        const ScreenBoard board = ReadBoard(player);
        EXPECT_EQ(board.rows.size(), 10u);
        for (const std::string& word : board.words) {
            std::string letters = word;
            std::erase(letters, ' ');
            ScreenBoard::Letter a{}, b{};
            ASSERT_TRUE(board.Locate(letters, a, b)) << word;
            directions.insert({(b.x > a.x) - (b.x < a.x), (b.y > a.y) - (b.y < a.y)});
        }
        FindTheRest(player);
        ClaimReward(player);
        player.Tap(std::string(kCompleted) + "home/button");
        player.Wait(0.8);
        ASSERT_EQ(player.Screen(), "categories");
    }
    EXPECT_EQ(directions.size(), 8u);
    // The menu's popup also leads to the theme's own levels.
    player.TapText("main/screens/categories", "The Band");
    player.Wait(0.8);
    player.Tap(std::string(kSelected) + "mode/all levels/button");
    player.Wait(0.8);
    EXPECT_EQ(player.Screen(), "levels");
    EXPECT_EQ(player.Text("main/top bar/away/title/name/text"), "The Band");
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// The category menu holds the eighteen themes of the home's panels and nothing of the play modes, whose levels
// belong to their own ways in: scrolling through it by drags meets every theme once.
TEST(WordSearchByHand, TheThemesMenuListsTheThemesAlone) {
    Player player;
    Start(player);
    OpenThemesMenu(player);
    std::set<std::string> names;
    for (int drag = 0; drag < 12; ++drag) {
        const nlohmann::json view = player.View();
        for (const auto& node : view["nodes"]) {
            const std::string path = node["path"];
            if (path.starts_with("main/screens/categories/") && path.ends_with("/card/name/text"))
                names.insert(node.value("text", ""));
        }
        player.Do("drag 270 800 270 500");
        player.Wait(0.5);
    }
    EXPECT_EQ(names.size(), 18u);
    for (const char* mode : {"Journey", "Challenge", "Daily", "Groups 1", "Idols 3"})
        EXPECT_FALSE(names.contains(mode));
    EXPECT_TRUE(names.contains("On Stage") && names.contains("Party Tracks") && names.contains("City Lights"));
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(WordSearchByHand, BothHintsAreBoughtWithTheCoinsTheyShow) {
    Player player;
    Start(player);
    OpenLevel(player, "songs", "zirra_Love_Songs_001", 1);
    const int coins = NumberOf(player, kBarCoins);
    const int wordCost = NumberOf(player, "main/screens/game/hints/word hint/button/face/price/text");
    const int letterCost = NumberOf(player, "main/screens/game/hints/letter hint/button/face/price/text");
    ASSERT_GT(wordCost, 0);
    ASSERT_GT(letterCost, 0);
    const size_t words = WordsLeft(player).size();

    player.Tap("main/screens/game/hints/word hint/button");
    player.Wait(0.5);
    EXPECT_EQ(WordsLeft(player).size(), words - 1);
    EXPECT_EQ(NumberOf(player, kBarCoins), coins - wordCost);

    const auto countLetters = [&] {
        int n = 0;
        const nlohmann::json view = player.View();
        for (const auto& node : view["nodes"]) n += node["path"] == kLetters;
        return n;
    };
    player.Tap("main/screens/game/hints/letter hint/button");
    player.Wait(0.5);
    ASSERT_THAT(player.Popups(), ElementsAre("choose_highlight_letter"));
    const int offered = countLetters();
    ASSERT_GT(offered, 0);
    player.Tap(kLetters);
    player.Wait(0.5);
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_EQ(NumberOf(player, kBarCoins), coins - wordCost - letterCost);
    // The letter shown is not offered again.
    player.Tap("main/screens/game/hints/letter hint/button");
    player.Wait(0.5);
    EXPECT_EQ(countLetters(), offered - 1);
    player.Tap("main/popups/choose_highlight_letter popup/card/close/button");
    player.Wait(0.5);
    EXPECT_EQ(NumberOf(player, kBarCoins), coins - wordCost - letterCost);

    // The hinted word counts as found: the rest wins the board.
    FindTheRest(player);
    EXPECT_THAT(player.Popups(), ElementsAre("level_completed"));
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// Waits for the clock to run out, at most `seconds`.
void AwaitTimeUp(Player& player, double seconds) {
    for (double waited = 0; waited < seconds && player.Popups().empty(); waited += 5) player.Wait(5);
    ASSERT_THAT(player.Popups(), ElementsAre("level_continue"));
    EXPECT_EQ(player.Text(kClock), "00:00");
    player.Wait(1.2);
}

// The journey's second level runs against the clock. Each time it runs out the player goes on another way: a
// video, then coins, then giving up.
TEST(WordSearchByHand, ATimedJourneyLevelRunsOutAndGoesOnEachOfTheThreeWays) {
    Player player;
    Start(player);
    player.Tap(std::string(kNav) + "2");
    player.Wait(0.8);
    player.Tap(std::string(kJourney) + "play/button");
    AwaitGame(player);
    FindTheRest(player);
    ASSERT_THAT(player.Popups(), ElementsAre("level_completed"));
    LeaveWon(player);

    player.Tap(std::string(kJourney) + "play/button");
    AwaitGame(player);
    EXPECT_EQ(player.Text(kBarLevel), "LEVEL 2");
    const auto words = WordsLeft(player);
    ASSERT_GT(words.size(), 1u);
    ASSERT_TRUE(DragWord(player, ReadBoard(player), words.front()));
    AwaitTimeUp(player, 300);
    // Only a choice closes it.
    player.Do("back");
    player.Wait(0.5);
    EXPECT_THAT(player.Popups(), ElementsAre("level_continue"));

    player.Tap(std::string(kContinue) + "video/button");
    player.Wait(5.5);  // watched to its end
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_EQ(player.Text(kClock), "00:30");
    AwaitTimeUp(player, 40);

    const int coins = NumberOf(player, kBarCoins);
    player.Tap(std::string(kContinue) + "coins/button");
    player.Wait(0.6);
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_EQ(NumberOf(player, kBarCoins), coins - 30);
    EXPECT_EQ(player.Text(kClock), "00:30");
    // The word found before the first run-out is still found.
    EXPECT_EQ(WordsLeft(player).size(), words.size() - 1);
    AwaitTimeUp(player, 40);

    player.Tap(std::string(kContinue) + "give up/button");
    player.Wait(1);
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_EQ(player.Screen(), "main");
    // On the home screen no clock runs out.
    player.Wait(60);
    EXPECT_THAT(player.Popups(), IsEmpty());
    // The level starts afresh.
    player.Tap(std::string(kJourney) + "play/button");
    AwaitGame(player);
    EXPECT_EQ(WordsLeft(player).size(), words.size());
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(WordSearchByHand, AThemeIsUnlockedWithCoinsAndAKeyThemeWaitsForKeys) {
    Player player;
    Start(player);
    const int coins = NumberOf(player, kHomeCoins);
    const std::string dance = "zirra_Dance_Floor_001";
    ASSERT_TRUE(player.Shows(Card("groups", dance, "tile/locked/padlock/glyph")));
    const int price = NumberOf(player, Card("groups", dance, "bottom/coins/value/label"));
    ASSERT_LE(price, coins);
    player.Tap(Card("groups", dance, "face"));
    player.Wait(0.8);
    ASSERT_THAT(player.Popups(), ElementsAre("unlock_category"));
    player.Tap("main/popups/unlock_category popup/card/body/unlock/button");
    player.Wait(0.8);
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_EQ(NumberOf(player, kHomeCoins), coins - price);
    EXPECT_FALSE(player.Shows(Card("groups", dance, "tile/locked/padlock/glyph")));
    EXPECT_EQ(player.Text(Card("groups", dance, "bottom/progress/text")), "0 / 20");
    OpenLevel(player, "groups", dance, 1);
    EXPECT_EQ(player.Text("main/top bar/away/title/name/text"), "Dance Floor");
    BackHome(player);

    // A new player has no keys: the key theme tells so and stays locked.
    ASSERT_EQ(NumberOf(player, kHomeKeys), 0);
    player.Tap(Card("groups", "zirra_World_Tour_001", "face"));
    player.Wait(0.8);
    player.Tap("main/popups/unlock_category popup/card/body/unlock/button");
    player.Wait(0.8);
    EXPECT_THAT(player.Popups(), ElementsAre("not_enough_keys"));
    player.Do("back");
    player.Wait(0.8);
    EXPECT_THAT(player.Popups(), IsEmpty());
    EXPECT_TRUE(player.Shows(Card("groups", "zirra_World_Tour_001", "tile/locked/padlock/glyph")));
    EXPECT_EQ(NumberOf(player, kHomeCoins), coins - price);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// A random board of the themes menu and a pre-made level, each left half-played, the second as the window
// closes on it; after a restart both are found as they were.
TEST(WordSearchByHand, HalfPlayedBoardsAreFoundAsTheyWereLeftAfterARestart) {
    struct Left {
        std::vector<std::string> grid, words;
    };
    const auto lettersOf = [](const ScreenBoard& board) {
        std::vector<std::string> rows;
        for (const auto& row : board.rows) {
            rows.emplace_back();
            for (const auto& letter : row) rows.back().push_back(letter.c);
        }
        return rows;
    };
    // Finds `count` words of the board on screen and notes what is left.
    const auto playSome = [&](Player& player, size_t count, Left& left) {
        const ScreenBoard board = ReadBoard(player);
        const auto words = WordsLeft(player);
        ASSERT_GT(words.size(), count);
        for (size_t i = 0; i < count; ++i) ASSERT_TRUE(DragWord(player, board, words[i]));
        left = {lettersOf(board), WordsLeft(player)};
        EXPECT_EQ(left.words.size(), words.size() - count);
    };
    const auto openRandom = [](Player& player) {
        OpenThemesMenu(player);
        player.TapText("main/screens/categories", "The Band");
        player.Wait(0.8);
    };
    std::filesystem::path data;
    Left random, level;
    {
        Player player;
        Start(player);
        openRandom(player);
        player.Tap(std::string(kSelected) + "mode/casual/button");
        player.Wait(0.6);
        player.Tap(std::string(kSelected) + "difficulty/hard/button");
        AwaitGame(player);
        playSome(player, 1, random);
        BackHome(player);
        OpenLevel(player, "lyrics", "zirra_Feelings_001", 1);
        playSome(player, 2, level);
        EXPECT_THAT(player.Problems(), IsEmpty());
        player.owned = false;
        data = player.data;
        player.driver->Quit();  // the window closed on the board
    }
    Player again({}, data);
    again.owned = true;
    Start(again);
    OpenLevel(again, "lyrics", "zirra_Feelings_001", 1);
    EXPECT_EQ(lettersOf(ReadBoard(again)), level.grid);
    EXPECT_EQ(WordsLeft(again), level.words);
    FindTheRest(again);
    EXPECT_THAT(again.Popups(), ElementsAre("level_completed"));
    LeaveWon(again);

    openRandom(again);
    EXPECT_EQ(again.Text(std::string(kSelected) + "mode/casual/button/face/label"), "PLAY");
    again.Tap(std::string(kSelected) + "mode/continue/button");
    AwaitGame(again);
    EXPECT_EQ(lettersOf(ReadBoard(again)), random.grid);
    EXPECT_EQ(WordsLeft(again), random.words);
    EXPECT_THAT(again.Problems(), IsEmpty());
}

// The language popup opens over the settings that lead to it and takes the taps there; the word search then
// speaks the chosen language.
TEST(WordSearchByHand, TheLanguageIsChosenFromTheSettings) {
    Player player;
    Start(player);
    player.Tap("main/screens/main/home/top bar/settings/button");
    player.Wait(0.8);
    player.Tap("main/popups/settings popup/card/body/language/button");
    player.Wait(0.8);
    ASSERT_THAT(player.Popups(), ElementsAre("settings", "select_language"));
    const std::string popup = "main/popups/select_language popup/card/body/";
    EXPECT_EQ(player.Text(popup + "language/text"), "English");
    player.Tap(popup + "next/button");
    player.Wait(0.3);
    EXPECT_EQ(player.Text(popup + "language/text"), "Spanish");
    player.Tap(popup + "save/button");
    player.Wait(0.8);
    EXPECT_THAT(player.Popups(), ElementsAre("settings"));
    player.Do("back");
    player.Wait(0.8);
    EXPECT_THAT(player.Popups(), IsEmpty());
    player.Tap(Card("groups", "zirra_On_Stage_001", "face"));
    player.Wait(0.8);
    player.TapText("main/screens/levels", "NIVEL 1");
    AwaitGame(player);
    EXPECT_EQ(player.Text(kBarLevel), "NIVEL 1");
    EXPECT_THAT(player.Problems(), IsEmpty());
}

}  // namespace
}  // namespace zirra
