/*
 * Runs the puzzle pack's screens, popup and managers together in one scene, with a fake game in
 * place of a real one. Start builds everything under an inactive root and then wakes it, so each
 * component finds its links already set. Tests put progress into the hub, show a screen, run
 * frames and read its rows, or complete a level in the game and follow the popup and the owed
 * coins.
 */
#include "framework/pack/ui/pack_screens.h"

#include "../fixture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "fake_pack_game.h"
#include "framework/currency/currency_manager.h"
#include "framework/owed.h"
#include "framework/pack/puzzle_pack_game_manager.h"
#include "framework/pack/ui/pack_level_complete_popup.h"
#include "framework/save/save_manager.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"

namespace zirra {
namespace {

Ref<Text> TextChild(Node& row, const char* name) {
    return row.AddChild(name).Add<Text>();
}

Ref<Node> Marker(Node& row, const char* name) {
    return row.AddChild(name);
}

struct PackScreens : FrameworkFixture {
    FakeGame* game = nullptr;
    ScreenManager* screens = nullptr;
    PuzzlePackGameManager* hub = nullptr;
    PackMainScreen* mainScreen = nullptr;
    PackLevelScreen* levels = nullptr;
    PackLevelCompletePopup* popup = nullptr;
    CurrencyManager* coins = nullptr;

    // Adds a screen with an empty list and registers it with the manager, so screens must be set
    // before the first call. The list node's name matters, as Rows looks it up by "list".
    template <class S>
    S& AddScreen(Node& root, const std::string& id, PoolTemplate row) {
        Node& node = root.AddChild(id);
        S& screen = node.Add<S>();
        screen.id = id;
        screen.listContainer = node.AddChild("list");
        screen.listItemTemplate = std::move(row);
        screens->screens.push_back(&screen);
        return screen;
    }

    void Start(std::vector<int> levelCounts) {
        Node& root = world->activeScene().AddRoot("pack");
        // Adding components under an active root could wake them before their fields are filled;
        // it is switched on only at the end.
        root.SetActive(false);
        root.Add<SaveManager>();
        coins = &root.Add<CurrencyManager>();
        Node& gameNode = root.AddChild("game");
        game = &gameNode.Add<FakeGame>();
        game->levelCounts = std::move(levelCounts);
        screens = &root.Add<ScreenManager>();
        mainScreen = &AddScreen<PackMainScreen>(root, "main", [](Node& row) {
            row.Add<Button>();
            auto& item = row.Add<PackGameListItem>();
            item.nameText = TextChild(row, "name");
            item.categoriesCompletedText = TextChild(row, "categories");
            item.levelsCompletedText = TextChild(row, "levels");
        });
        // No pointer is kept, as no test reads this screen's rows; it is registered like the
        // others.
        AddScreen<PackCategoryScreen>(root, kPackCategoriesScreen, [](Node& row) {
            row.Add<Button>();
            row.Add<PackCategoryListItem>().completedIconFilled = Marker(row, "star");
        });
        levels = &AddScreen<PackLevelScreen>(root, kPackLevelsScreen, [](Node& row) {
            row.Add<Button>();
            auto& item = row.Add<PackLevelListItem>();
            item.levelNumberText = TextChild(row, "number");
            item.completeIcon = Marker(row, "complete");
            item.lockedIcon = Marker(row, "locked");
        });
        // This local hides the member game for the rest of Start, so the fake game has to be
        // filled in before it.
        Node& game = root.AddChild("game screen");
        auto& gameScreen = game.Add<Screen>();
        gameScreen.id = "play";
        screens->screens.push_back(&gameScreen);
        Node& popupNode = root.AddChild("level_complete");
        popup = &popupNode.Add<PackLevelCompletePopup>();
        // No animation, so showing and closing don't add time to the frame counts in the tests.
        popup->animDuration = 0;
        popup->playerLevelText = TextChild(popupNode, "player level");
        popup->gameLevelText = TextChild(popupNode, "game level");
        root.Add<PopupManager>().popupInfos = {{"level_complete", popup}};
        hub = &root.Add<PuzzlePackGameManager>();
        PackGameInfo info;
        info.name = "Fake";
        info.manager = &gameNode;
        // Must equal the id of the screen registered above, as that is how the hub's game leads to
        // its screen.
        info.gameScreenId = "play";
        hub->packGameInfos = {info};
        root.SetActive(true);
        Frames(2);
    }

    // The rows of a screen's list in order, as components of `Row`.
    template <class Row>
    std::vector<Row*> Rows(Screen& screen) {
        std::vector<Row*> rows;
        Node& list = *screen.node().Find("list");
        // Inactive children are passed over, so rows parked under the list don't count as shown.
        for (size_t i = 0; i < list.childCount(); ++i)
            if (list.child(i).activeSelf()) rows.push_back(list.child(i).Get<Row>());
        return rows;
    }

