/*
 * Checks how the screens follow the player's progress, with a real game manager and one category
 * whose middle level is refused. The fixture wires controller, manager and screens together; the
 * tests then select, start and finish levels as a player would and read back the current screen,
 * the row buttons and the pulsing rows. Levels hold a single word, so finding it completes the
 * level at once.
 */
#include "wordconnect/ui_controller.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_manager.h"
#include "framework/fixture.h"
#include "framework/save/save_manager.h"
#include "framework/ui/screen_fixture.h"
#include "framework/ui/screen_manager.h"
#include "framework/ui/ui_animation.h"
#include "wordconnect/list_items.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra::wordconnect {
namespace {

constexpr const char* kPair = R"({"id":"p","letters":"NO","rowCount":1,"colCount":2,"words":[
    {"word":"NO","vertical":false,"rowIndex":0,"colIndex":0}]})";

struct Screens : FrameworkFixture {
    WordConnectGameManager* game = nullptr;
    UIController* ui = nullptr;
    ScreenManager* screens = nullptr;
    Node* levels = nullptr;

    Screens() {
        Node& root = world->activeScene().AddRoot("game");
        // The tree is built under an inactive root and switched on once the references are set,
        // since the manager and the controller point at each other and neither can be complete
        // when it is added.
        root.SetActive(false);
        root.Add<Canvas>();
        root.Add<SaveManager>();
        root.Add<CurrencyManager>(std::vector<CurrencyInfo>{{"coins", 100, {}}});
        screens = &root.Add<ScreenManager>();
        AddScreens(*screens, root, {"main", "pack", "level", "game"});
        auto category = std::make_shared<CategoryInfo>();
        category->displayName = "Seeds";
        // The second file is not a level: it is refused and cannot be started.
        category->levelFiles = {{"001", kPair}, {"002", "{}"}, {"003", kPair}};
        auto pack = std::make_shared<PackInfo>();
        pack->packName = "Garden";
        pack->categoryInfos = {category};
        game = &root.Add<WordConnectGameManager>(PackList{pack});
        ui = &root.AddChild("controller").Add<UIController>();
        ui->game = *game;
        game->uiController = *ui;
        ui->playButtonText = root.AddChild("play").Add<Text>();
        ui->packListContainer = root.AddChild("packs");
        levels = &root.AddChild("levels");
        ui->levelListContainer = *levels;
        // Prefabs are functions that fill an empty node, so the row gets exactly the components
        // named here.
        ui->packItemUIPrefab = [](Node& row) { row.Add<PackItemUI>(); };
        ui->categoryItemUI = [](Node& row) {
            row.Add<Button>();
            row.Add<CategoryItemUI>();
        };
        // The animation's id must equal currentLevelAnimationId for the row to find its pulse. It
        // runs between 1 and 2 in width, so a scale of 1 afterwards means that the row was put
        // back and not just halted midway.
        ui->levelItemUIPrefab = [](Node& row) {
            row.Add<Button>();
            auto& item = row.Add<LevelItemUI>();
            item.currentLevelAnimationId = "current";
            auto& pulse = row.Add<zirra::UIAnimation>();
            pulse.id = "current";
            pulse.type = zirra::UIAnimation::Type::ScaleX;
            pulse.fromValue = 1;
            pulse.toValue = 2;
            pulse.duration = 1;
            pulse.loopType = zirra::UIAnimation::LoopType::Reverse;
        };
        root.SetActive(true);
        Frames(1);
    }
    // Lists the shown rows in order, true where the pulse is running. Rows that are switched off
    // are left out, and a shown row must have a ScaleX animation, as the prefab gives it.
    std::vector<bool> Pulsing() {
        std::vector<bool> pulsing;
        for (const auto& row : levels->children())
            if (row->activeSelf())
                pulsing.push_back(
                    zirra::UIAnimation::GetAnimation(*row, zirra::UIAnimation::Type::ScaleX)->IsPlaying());
        return pulsing;
    }
};

TEST_F(Screens, ThePlayButtonAndTheLevelRowsPointAtTheNextLevel) {
    EXPECT_EQ(ui->playButtonText->text(), "Connect_Play_Level_ID");  // no texts service: the key
    ui->OnCategorySelected(game->PackInfos()[0], 0);
    Frames(1);
    EXPECT_EQ(screens->CurrentScreenId(), "level");
    EXPECT_EQ(Pulsing(), (std::vector<bool>{true, false, false}));

    // Rows count from 0 while level numbers count from 1, so row 0 starts level 1.
    ui->OnLevelSelected(0, {});
    EXPECT_EQ(screens->CurrentScreenId(), "game");
    game->OnWordSelected("NO");
    EXPECT_EQ(game->LastCompletedLevelNumber(), 1);
    // The rows are refreshed by hand here, as the game screen is up and not the level list.
    ui->UpdateUI();
    // The completed row stops and stands at its own size again. The refused level after it looks locked and
    // stays still: only the level that really comes next pulses.
    EXPECT_EQ(Pulsing(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(levels->child(0).scale().x, 1);
    EXPECT_FALSE(levels->child(1).Get<Button>()->interactable());
    EXPECT_TRUE(levels->child(2).Get<Button>()->interactable());
}

// Play names and starts the next level that can be played, so a refused one never stalls it.
TEST_F(Screens, PlayPassesOverALevelThatCannotBeStarted) {
    // Completes level 1, so that level 2, the refused one, is next in line when Play is tapped.
    game->StartLevel(1);
    game->OnWordSelected("NO");
    screens->Show("main");
    Frames(1);
    log.Take(LogLevel::Warning);
    ui->OnMainScreenPlayClicked();  // level 2 was refused
    Frames(1);
    EXPECT_EQ(screens->CurrentScreenId(), "game");
    // The refused level keeps its number, so the level started after it is 3 and not 2.
    EXPECT_EQ(game->CurrentActiveLevel()->levelData->GameLevelNumber, 3);
}

}  // namespace
}  // namespace zirra::wordconnect
