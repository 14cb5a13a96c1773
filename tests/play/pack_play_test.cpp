// The puzzle pack played from its own scene: a game, a category and a level are chosen by taps, boards are won by
// drags, the level-complete popup leads on to the next level or back to the games, and the player level pays its
// coins once. Progress made here stays apart from the games' own scenes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/core.h>

#include "engine/data/folders.h"
#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/pack/puzzle_pack_game_manager.h"
#include "framework/pack/ui/pack_screens.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "player.h"
#include "scenes/popups/coin_popups.h"
#include "services/localization.h"
#include "word_search_board.h"
#include "wordblocks/views/game_controller.h"
#include "wordblocks/views/grid_handler.h"
#include "wordblocks/word_blocks_game_manager.h"
#include "wordconnect/word_connect_game_manager.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kComplete = "pack/popups/level_complete/card/body/";

PuzzlePackGameManager& Hub() {
    return *PuzzlePackGameManager::Instance();
}

int Coins() {
    return CurrencyManager::Instance()->GetAmount("coins");
}

void WinWordSearchBoard(Player& player) {
    AwaitBoard(player, "pack");
    const ScreenBoard board = ReadBoard(player, "pack");
    ASSERT_FALSE(board.words.empty());
    for (const std::string& word : board.words) ASSERT_TRUE(DragWord(player, board, word)) << word;
    player.Wait(0.3);
    ASSERT_THAT(player.Popups(), ElementsAre("level_complete"));
}

struct Spot {
    char letter;
    int x, y;  // centre, window pixels
};

std::vector<Spot> LettersAt(Player& player, const std::string& path) {
    std::vector<Spot> spots;
    const nlohmann::json view = player.View();
    for (const auto& node : view["nodes"])
        if (node["path"] == path && !node.value("text", "").empty()) {
            const auto& r = node["rect"];
            spots.push_back({node["text"].get<std::string>()[0], r[0].get<int>() + r[2].get<int>() / 2,
                             r[1].get<int>() + r[3].get<int>() / 2});
        }
    return spots;
}

// Forms each word still missing on the word-connect wheel, passing through its middle between two letters.
void WinConnectLevel(Player& player) {
    auto& game = *wordconnect::WordConnectGameManager::Instance();
    player.Wait(0.6);
    ASSERT_TRUE(game.CurrentActiveLevel());
    const auto& level = *game.CurrentActiveLevel();
    const auto disc = player.Find("pack/screens/connect-game/wheel/disc");
    ASSERT_TRUE(disc);
    const int mx = (*disc)["rect"][0].get<int>() + (*disc)["rect"][2].get<int>() / 2;
    const int my = (*disc)["rect"][1].get<int>() + (*disc)["rect"][3].get<int>() / 2;
    for (const auto& word : level.levelData->Words()) {
        if (level.levelSaveData->IsFound(word.Word)) continue;
        auto letters = LettersAt(player, "pack/screens/connect-game/wheel/letter/text");
        std::string drag = "drag";
        for (size_t i = 0; i < word.Word.size(); ++i) {
            const char c = char(std::toupper(word.Word[i]));
            auto it = std::find_if(letters.begin(), letters.end(), [c](const Spot& s) { return s.letter == c; });
            ASSERT_NE(it, letters.end()) << word.Word;
            if (i > 0) drag += fmt::format(" {} {}", mx, my);
            drag += fmt::format(" {} {}", it->x, it->y);
            letters.erase(it);
        }
        player.Do(drag);
        player.Wait(0.4);
    }
    player.Wait(1.2);
    ASSERT_THAT(player.Popups(), ElementsAre("level_complete"));
}

