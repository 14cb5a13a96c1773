/*
 * Checks the rules of GameState on plain data, with no scene around it: how hints are paid for,
 * when a level's saved record is reused, how completion moves progress on, and how extra words
 * turn into coins. The fixture gives each test its own state, with the levels numbered and a first
 * run already loaded. Tests then write straight to its public fields to reach the case they need.
 * Coins are passed in by reference, so each test holds them in a local variable.
 */
#include "wordblocks/game_state.h"

#include <gtest/gtest.h>

#include "platform/log.h"

namespace zirra::wordblocks {
namespace {

struct Game : ::testing::Test {
    LogCapture log;
    // Members are built in declaration order, so log already exists when Made runs.
    GameState game = Made();

    static GameState Made() {
        GameState g;
        g.packInfos.resize(2);
        g.packInfos[0].levelFiles = {{"001", "Pets\nCAT\nDOG"}, {"002", "Farm\nCOW\nPIG\nHEN"}};
        g.packInfos[1].levelFiles = {{"003", "Sea\nFISH\nCRAB"}};
        g.hintInfos = {{"shuffle", 3, 30}, {"letter", 0, 10}, {"tile", 2, 20}};
        g.extraWordsAmount = 10;
        g.extraWordsReward = 25;
        // Numbers run on across packs: the first pack holds levels 1 and 2, the second holds level
        // 3. Saved records are keyed by these numbers.
        g.NumberLevels();
        // False with an empty block means a first run, so the stocks become the start amounts:
        // shuffle 3, letter 0, tile 2.
        g.LoadSaveData(false, {});
        return g;
    }
};

TEST_F(Game, HintsComeFromStockThenForCoinsAndAreChargedOnlyWhenApplied) {
    struct Case {
        const char* id;
        int stock, coins;
        bool applies;
        HintUse use;
        int stockAfter, coinsAfter;
    };
    const std::vector<Case> cases = {
        {"letter", 0, 10, true, HintUse::Used, 0, 0},        {"letter", 0, 9, true, HintUse::NotEnoughCoins, 0, 9},
        {"shuffle", 2, 0, false, HintUse::NotApplied, 2, 0}, {"shuffle", 2, 0, true, HintUse::Used, 1, 0},
        {"tile", -4, 50, true, HintUse::Used, -4, 30},  // an edited stock below zero is no free supply
        {"bomb", 5, 99, true, HintUse::NoHintInfo, 5, 99},
    };
    // One state serves every row, so each row sets its own stock first.
    for (const Case& c : cases) {
        game.HintAmounts[c.id] = c.stock;
        int coins = c.coins;
        std::vector<std::string> applied;
        auto use = game.UseHint(c.id, coins, [&](const std::string& id) {
            applied.push_back(id);
            return c.applies;
        });
        EXPECT_EQ(use, c.use) << c.id << " " << c.stock << " " << c.coins;
        EXPECT_EQ(game.HintAmounts[c.id], c.stockAfter) << c.id;
        EXPECT_EQ(coins, c.coinsAfter) << c.id;
        // Both refusals must come before the callback, or the board would change for a hint that
        // was never paid for.
        if (c.use == HintUse::NotEnoughCoins || c.use == HintUse::NoHintInfo) {
            EXPECT_TRUE(applied.empty());
        }
    }
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);

