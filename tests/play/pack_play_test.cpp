// The puzzle pack played from its own scene: a game, a category and a level are chosen by taps, boards are won by
// drags, the level-complete popup leads on to the next level or back to the games, and the player level pays its
// coins once. Progress made here stays apart from the games' own scenes.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/pack/puzzle_pack_game_manager.h"
#include "player.h"
#include "word_search_board.h"
#include "wordsearch/board_creator.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kComplete = "pack/popups/level_complete/card/body/";

drive::DriveOptions PackScene() {
    drive::DriveOptions options;
    options.scene = "pack";
    return options;
}

PuzzlePackGameManager& Hub() {
    return *PuzzlePackGameManager::Instance();
}

int Coins() {
    return CurrencyManager::Instance()->GetAmount("coins");
}

std::string TextOf(Player& player, const std::string& path) {
    auto node = player.Find(path);
    return node && node->contains("text") ? (*node)["text"].get<std::string>() : "";
}

std::vector<std::string> Popups(Player& player) {
    return player.View()["popups"].get<std::vector<std::string>>();
}

// Taps the node showing `text` under `prefix`.
void TapText(Player& player, const std::string& prefix, const std::string& text) {
    const nlohmann::json view = player.View();
    for (const auto& node : view["nodes"])
        if (std::string(node["path"]).rfind(prefix, 0) == 0 && node.value("text", "") == text)
            return player.Tap(node["path"]);
    FAIL() << "no \"" << text << "\" under " << prefix;
}

// Frames until the background board is on the grid, at most two seconds of the machine's time.
void AwaitBoard(Player& player) {
    for (int i = 0; i < 400 && (wordsearch::BoardCreator::IsRunning() || ReadBoard(player, "pack").rows.empty()); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        player.Wait(1 / 60.0);
    }
}

void WinWordSearchBoard(Player& player) {
    AwaitBoard(player);
    const ScreenBoard board = ReadBoard(player, "pack");
    ASSERT_FALSE(board.words.empty());
    for (const std::string& word : board.words) ASSERT_TRUE(DragWord(player, board, word)) << word;
    player.Wait(0.3);
    ASSERT_THAT(Popups(player), ElementsAre("level_complete"));
}

// From the games list to level `number` of the first word-search category.
void OpenWordSearchLevel(Player& player, const std::string& number) {
    TapText(player, "pack/screens/main/", "Word Search");
    player.Wait(0.6);
    player.Tap("pack/screens/pack-categories/list/content/pool_object");
    player.Wait(0.6);
    TapText(player, "pack/screens/pack-category-levels/", number);
    player.Wait(0.6);
}

TEST(PackPlay, WordSearchLevelsWonInTurnRaiseThePlayerLevelPayOnceAndStayApart) {
    Player player(PackScene());
    player.Wait(0.5);
    OpenWordSearchLevel(player, "1");
    WinWordSearchBoard(player);
    EXPECT_EQ(Hub().PlayerXp, 40);
    EXPECT_THAT(TextOf(player, std::string(kComplete) + "level/text"), testing::EndsWith(": Lvl 1"));

    // Next level twice: the third completion passes player level 1.
    player.Tap(std::string(kComplete) + "next/button");
    player.Wait(0.6);
    WinWordSearchBoard(player);
    EXPECT_EQ(Hub().PlayerXp, 80);
    player.Tap(std::string(kComplete) + "next/button");
    player.Wait(0.6);
    const int coins = Coins();
    WinWordSearchBoard(player);
    EXPECT_EQ(Hub().PlayerLevel, 2);
    EXPECT_EQ(Hub().PlayerXp, 20);
    // Closed before the coins came: they are paid all the same, once.
    player.Tap(std::string(kComplete) + "home/button");
    player.Wait(1.5);
    EXPECT_EQ(Coins(), coins + Hub().GetCoinsForLevel(1));
    player.Wait(2);
    EXPECT_EQ(Coins(), coins + Hub().GetCoinsForLevel(1));
    EXPECT_THAT(TextOf(player, "pack/screens/main/list/content/pool_object/levels/pill/value/label"),
                testing::StartsWith("3/"));

    // A finished level played again gives no experience, and no coins.
    OpenWordSearchLevel(player, "1");
    WinWordSearchBoard(player);
    EXPECT_EQ(Hub().PlayerXp, 20);
    player.Tap(std::string(kComplete) + "home/button");
    player.Wait(2);
    EXPECT_EQ(Coins(), coins + Hub().GetCoinsForLevel(1));
    EXPECT_THAT(player.Problems(), IsEmpty());

    // After a restart the counts stand, and the game's own scene has none of it.
    const std::filesystem::path data = player.data;
    player.driver.reset();
    {
        Player again(PackScene(), data);
        again.Wait(0.5);
        EXPECT_EQ(Hub().PlayerLevel, 2);
        EXPECT_EQ(Hub().PlayerXp, 20);
        EXPECT_THAT(TextOf(again, "pack/screens/main/list/content/pool_object/levels/pill/value/label"),
                    testing::StartsWith("3/"));
        again.Do("wait 0.1");
        again.world->LoadScene("main");
        again.Wait(0.5);
        EXPECT_THAT(wordsearch::WordSearchGameManager::Instance()->LastCompletedLevels, IsEmpty());
    }
}

}  // namespace
}  // namespace zirra