// Drags an unfound word of the word-blocks board, read off its tiles in a straight run, until none is left.
void WinBlocksLevel(Player& player) {
    constexpr const char* kTile = "pack/screens/blocks-game/board/grid/grid_container/tile/tile/face/letter";
    auto& game = *wordblocks::WordBlocksGameManager::Instance();
    const auto settle = [&] {
        for (int i = 0; i < 100; ++i) {
            player.Wait(0.1);
            auto* grid = player.world->FindObjectOfType<wordblocks::GridHandler>();
            auto* controller = player.world->FindObjectOfType<wordblocks::GameController>();
            if (grid && controller && grid->numTilesMoving() == 0 && !controller->IsBoardPending()) return;
        }
    };
    for (int guard = 0; guard < 20 && !game.ActiveLevel()->IsComplete(); ++guard) {
        settle();
        const auto tiles = LettersAt(player, kTile);
        ASSERT_FALSE(tiles.empty());
        int pitch = 1 << 20;
        for (const Spot& a : tiles)
            for (const Spot& b : tiles)
                if (int d = std::max(std::abs(a.x - b.x), std::abs(a.y - b.y)); d > 5) pitch = std::min(pitch, d);
        std::map<std::pair<int, int>, const Spot*> cells;
        for (const Spot& t : tiles)
            cells[{int(std::lround(double(t.x) / pitch)), int(std::lround(double(t.y) / pitch))}] = &t;
        const auto unfound = game.ActiveLevel()->record().UnfoundWords();
        std::string drag;
        for (const auto& [at, first] : cells)
            for (auto [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                std::string word, line = "drag";
                for (std::pair<int, int> c = at; cells.count(c) && drag.empty(); c = {c.first + dx, c.second + dy}) {
                    word += cells[c]->letter;
                    line += fmt::format(" {} {}", cells[c]->x, cells[c]->y);
                    if (word.size() > 1 && std::count(unfound.begin(), unfound.end(), word)) drag = line;
                }
            }
        ASSERT_FALSE(drag.empty()) << "no word on the board";
        player.Do(drag);
    }
    player.Wait(0.6);
    ASSERT_THAT(player.Popups(), ElementsAre("level_complete"));
}

// Opens level `number` of the first category of `game` from the games list, by taps.
void OpenLevel(Player& player, const std::string& game, const std::string& number) {
    player.TapText("pack/screens/main/", game);
    player.Wait(0.6);
    player.Tap("pack/screens/pack-categories/list/content/pool_object");
    player.Wait(0.6);
    player.TapText("pack/screens/pack-category-levels/", number);
    player.Wait(0.6);
}

// From the games list to level `number` of the first word-search category.
void OpenWordSearchLevel(Player& player, const std::string& number) {
    OpenLevel(player, "Word Search", number);
}

TEST(PackPlay, WordSearchLevelsWonInTurnRaiseThePlayerLevelPayOnceAndStayApart) {
    Player player(InScene("pack"));
    player.Wait(0.5);
    OpenWordSearchLevel(player, "1");
    WinWordSearchBoard(player);
    EXPECT_EQ(Hub().PlayerXp, 40);
    EXPECT_THAT(player.Text(std::string(kComplete) + "level/text"), testing::EndsWith(": Lvl 1"));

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
    EXPECT_THAT(player.Text("pack/screens/main/list/content/pool_object/levels/pill/value/label"),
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
        Player again(InScene("pack"), data);
        again.Wait(0.5);
        EXPECT_EQ(Hub().PlayerLevel, 2);
        EXPECT_EQ(Hub().PlayerXp, 20);
        EXPECT_THAT(again.Text("pack/screens/main/list/content/pool_object/levels/pill/value/label"),
                    testing::StartsWith("3/"));
        again.Do("wait 0.1");
        again.world->LoadScene("main");
        again.Wait(0.5);
        EXPECT_THAT(wordsearch::WordSearchGameManager::Instance()->LastCompletedLevels, IsEmpty());
    }
}

// Word connect and word blocks, each from its first category: a level won, the next one begun from the popup,
// the first replayed for nothing, and after a restart the counts stand while the games' own scenes saw none of it.
TEST(PackPlay, ConnectAndBlocksLevelsWonInTheShellCountOnceAndStayApart) {
    struct Case {
        const char* game;
        const char* screen;
        void (*win)(Player&);
        int (*level)();  // the number of the level in play
    };
    Player player(InScene("pack"));
    player.Wait(0.5);
    // The word-connect dictionary loads on a thread of its own, behind the scene.
    for (int i = 0; i < 200 && !wordconnect::WordConnectGameManager::Instance()->AllWords(); ++i) {
        ::usleep(20000);
        player.Wait(0.02);
    }
    int xp = 0;
    for (const Case& c : {Case{"Word Connect", "connect-game", WinConnectLevel,
                               [] {
                                   const auto& level =
                                       wordconnect::WordConnectGameManager::Instance()->CurrentActiveLevel();
                                   return level ? level->levelData->CategoryLevelNumber : 0;
                               }},
                          Case{"Word Blocks", "blocks-game", WinBlocksLevel, [] {
                                   const auto& level = wordblocks::WordBlocksGameManager::Instance()->ActiveLevel();
                                   return level ? level->level().LevelNumber() : 0;
                               }}}) {
        SCOPED_TRACE(c.game);
        const auto open = [&](const std::string& number) { OpenLevel(player, c.game, number); };
        open("1");
        EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), c.screen);
        // The shell's completion stands in for the game's own, with its rewards.
        const int held = Coins();
        c.win(player);
        player.Wait(1);
        EXPECT_EQ(Coins(), held);
        xp += 40;
        EXPECT_EQ(Hub().PlayerLevel * 1000 + Hub().PlayerXp, xp >= 100 ? 2000 + xp - 100 : 1000 + xp);
        player.Tap(std::string(kComplete) + "next/button");
        player.Wait(0.6);
        EXPECT_THAT(player.Popups(), IsEmpty());
        EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), c.screen);
        EXPECT_EQ(c.level(), 2);
        player.Do("back");
        player.Wait(0.6);
        player.Tap("pack/top bar/home/button");
        player.Wait(0.8);
        open("1");
        const int before = Hub().PlayerXp;
        c.win(player);
        EXPECT_EQ(Hub().PlayerXp, before);
        player.Tap(std::string(kComplete) + "home/button");
        player.Wait(2);
    }
    EXPECT_EQ(Hub().GetLastCompletedCategoryLevelIndex(1, 0), 0);
    EXPECT_EQ(Hub().GetLastCompletedCategoryLevelIndex(2, 0), 0);

    const std::filesystem::path data = player.data;
    player.driver.reset();
    Player again(InScene("pack"), data);
    again.Wait(0.5);
    EXPECT_EQ(Hub().GetLastCompletedCategoryLevelIndex(1, 0), 0);
    EXPECT_EQ(Hub().GetLastCompletedCategoryLevelIndex(2, 0), 0);
    again.world->LoadScene("connect");
    again.Wait(0.5);
    EXPECT_EQ(wordconnect::WordConnectGameManager::Instance()->LastCompletedLevelNumber(), 0);
    again.world->LoadScene("blocks");
    again.Wait(0.5);
    EXPECT_EQ(wordblocks::WordBlocksGameManager::Instance()->state.LastCompletedLevel, 0);
}