    // Two frames after the report let the popup come up before a test reads or closes it.
    void Complete(int category, int level) {
        game->Complete(category, level);
        Frames(2);
    }
};

TEST_F(PackScreens, LevelsShowDoneUpToTheLastCompletedOpenOneAfterAndLockTheRest) {
    struct Case {
        int last;      // -1: none completed
        int complete;  // levels marked complete, from the first
        int firstLocked;
    };
    Start({10});
    // With level 4 as the last completed, 0 to 4 are done, 5 is open and 6 to 9 are locked. With
    // none completed, level 0 is open and the locks start at 1.
    for (const Case& c : {Case{-1, 0, 1}, Case{4, 5, 6}}) {
        SCOPED_TRACE(c.last);
        // Both cases use the same hub, so progress left from the one before must go first.
        hub->LastPackCategoryLevelsCompleted.clear();
        if (c.last >= 0) hub->SetLastCompletedLevel(0, 0, c.last);
        // The data is the game's entry and the category index. The entry is a pointer into the
        // hub's vector, which must not be resized while a screen may use it.
        screens->Show(kPackLevelsScreen, ScreenData{&hub->packGameInfos[0], 0});
        // Half a second for the change of screen and the building of its rows.
        Frames(30);
        const auto rows = Rows<PackLevelListItem>(*levels);
        ASSERT_EQ(rows.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[size_t(i)]->completeIcon->activeSelf(), i < c.complete);
            EXPECT_EQ(rows[size_t(i)]->lockedIcon->activeSelf(), i >= c.firstLocked);
            EXPECT_EQ(rows[size_t(i)]->UIButton()->interactable(), i < c.firstLocked);
            EXPECT_EQ(rows[size_t(i)]->levelNumberText->text(), std::to_string(i + 1));
        }
        // Leaves the levels screen, so that the next Show opens it anew with the changed progress.
        screens->Home();
        Frames(30);
    }
    // An open level begins in its game, whose screen then shows.
    screens->Show(kPackLevelsScreen, ScreenData{&hub->packGameInfos[0], 0});
    Frames(30);
    // The last case left level 4 completed, so index 5 is the one open level not yet done.
    Rows<PackLevelListItem>(*levels)[5]->OnButtonClicked();
    Frames(30);
    EXPECT_EQ(game->begun, (std::vector<std::pair<int, int>>{{0, 5}}));
    EXPECT_EQ(screens->CurrentScreenId(), "play");
}

TEST_F(PackScreens, TheGameRowCountsCompleteCategoriesAndDoneLevels) {
    Start({10, 10});
    // Stored values are indexes from 0, so 9 means all ten levels and 2 means three: 13 of 20
    // levels, and one of two categories complete.
    hub->SetLastCompletedLevel(0, 0, 9);
    hub->SetLastCompletedLevel(0, 1, 2);
    screens->Show("main", true, true, {});
    Frames(30);
    const auto rows = Rows<PackGameListItem>(*mainScreen);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]->categoriesCompletedText->text(), "1/2");
    EXPECT_EQ(rows[0]->levelsCompletedText->text(), "13/20");
}

TEST_F(PackScreens, LevelUpCoinsArePaidOnceEvenWhenThePopupClosesBeforeThem) {
    Start({10});
    // Near enough to the first limit that one completed level brings the player to level 2 with
    // the hub's default numbers.
    hub->PlayerXp = 80;
    // Later checks compare with this amount, so they don't depend on what the player starts with.
    const int held = coins->GetAmount("coins");
    Complete(0, 0);
    EXPECT_EQ(hub->PlayerLevel, 2);
    EXPECT_EQ(popup->gameLevelText->text(), "Theme 0: Lvl 1");
    EXPECT_EQ(popup->playerLevelText->text(), "2");
    // Closed at once: the coins are still owed, and paid when the wait is over.
    popup->HideWithAction("home");
    // With the two frames in Complete this is 0.2 s, too early for the payment; the debt has to
    // survive the closed popup.
    Frames(10);
    EXPECT_EQ(coins->GetAmount("coins"), held);
    EXPECT_EQ(OwedLedger::Of(*world).outstanding(), 1u);
    Frames(70);
    // The reward is that of level 1, the level just finished, and not of level 2, which the player
    // now has.
    EXPECT_EQ(coins->GetAmount("coins"), held + hub->GetCoinsForLevel(1));
    // A settling after the payment pays nothing twice; a replayed level pays nothing at all.
    OwedLedger::SettleAllIn(*world);
    Complete(0, 0);
    // Two seconds, longer than the first payment took, so a wrongly owed reward would have time to
    // arrive.
    Frames(120);
    OwedLedger::SettleAllIn(*world);
    EXPECT_EQ(coins->GetAmount("coins"), held + hub->GetCoinsForLevel(1));
}

}  // namespace
}  // namespace zirra
