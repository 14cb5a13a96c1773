/*
 * Boots the pet, shop, level and challenge views in a real canvas and checks what their cells show
 * and what a press does. Each test describes its nodes in `build`, which runs inside Boot;
 * preferences that the views read on waking must therefore be stored before that. The lists create
 * cells from a template and keep those in view, so the view sizes decide which cells a test can
 * reach. Presses report through callbacks into a vector, which records both the order and the
 * presses that were refused.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/lists/challenge_cards.h"
#include "home/lists/horizontal_list_view.h"
#include "home/lists/level_grid.h"
#include "home/lists/pet_shop.h"
#include "home/lists/recycling_grid_view.h"
#include "home/pets/pet_display.h"
#include "home/pets/pet_levels.h"
#include "home_fixture.h"

namespace zirra::home {
namespace {

Text& TextIn(Node& parent, const std::string& name) {
    return parent.AddChild(name).Add<Text>("");
}
Button& ButtonIn(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name);
    node.SetSize({100, 100});
    node.Add<Image>();
    return node.Add<Button>();
}

struct HomeViewsTest : HomeFixture {};

TEST_F(HomeViewsTest, TheHomePetIsTheStoredOneAndAnIndexOutsideTheListShowsTheFirst) {
    Character_Pet_Main_UI* display = nullptr;
    prefs->SetInt("index_pet", 2);
    prefs->SetInt(PetKey(2, "Level"), 2);
    // Exp is a running total: at level 2 the stored 15 shows as 5 of 20, with 10 taken off.
    prefs->SetInt(PetKey(2, "Exp"), 15);
    build = [&](Node& canvas) {
        Node& stage = canvas.AddChild("pet");
        // Inactive until the pets and texts are attached, so that the display finds them when it
        // wakes.
        stage.SetActive(false);
        display = &stage.Add<Character_Pet_Main_UI>();
        for (int i = 0; i < 3; ++i) display->PetAnimal.push_back(Ref<Node>(stage.AddChild("pet")));
        display->Text_PetLevel = TextIn(stage, "level");
        display->Text_PetExp = TextIn(stage, "exp");
        stage.SetActive(true);
    };
    Boot();
    auto shown = [&] {
        std::vector<bool> on;
        for (auto& pet : display->PetAnimal) on.push_back(pet->activeSelf());
        return on;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(display->Text_PetLevel->text(), "2");
    EXPECT_EQ(display->Text_PetExp->text(), "5/20");
    // 3 is one past the last of the three pets and -1 is below the first; both fall back to pet 0.
    for (int stored : {3, -1}) {
        prefs->SetInt("index_pet", stored);
        display->SetSwitchPet();
        EXPECT_EQ(display->indexValue, 0) << stored;
        EXPECT_EQ(shown(), (std::vector<bool>{true, false, false})) << stored;
    }
}

TEST_F(HomeViewsTest, ThePetSlidesEndExactlyOnTheirSpots) {
    Character_Pet_Game_UI* display = nullptr;
    build = [&](Node& canvas) {
        Node& stage = canvas.AddChild("stage");
        display = &stage.Add<Character_Pet_Game_UI>();
        display->Tr_Pet = stage.AddChild("pet");
        display->Tr_Game = stage.AddChild("game");
        display->Tr_Tutorial = stage.AddChild("tutorial");
        display->Tr_Game->SetAnchoredPosition({100, 0});
        display->Tr_Tutorial->SetAnchoredPosition({-100, 300});
    };
    Boot();
    EXPECT_EQ(display->Tr_Pet->anchoredPosition(), Vec2(100, 0));  // at the game spot from its first frame
    display->SetPetGame();
    Frames(3);
    // The pet already stands at the game spot, so its scale is what shows the slide under way:
    // after three frames it is still on its way down to 0.8.
    EXPECT_GT(display->Tr_Pet->scale().x, 0.8f);
    Frames(60);
    // Sixty frames are one second. The position is compared exactly, so the slide has to finish on
    // the target itself and not merely come close to it.
    EXPECT_EQ(display->Tr_Pet->anchoredPosition(), Vec2(100, 0));
    EXPECT_FLOAT_EQ(display->Tr_Pet->scale().x, 0.8f);
    display->SetPetTutorial();
    Frames(60);
    EXPECT_EQ(display->Tr_Pet->anchoredPosition(), Vec2(-100, 300));
    EXPECT_FLOAT_EQ(display->Tr_Pet->scale().x, 2.f);
}

// A pet-shop card with the parts the tests read.
struct PetShopTest : HomeFixture {
    ListViewLeftToRightDemoScript_PetShop* shop = nullptr;
    HorizontalListView* list = nullptr;
    std::vector<int> chosen;
    void SetUp() override {
        build = [this](Node& canvas) {
            // Five cards of 200 fill the 1000 wide view, so the whole shop is on screen and Card
            // finds a cell for pets 0 to 4.
            ScrollView& view = Area(canvas, {1000, 400}, true);
            list = &view.node().Add<HorizontalListView>();
            list->itemSize = {200, 400};
            list->itemTemplate = [this](Node& item) {
                auto& card = item.Add<BaseHorizontalItem_PetShop>();
                card.mNameText = TextIn(item, "name");
                card.Text_PetExp = TextIn(item, "exp");
                card.Text_Required_Level = TextIn(item, "required");
                card.mButtonPlayIcon = ButtonIn(item, "choose");
                card.unlock_Frame = item.AddChild("lock");
                card.mIcon_Selected = item.AddChild("selected");
                card.onPetChosen = [this](int pet) { chosen.push_back(pet); };
            };
            shop = &view.node().Add<ListViewLeftToRightDemoScript_PetShop>();
            shop->mLoopListView = *list;
            shop->mTotalDataCount = 5;
        };
        Boot();
    }
    // Needs a pet whose card is in view, since the shown cell is used directly.
    BaseHorizontalItem_PetShop& Card(int pet) { return *list->ShownCell(pet)->Get<BaseHorizontalItem_PetShop>(); }
};

TEST_F(PetShopTest, OnlyPetsOfThePlayersLevelAreOpenAndChoosingOneStoresIt) {
    EXPECT_FALSE(Card(0).unlock_Frame->activeSelf());
    EXPECT_TRUE(Card(1).unlock_Frame->activeSelf());
    EXPECT_EQ(Card(1).Text_Required_Level->text(), "10");
    EXPECT_EQ(Card(0).Text_PetExp->text(), "0/0");  // first seen: level 1 stored
    EXPECT_TRUE(Card(0).mIcon_Selected->activeSelf());

    prefs->SetInt("ReachedLevel", 20);
    // The cards do not watch the store; a changed level or choice appears after this refresh.
    shop->PetShop_RefreshAllShownItem();
    // At level 20 pet 2 is open and pet 3 is not, which puts the limit between them.
    EXPECT_FALSE(Card(2).unlock_Frame->activeSelf());
    EXPECT_TRUE(Card(3).unlock_Frame->activeSelf());
    Card(2).mButtonPlayIcon->Press();
    EXPECT_EQ(prefs->GetInt("index_pet"), 2);
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    shop->PetShop_RefreshAllShownItem();
    EXPECT_TRUE(Card(2).mIcon_Selected->activeSelf());
    EXPECT_FALSE(Card(0).mIcon_Selected->activeSelf());
}

// Level cells: the level number and whether the lock, the current marker or the completed look show.
struct LevelGridTest : HomeFixture {
    GridViewComplexDemoScript_Home* levels = nullptr;
    RecyclingGridView* grid = nullptr;
    std::vector<int> played;
    // Called by the tests rather than from SetUp, because the stored level has to be in place
    // before the grid wakes and picks its opening row.
    void Start() {
        build = [this](Node& canvas) {
            ScrollView& view = Area(canvas, {800, 400}, false);
            grid = &view.node().Add<RecyclingGridView>();
            grid->columns = 4;
            grid->cellSize = {200, 200};
            grid->itemTemplate = [this](Node& cell) {
                auto& item = cell.Add<BaseRowColItem_Home>();
                item.levelText = TextIn(cell, "level");
                item.levelButton = ButtonIn(cell, "press");
                item.levelImage_Lock = cell.AddChild("lock");
                item.levelImage_Completed = cell.AddChild("done");
                item.onLevelPressed = [this](int level) { played.push_back(level); };
            };
            levels = &view.node().Add<GridViewComplexDemoScript_Home>();
            levels->mLoopGridView = *grid;
            levels->mTotalDataCount = 50;
        };
        Boot();
        Frames(2);
    }
    // Levels count from 1 and grid cells from 0. Returns null for a level whose cell is scrolled
    // out of view.
    BaseRowColItem_Home* Cell(int level) {
        Node* cell = grid->ShownCell(level - 1);
        return cell ? cell->Get<BaseRowColItem_Home>() : nullptr;
    }
};

TEST_F(LevelGridTest, TheCurrentLevelIsThePlayersOwnAndTheGridOpensOnIt) {
    // Level 30 is cell 29, in row 29 / 4 = 7, which holds levels 29 to 32. The three levels
    // checked below therefore share a row and come into view together.
    prefs->SetInt("LevelMap_levelForYou", 29);  // 29 won: level 30 is the player's
    Start();
    ASSERT_TRUE(Cell(30));
    EXPECT_EQ(Cell(30)->levelText->text(), "30");
    EXPECT_FALSE(Cell(30)->levelImage_Lock->activeSelf());
    EXPECT_TRUE(Cell(31)->levelImage_Lock->activeSelf());
    EXPECT_TRUE(Cell(29)->levelImage_Completed->activeSelf());
    EXPECT_FALSE(Cell(1));  // far above, out of view
    Cell(31)->levelButton->Press();
    Cell(30)->levelButton->Press();
    Cell(29)->levelButton->Press();
    // The locked 31 was pressed first and reported nothing; the current level and a completed one
    // both start.
    EXPECT_EQ(played, (std::vector<int>{30, 29}));
}

TEST_F(LevelGridTest, ANewPlayerStartsAtTheFirstLevelAtTheTop) {
    Start();
    ASSERT_TRUE(Cell(1));
    EXPECT_FALSE(Cell(1)->levelImage_Lock->activeSelf());
    EXPECT_TRUE(Cell(2)->levelImage_Lock->activeSelf());
    // An offset of 0 is the top of the content: the grid has not scrolled to centre level 1.
    EXPECT_EQ(grid->node().Get<ScrollView>()->content->anchoredPosition().y, 0);
}

TEST_F(HomeViewsTest, AChallengeCardLaunchesItsChallengeEvenBehindTheLock) {
    RecyclingGridView* grid = nullptr;
    std::vector<int> launched;
    build = [&](Node& canvas) {
        // Twenty cards in three columns make seven rows, 2100 high. The last row starts at 1800,
        // inside the 2000 high view, so cards 18 and 19 exist although they are partly cut off.
        ScrollView& view = Area(canvas, {900, 2000}, false);
        grid = &view.node().Add<RecyclingGridView>();
        grid->columns = 3;
        grid->cellSize = {300, 300};
        grid->itemTemplate = [&](Node& cell) {
            auto& card = cell.Add<BaseHorizontalItem_Home>();
            card.mNameText = TextIn(cell, "name");
            card.Text_Required_Level = TextIn(cell, "required");
            card.mButtonPlayIcon = ButtonIn(cell, "play");
            card.unlock_Frame = cell.AddChild("lock");
            card.Click_Song_Challenge_Level = [&](int n) { launched.push_back(n); };
        };
        auto& cards = view.node().Add<GridViewDemoScript_Home>();
        cards.mLoopGridView = *grid;
        cards.mTotalDataCount = 20;
    };
    Boot();
    // Takes the index from 0; the name and the launch number are one higher, so card 18 reads
    // "19".
    auto card = [&](int index) { return grid->ShownCell(index)->Get<BaseHorizontalItem_Home>(); };
    EXPECT_FALSE(card(17)->unlock_Frame->activeSelf());
    // 18 is the first card without a challenge of its own: 0 to 17 match the challenge numbers 1
    // to 18.
    EXPECT_TRUE(card(18)->unlock_Frame->activeSelf());
    EXPECT_EQ(card(18)->Text_Required_Level->text(), "???");
    EXPECT_EQ(card(18)->mNameText->text(), "19");
    card(18)->mButtonPlayIcon->Press();
    card(0)->mButtonPlayIcon->Press();
    // The lock is a picture only, and the press behind it goes through, unlike in the level grid
    // above.
    EXPECT_EQ(launched, (std::vector<int>{19, 1}));
    EXPECT_FALSE(grid->ShownCell(20));
}

}  // namespace
}  // namespace zirra::home