// The word search lists the themed categories with levels alone: not the timed journey, the challenge and daily
// lists, nor the song lists without level files.
TEST(PackPlay, WordSearchOffersTheThemedCategoriesThatHaveLevels) {
    Player player(InScene("pack"));
    player.Wait(0.5);
    const ContentFolder* content = player.world->services().Get<ContentFolder>();
    ASSERT_TRUE(content);
    std::vector<std::string> themed;
    int levels = 0;
    for (const auto& category : wordsearch::LoadCategories(content->path / "wordsearch"))
        if ((category.panel == "groups" || category.panel == "songs" || category.panel == "lyrics") &&
            !category.levelFiles.empty()) {
            themed.push_back(category.displayName);
            levels += int(category.levelFiles.size());
        }
    ASSERT_FALSE(themed.empty());
    std::vector<std::string> listed;
    for (const PackCategoryInfo& category : wordsearch::WordSearchGameManager::Instance()->GetPackCategories())
        listed.push_back(category.name);
    EXPECT_EQ(listed, themed);
    EXPECT_EQ(player.Text("pack/screens/main/list/content/pool_object/categories/pill/value/label"),
              fmt::format("0/{}", themed.size()));
    EXPECT_EQ(player.Text("pack/screens/main/list/content/pool_object/levels/pill/value/label"),
              fmt::format("0/{}", levels));
}

// Level-up coins are owed from the level-up on: a quit during the wait before they fly pays them, once.
TEST(PackPlay, ALevelUpQuitBeforeItsCoinsFlyStillPaysThemOnce) {
    Player player(InScene("pack"));
    player.Wait(0.5);
    Hub().PlayerXp = Hub().GetNextLevelXp() - Hub().xpGrantedPerLevelCompleted;
    const int coins = Coins();
    OpenWordSearchLevel(player, "1");
    WinWordSearchBoard(player);
    EXPECT_EQ(Hub().PlayerLevel, 2);
    EXPECT_EQ(Coins(), coins);
    const std::filesystem::path data = player.data;
    player.driver.reset();

    Player again(InScene("pack"), data);
    again.Wait(2);
    EXPECT_EQ(Hub().PlayerLevel, 2);
    EXPECT_EQ(Coins(), coins + Hub().GetCoinsForLevel(1));
}