    GameState custom = Made();
    // magnet is configured only after the save was loaded; it is refused even though its callback
    // would succeed.
    custom.hintInfos.push_back({"magnet", 1, 5});
    int coins = 0;
    EXPECT_EQ(custom.UseHint("magnet", coins, [](auto&) { return true; }), HintUse::UnknownHint);
    EXPECT_TRUE(custom.AddHint("tile", 4));
    EXPECT_EQ(custom.HintAmounts["tile"], 6);
    EXPECT_FALSE(custom.AddHint("bomb", 1));
}

TEST_F(Game, ARecordIsKeptWhileItsWordsAreTheLevelsAndStartsFreshOtherwise) {
    auto level = game.Level(0, 0);
    auto record = game.GetLevelSaveData(*level);
    record->foundLevelWords = {"CAT"};
    record->foundExtraWords = {"ACT"};
    record->letterHints = {{"DOG", 0}};
    record->wordsInLevel = {"DOG", "CAT"};  // the same words in another order
    // This compares pointers: the same record must come back, not an equal copy.
    EXPECT_EQ(game.GetLevelSaveData(*level), record);
    EXPECT_EQ(record->foundLevelWords.size(), 1u);

    // The first list has the right length but a wrong word, the second has the level's words and
    // one more. Neither counts as the level's own list.
    for (std::vector<std::string> edited : {std::vector<std::string>{"CAT", "COD"}, {"CAT", "DOG", "EMU"}}) {
        game.levelSaveDatas[1]->wordsInLevel = edited;
        auto fresh = game.GetLevelSaveData(*level);
        EXPECT_EQ(fresh->wordsInLevel, level->Words());
        EXPECT_TRUE(fresh->foundLevelWords.empty());
    }

    // Completed while hosted, every word is found: the level starts again, its extra words kept.
    record = game.GetLevelSaveData(*level);
    record->foundLevelWords = {"CAT", "DOG"};
    record->foundExtraWords = {"ACT"};
    // Even an empty BoardData counts as a stored board, so the check below can see it being
    // dropped.
    record->boardData = BoardData{};
    auto again = game.GetLevelSaveData(*level);
    EXPECT_TRUE(again->foundLevelWords.empty());
    EXPECT_FALSE(again->boardData);
    EXPECT_EQ(again->foundExtraWords, std::set<std::string>{"ACT"});
}

TEST_F(Game, CompletionAdvancesInOrderOnlyAndResetsTheLevelsProgress) {
    auto play = game.SetupLevel(1, 0);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->level().LevelNumber(), 3);
    EXPECT_EQ(game.ActivePackIndex, 1);
    // The second pack has a single level, so index 1 is just past its end.
    EXPECT_FALSE(game.SetupLevel(1, 1));
    EXPECT_FALSE(game.SetupLevel(-1, 0));
    log.Take(LogLevel::Error);

    // With nothing completed, level 2 waits for level 1; passing true lifts the lock.
    EXPECT_TRUE(game.IsLevelLocked(2));
    EXPECT_FALSE(game.IsLevelLocked(2, true));
    EXPECT_TRUE(game.LevelCompleted(1));
    EXPECT_FALSE(game.IsLevelLocked(2));

    game.LastCompletedLevel = 3;
    auto record = game.ActiveLevelSaveData;
    record->foundLevelWords = {"FISH"};
    record->foundExtraWords = {"SHIP"};
    record->tileHints = {{"CRAB", 1}};
    // A hosted completion leaves the record alone. The ordinary one below does not advance either,
    // as 3 is already the last completed level, but it still clears the found words and hints.
    EXPECT_FALSE(game.LevelCompleted(3, /*hosted=*/true));
    EXPECT_EQ(record->foundLevelWords.size(), 1u);
    EXPECT_FALSE(game.LevelCompleted(3));
    EXPECT_EQ(game.LastCompletedLevel, 3);
    EXPECT_TRUE(record->foundLevelWords.empty());
    EXPECT_TRUE(record->tileHints.empty());
    EXPECT_EQ(record->foundExtraWords, std::set<std::string>{"SHIP"});
    EXPECT_EQ(record->wordsInLevel.size(), 2u);
}

TEST_F(Game, ExtraWordLettersPayOneRewardPerWordAndKeepTheRemainder) {
    // A level must be active first, because the found words are stored in its record.
    game.SetupLevel(0, 0);
    int coins = 100;
    auto first = game.ExtraWordFound("TACO", coins);
    EXPECT_FALSE(first.paid);
    auto second = game.ExtraWordFound("CATTLES", coins);
    EXPECT_TRUE(second.paid);
    // TACO gives 4 letters and CATTLES 7. The result reports the 11 reached before the reward
    // takes 10 off, which leaves 1.
    EXPECT_EQ(second.lettersCounted, 11);
    EXPECT_EQ(game.NumExtraWordLettersFound, 1);
    EXPECT_EQ(coins, 125);
    game.NumExtraWordLettersFound = 9;
    game.ExtraWordFound("ABCDEFGHIJKL", coins);  // 21 letters: one reward, the surplus lost
    EXPECT_EQ(game.NumExtraWordLettersFound, 1);
    EXPECT_EQ(coins, 150);
    EXPECT_EQ(game.ActiveLevelSaveData->foundExtraWords.size(), 3u);

    game.extraWordsAmount = 0;  // a scene value left unset pays nothing rather than divide by zero
    EXPECT_FALSE(game.ExtraWordFound("ABCDEFGHIJKL", coins).paid);
}

}  // namespace
}  // namespace zirra::wordblocks
