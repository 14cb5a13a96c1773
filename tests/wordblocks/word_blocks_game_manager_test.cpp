/*
 * Runs WordBlocksGameManager with the save, popup and currency managers, in place of the full game
 * screen. The fixture fills the game controller's hooks with small lambdas that note what was
 * asked of them and report success. One test spends and earns coins, then rebuilds the world to
 * show that progress was stored; the other completes a level on behalf of a host.
 */
#include "wordblocks/word_blocks_game_manager.h"

#include <gtest/gtest.h>

#include "boards.h"
#include "framework/currency/currency_manager.h"
#include "framework/fixture.h"
#include "framework/save/save_manager.h"
#include "framework/ui/popup_manager.h"

namespace zirra::wordblocks {
namespace {

struct Manager : FrameworkFixture {
    const std::string file = "/data/SaveFiles/wordblocks.json";
    std::vector<std::string> setUp;
    int shuffles = 0;

    WordBlocksGameManager& Start() {
        Node& root = world->activeScene().AddRoot("managers");
        // The managers that the game relies on are added first, so they are there when it is
        // created.
        root.Add<SaveManager>();
        root.Add<PopupManager>();
        root.Add<CurrencyManager>(std::vector<CurrencyInfo>{{"coins", 15, {}}});
        WordBlocksGameManager::Settings settings;
        settings.packInfos.resize(1);
        settings.packInfos[0].displayName = "Pets";
        settings.packInfos[0].levelFiles = {{"001", "Pets\nCAT\nOX"}, {"002", "More\nDOG"}};
        settings.hintInfos = {{"shuffle", 1, 10}, {"letter", 0, 10}};
        settings.extraWordsAmount = 5;
        settings.extraWordsReward = 20;
        auto& manager = root.Add<WordBlocksGameManager>(std::move(settings));
        // The hooks must be set before a level is set up or a hint is used, since the manager
        // calls them for the work on the board.
        manager.gameController.SetupGame = [this](std::shared_ptr<LevelPlay> play) {
            setUp.push_back(play->level().Name());
        };
        // True tells the manager that the hint was applied, which is the condition for charging
        // it; the count shows how often it was called.
        manager.gameController.ShuffleBoard = [this] { return ++shuffles > 0; };
        manager.gameController.ShowLetterHint = [] { return true; };
        return manager;
    }
    int Coins() { return CurrencyManager::Instance()->GetAmount("coins"); }
};

TEST_F(Manager, HintsAndExtraWordsMoveTheSharedCoinsAndProgressOutlivesTheScene) {
    WordBlocksGameManager& manager = Start();
    std::vector<std::string> updated;
    manager.OnHintAmountUpdated.Subscribe([&](const std::string& id) { updated.push_back(id); });
    int countSeen = -1;
    // Reads the count inside the event, to tell whether it fires before or after the reward.
    manager.OnExtraWordFound.Subscribe([&] { countSeen = manager.state.NumExtraWordLettersFound; });

    manager.SetupLevel(0, 0);
    EXPECT_EQ(setUp, std::vector<std::string>{"001"});
    manager.UseHint("shuffle");  // from stock
    manager.UseHint("letter");   // for coins
    manager.UseHint("letter");   // 5 coins left: not enough
    EXPECT_EQ(shuffles, 1);
    EXPECT_EQ(manager.state.HintAmounts["shuffle"], 0);
    // The shuffle used up the one in stock, and the first letter hint cost 10 of the 15 coins. The
    // second is refused, so it sends no update.
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(updated, (std::vector<std::string>{"shuffle", "letter"}));
    // No popup is registered in this scene, so the error shows that the manager asked for the
    // right one.
    EXPECT_EQ(Texts(LogLevel::Error),
              std::vector<std::string>{"[PopupController] Popup with id not_enough_coins does not exist"});

    manager.ExtraWordFound("ACT");
    manager.ExtraWordFound("TACO");
    // 3 + 4 = 7 letters pass the 5 needed: the reward adds 20 coins and 2 letters remain.
    EXPECT_EQ(countSeen, 7);  // before the reward takes its letters off
    EXPECT_EQ(manager.state.NumExtraWordLettersFound, 2);
    EXPECT_EQ(Coins(), 25);

    // These edits go straight to the record and no save is requested, so they survive only if the
    // manager writes its state when the world is torn down.
    manager.ActiveLevel()->record().foundLevelWords = {"OX"};
    manager.ActiveLevel()->record().boardData = Board({"CAT"});
    // The old world has to be gone before the next Start, which reads what its end has written.
    world.reset();
    world = NewWorld();
    WordBlocksGameManager& again = Start();
    EXPECT_EQ(again.state.HintAmounts["shuffle"], 0);
    EXPECT_EQ(again.state.NumExtraWordLettersFound, 2);
    again.SetupLevel(0, 0);
    const LevelSaveData& record = again.ActiveLevel()->record();
    // The record is reused because the level's words are unchanged and CAT is still to be found.
    EXPECT_EQ(record.foundLevelWords, std::set<std::string>{"OX"});
    EXPECT_EQ(record.boardData, Board({"CAT"}));
    EXPECT_EQ(record.foundExtraWords, (std::set<std::string>{"ACT", "TACO"}));
}

TEST_F(Manager, AHostedCompletionIsReportedAndLeavesTheProgress) {
    WordBlocksGameManager& manager = Start();
    std::vector<int> reported;
    // This index comes back as the first value of the report, so the host can tell which game was
    // played.
    manager.PackGameIndex = 2;
    manager.OnPackLevelComplete = [&](int game, int pack, int level) { reported = {game, pack, level}; };
    manager.BeginLevel(0, 1);
    EXPECT_FALSE(manager.LevelCompleted(2));
    // The level is completed by its number, 2, but reported by its index in the pack, 1.
    EXPECT_EQ(reported, (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(manager.state.LastCompletedLevel, 0);
    EXPECT_EQ(manager.GetPackCategories(), std::vector<std::string>{"Pets"});
    EXPECT_EQ(manager.GetPackCategoryLevels(0), 2);
    // A category outside the list has no levels.
    EXPECT_EQ(manager.GetPackCategoryLevels(3), 0);
}

}  // namespace
}  // namespace zirra::wordblocks