// The shell's bar stands in for the game screens' own, yet a word-blocks board still being made is given up when
// its screen is left, as in the game's own scene.
TEST(PackPlay, LeavingTheWordBlocksScreenGivesUpItsPendingBoard) {
    Player player(InScene("pack"));
    player.Wait(0.5);
    auto* controller = player.world->FindObjectOfType<wordblocks::GameController>();
    ASSERT_TRUE(controller);
    // Begun and left within one frame, as a tap on the level and the back key would, so the board is still
    // being made when the screen goes.
    auto& game = *wordblocks::WordBlocksGameManager::Instance();
    ScreenManager& screens = *ScreenManager::Instance();
    screens.Show(kPackCategoriesScreen);
    game.BeginLevel(0, 0);
    screens.Show(game.gameScreenId);
    ASSERT_TRUE(controller->IsBoardPending());
    screens.Back();
    EXPECT_FALSE(controller->IsBoardPending());
    player.Wait(1);
    EXPECT_EQ(screens.CurrentScreenId(), kPackCategoriesScreen);
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// Each game's own popups open over its board in the shell, the back key closes them, and it then walks back
// through the shell's lists to the games and on to the home scene.
TEST(PackPlay, EachGamesPopupsOpenInTheShellAndTheBackKeyWalksHome) {
    struct Case {
        const char* game;
        const char* screen;
        const char* button;  // pressed up to three times, until the popup shows
        const char* popup;
    };
    const Case cases[] = {
        {"Word Search", "game", "pack/screens/game/hints/word hint/button", "not_enough_coins"},
        {"Word Connect", "connect-game", "pack/screens/connect-game/hint/button", "not_enough_coins"},
        {"Word Blocks", "blocks-game", "pack/screens/blocks-game/hints/shuffle/button", "not_enough_coins"},
        {"Word Blocks", "blocks-game", "pack/screens/blocks-game/hints/extra words/button", "extra_words"},
    };
    Player player(InScene("pack"));
    player.Wait(0.5);
    CurrencyManager::Instance()->SetAmount("coins", 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " " + c.popup);
        OpenLevel(player, c.game, "1");
        ASSERT_EQ(ScreenManager::Instance()->CurrentScreenId(), c.screen);
        player.Wait(1);
        for (int press = 0; press < 3 && player.Popups().empty(); ++press) {
            player.Tap(c.button);
            player.Wait(0.8);
        }
        EXPECT_THAT(player.Popups(), ElementsAre(c.popup));
        for (const char* back : {c.screen, kPackLevelsScreen, kPackCategoriesScreen, "main"}) {
            player.Do("back");
            player.Wait(0.8);
            EXPECT_THAT(player.Popups(), IsEmpty());
            EXPECT_EQ(ScreenManager::Instance()->CurrentScreenId(), back);
        }
    }
    player.Do("back");
    player.Wait(1);
    EXPECT_EQ(player.world->activeScene().name(), "main");
    EXPECT_THAT(player.Problems(), IsEmpty());
}

// Screenshots of the shell's screens, a game screen of each game and the popups, at the window shapes players have
// and in both languages, for looking at.
TEST(PackPlay, EveryScreenAndPopupShowsAtEachWindowShapeInBothLanguages) {
    for (auto [size, language] : {std::pair{"540x960", "es"}, {"450x975", "en"}, {"768x1024", "es"}}) {
        drive::DriveOptions options = InScene("pack");
        options.width = std::stoi(size);
        options.height = std::stoi(std::string(size).substr(std::string(size).find('x') + 1));
        Player player(options);
        ASSERT_TRUE(player.world->services().Get<Localization>()->SelectLocale(language));
        // Built again in the language, as a start in it would be.
        player.Do("wait 0.1");
        player.world->LoadScene("pack");
        player.Wait(0.5);
        const std::string name = fmt::format("{}/pack-{}-{}-", ZIRRA_BUILD_DIR, size, language);
        const auto shot = [&](const std::string& what) { player.Do("shot " + name + what + ".png"); };
        shot("games");
        for (const char* popup : {"settings", kStorePopupId, "not_enough_coins"}) {
            PopupManager::Instance()->Show(popup);
            player.Wait(0.8);
            shot(popup);
            player.Do("back");
            player.Wait(0.8);
        }
        int index = 0;
        for (const auto& info : Hub().packGameInfos) {
            player.TapText("pack/screens/main/", info.name);
            player.Wait(0.6);
            shot(fmt::format("{}-categories", index));
            player.Tap("pack/screens/pack-categories/list/content/pool_object");
            player.Wait(0.6);
            shot(fmt::format("{}-levels", index));
            player.TapText("pack/screens/pack-category-levels/", "1");
            player.Wait(1.5);
            shot(fmt::format("{}-game", index));
            if (player.Shows("pack/screens/blocks-game/hints/extra words/button")) {
                player.Tap("pack/screens/blocks-game/hints/extra words/button");
                player.Wait(0.8);
                shot(fmt::format("{}-extra-words", index));
                player.Do("back");
                player.Wait(0.8);
            }
            Hub().OnPackLevelComplete(PackLevelCompleteData{index, 0, 0});
            player.Wait(1.2);
            shot(fmt::format("{}-complete", index));
            player.Tap(std::string(kComplete) + "home/button");
            player.Wait(1);
            ++index;
        }
        player.TapText("pack/screens/main/", Hub().packGameInfos[0].name);
        player.Wait(0.6);
        player.Tap("pack/screens/pack-categories/list/content/pool_object");
        player.Wait(0.6);
        shot("0-levels-one-done");
        EXPECT_THAT(player.Problems(), IsEmpty()) << size;
    }
}

}  // namespace
}  // namespace zirra
