#include "framework/pack/puzzle_pack_game_manager.h"

#include <limits>

#include "../fixture.h"
#include "fake_pack_game.h"
#include "framework/currency/currency_manager.h"
#include "framework/save/save_manager.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_fixture.h"
#include "framework/ui/screen_manager.h"

namespace zirra {
namespace {

// Stands for "level_complete": it keeps what it was shown with and closes with the action asked.
struct CompletePopup final : Popup {
    // A copy, so it can still be read after the popup has closed.
    PopupData shown;
    void OnShowing(const PopupData& in) override { shown = in; }
};

struct PackHub : FrameworkFixture {
    const std::string file = "/data/SaveFiles/puzzle_pack.json";
    FakeGame* game = nullptr;
    CompletePopup* popup = nullptr;
    ScreenManager* screens = nullptr;
    PuzzlePackGameManager* hub = nullptr;
    CurrencyManager* coins = nullptr;

    // The default has an empty category between two with levels, which is the case a walk to the
    // next level must pass over.
    PuzzlePackGameManager& Start(std::vector<int> levelCounts = {3, 0, 2}) {
        Node& root = world->activeScene().AddRoot("managers");
        root.SetActive(false);  // set up whole before it wakes, as a scene is built
        root.Add<SaveManager>();
        coins = &root.Add<CurrencyManager>();
        Node& gameNode = root.AddChild("game");
        game = &gameNode.Add<FakeGame>();
        game->levelCounts = std::move(levelCounts);
        Node& popupNode = root.AddChild("level_complete");
        popup = &popupNode.Add<CompletePopup>();
        popup->animDuration = 0;
        root.Add<PopupManager>().popupInfos = {{"level_complete", popup}};
        screens = &root.Add<ScreenManager>();
        AddScreens(*screens, root, {"main", "game"});
        hub = &root.Add<PuzzlePackGameManager>();
        // Level 1 needs 100 and level 2 needs 150. At 40 for each new level, the third one
        // completed goes over the first limit.
        hub->firstLevelXpNeeded = 100;
        hub->additionalXpPerLevel = 50;
        hub->xpGrantedPerLevelCompleted = 40;
        PackGameInfo info;
        info.name = "Fake";
        info.manager = &gameNode;
        info.gameScreenId = "game";
        hub->packGameInfos = {info};
        root.SetActive(true);
        Frames(2);
        // Start ends on the game screen, so a return to main shows up as a change.
        screens->Show("game");
        return *hub;
    }
    // (fromXp, toXp, needed) the popup was shown with.
    std::vector<int> Shown() const {
        // Each value must be held as exactly an int, or any_cast throws; at throws if the popup
        // was never shown.
        return {std::any_cast<int>(popup->shown.at(1)), std::any_cast<int>(popup->shown.at(2)),
                std::any_cast<int>(popup->shown.at(3))};
    }
    // The frames before let the popup finish showing; those after let the hub act on the action.
    void Close(const std::string& action) {
        Frames(2);
        popup->HideWithAction(action);
        Frames(2);
    }
};

TEST_F(PackHub, NewLevelsGiveExperienceAndOneLevelUpAtMost) {
    Start({10});
    EXPECT_EQ(game->PackGameIndex(), 0);
    ASSERT_TRUE(game->GetPackGameInfo());
    EXPECT_EQ(game->GetPackGameInfo()->gameScreenId, "game");
    game->Complete(0, 0);
    Close("");
    game->Complete(0, 1);
    Close("");
    game->Complete(0, 2);
    // The popup gets the sum before the level-up is taken off: 80 + 40 = 120 of 100. The hub then
    // keeps the 20 left over at level 2.
    EXPECT_EQ(Shown(), (std::vector<int>{80, 120, 100}));
    EXPECT_EQ(hub->PlayerLevel, 2);
    EXPECT_EQ(hub->PlayerXp, 20);
    EXPECT_EQ(hub->GetNextLevelXp(), 150);
}

// The popup here pays nothing: the level-up's coins still come, once, from the hub's own debt, and a pause before
// then pays them at once.
struct PackLevelUp : PackHub, ::testing::WithParamInterface<bool> {};

TEST_P(PackLevelUp, ItsCoinsAreOwedFromTheLevelUpWhateverThePopupDoes) {
    const bool pause = GetParam();
    Start({10});
    const int before = coins->GetAmount("coins");
    for (int level = 0; level < 3; ++level) {
        game->Complete(0, level);
        // The third popup is left open, so the coins can't depend on its being closed.
        if (level < 2) Close("");
    }
    ASSERT_EQ(hub->PlayerLevel, 2);
    if (pause) {
        // Pausing settles the debt, so the coins are there without another frame.
        world->SetPaused(true);
        EXPECT_EQ(coins->GetAmount("coins"), before + 100);
        world->SetPaused(false);
    } else {
        // One second is too early; after 130 frames, a little over two seconds, the wait has
        // ended.
        Frames(60);
        EXPECT_EQ(coins->GetAmount("coins"), before);
        Frames(70);
        EXPECT_EQ(coins->GetAmount("coins"), before + 100);
    }
    // In the paused run this goes past the end of the wait, where a payment not cancelled by the
    // settling would come a second time.
    Frames(200);
    EXPECT_EQ(coins->GetAmount("coins"), before + 100);
}
// Runs the test twice, once paid by the wait and once by the pause.
INSTANTIATE_TEST_SUITE_P(PausedOrNot, PackLevelUp, ::testing::Bool());

TEST_F(PackHub, ReplayingAnEarlierLevelGivesNothingAndOnlyTheHighestIsKept) {
    Start({10});
    // Levels may be finished out of order: a jump to level 5 gives one grant of 40, not six.
    game->Complete(0, 5);
    Close("");
    game->Complete(0, 3);
    // Equal from and to values mean that nothing was gained.
    EXPECT_EQ(Shown(), (std::vector<int>{40, 40, 100}));
    EXPECT_EQ(hub->GetLastCompletedCategoryLevelIndex(0, 0), 5);
    EXPECT_FALSE(hub->IsPackCategoryComplete(0, 0));
    Close("");
    // Index 9 is the last of ten levels, and reaching it alone makes the category complete.
    game->Complete(0, 9);
    EXPECT_TRUE(hub->IsPackCategoryComplete(0, 0));
    // -1 stands for no level completed, since 0 is a real level index.
    EXPECT_EQ(hub->GetLastCompletedCategoryLevelIndex(0, 1), -1);
}

TEST_F(PackHub, NextLevelWalksOnPassingOverACategoryWithoutLevelsAndThenGoesHome) {
    Start({3, 0, 2});
    game->Complete(0, 1);
    Close("next-level");
    game->Complete(0, 2);
    Close("next-level");  // Theme 1 has no level: on to Theme 2
    // Level 1 is the last of the last category, so there is nothing to begin, and begun stays at
    // two entries.
    game->Complete(2, 1);
    Close("next-level");
    EXPECT_EQ(game->begun, (std::vector<std::pair<int, int>>{{0, 2}, {2, 0}}));
    EXPECT_EQ(screens->CurrentScreenId(), "main");
}

TEST_F(PackHub, HomeOrACancelGoHomeAndAnotherActionStays) {
    Start();
    game->Complete(0, 0);
    // Neither home nor next-level, so the hub leaves the screen as it is.
    Close("share");
    EXPECT_EQ(screens->CurrentScreenId(), "game");
    game->Complete(0, 1);
    Close("home");
    EXPECT_EQ(screens->CurrentScreenId(), "main");
}

TEST_F(PackHub, ProgressIsSavedAndReadBack) {
    Start();
    game->Complete(2, 1);
    // Pausing writes the file. The check compares exact text, so the order of the fields counts
    // too.
    world->SetPaused(true);
    // The key joins the game's index and the category, 0 and 2; the value is the level index.
    EXPECT_EQ(storage.files[file],
              R"({"lastCompletedLevels":[{"key":"0_2","value":1}],"playerLevel":1,"playerXp":40})");

    storage.files[file] = R"({"lastCompletedLevels":[],"playerLevel":3,"playerXp":7})";
    // The old world's nodes are gone after this, so hub, game and the other pointers are invalid
    // until Start sets them again.
    world = NewWorld();
    Start();
    EXPECT_EQ(hub->PlayerLevel, 3);
    EXPECT_EQ(hub->PlayerXp, 7);
    EXPECT_TRUE(hub->LastPackCategoryLevelsCompleted.empty());

    // Entries of the wrong type are skipped; a key written twice keeps its later value.
    storage.files[file] = R"({"lastCompletedLevels":[{"key":"0_0","value":2},{"key":5,"value":1},)"
                          R"({"key":"0_0","value":4}],"playerLevel":"x"})";
    world = NewWorld();
    Start();
    EXPECT_EQ(hub->GetLastCompletedCategoryLevelIndex(0, 0), 4);
    EXPECT_EQ(hub->LastPackCategoryLevelsCompleted.size(), 1u);
    // A level that isn't a number falls back to 1 and doesn't spoil the entries read beside it.
    EXPECT_EQ(hub->PlayerLevel, 1);
}

TEST_F(PackHub, AHugeStoredLevelOrExperienceStaysWithinItsNumbers) {
    const int top = std::numeric_limits<int>::max();
    // One below the largest int, and seven below it.
    storage.files[file] = R"({"lastCompletedLevels":[],"playerLevel":2147483646,"playerXp":2147483640})";
    Start({10});
    // 50 more for each level would run far past an int, so the need stops at the largest one.
    EXPECT_EQ(hub->GetNextLevelXp(), top);
    EXPECT_EQ(hub->GetCoinsForLevel(), top);
    game->Complete(0, 0);
    // Adding 40 would overflow, so the sum is capped at the largest int. That just meets the
    // capped need, which gives one last level and leaves 0.
    EXPECT_EQ(Shown(), (std::vector<int>{2147483640, top, top}));
    EXPECT_EQ(hub->PlayerLevel, top);
    EXPECT_EQ(hub->PlayerXp, 0);
}

}  // namespace
}  // namespace zirra
