/*
 * Builds lists, a drawer and a pager inside scroll views on a test canvas, then checks which cells
 * exist and where the content comes to rest. The scene is described in a build callback, which
 * must be set before Boot; the stored pointers to the controls can be used only after it. Moves
 * are then requested on the controls, and Frames lets glides and snaps run until they settle.
 * Results are read from the anchored position of the scroll content, where y grows as a vertical
 * list moves down and x goes below zero as pages advance.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/scroll_view.h"
#include "home/lists/drawer_command_panel.h"
#include "home/lists/horizontal_list_view.h"
#include "home/lists/list_cell.h"
#include "home/lists/recycling_grid_view.h"
#include "home/lists/swipe_snap_pager.h"
#include "home_fixture.h"

namespace zirra::home {
namespace {

// Cells count how often they were made; the callback has no item for index 13.
struct ListViewsTest : HomeFixture {
    // Grows by one per run of the item template, so a cell that is reused and only filled again
    // leaves it unchanged.
    int made = 0;
    std::vector<int> filled;
    RecyclingGridView* grid = nullptr;
    HorizontalListView* row = nullptr;
    DrawerCommandPanel* drawer = nullptr;

    PoolTemplate Counting() {
        return [this](Node&) { ++made; };
    }
    // Returning false tells the list that there is no item for this index, and its cell is then
    // hidden.
    bool Fill(Node&, int index) {
        filled.push_back(index);
        return index != 13;
    }
    // The 600 by 450 view takes three 200-wide columns and 4.5 lines of 100. Columns, cell size
    // and template are set before InitGridView, which is given only the count and the filler.
    void BootGrid(int count, int columns = 3) {
        build = [this, count, columns](Node& canvas) {
            ScrollView& view = Area(canvas, {600, 450}, false);
            grid = &view.node().Add<RecyclingGridView>();
            grid->columns = columns;
            grid->cellSize = {200, 100};
            grid->itemTemplate = Counting();
            grid->InitGridView(count, [this](Node& cell, int index, int, int) { return Fill(cell, index); });
            drawer = &canvas.AddChild("drawer").Add<DrawerCommandPanel>();
            // The grid's scroller is the drawer's first list, the one that its jump and scroll
            // requests move.
            drawer->lists.push_back(ScrollerOf(*grid));
        };
        Boot();
    }
    float Offset() const { return grid->node().Get<ScrollView>()->content->anchoredPosition().y; }
};

TEST_F(ListViewsTest, AGridMakesCellsOnlyForTheLinesInViewAndReusesThem) {
    BootGrid(300);
    // 4.5 lines of 100 in view: lines 0 to 4, three cells each.
    EXPECT_EQ(made, 15);
    EXPECT_TRUE(grid->ShownCell(14));
    EXPECT_FALSE(grid->ShownCell(15));
    EXPECT_FALSE(grid->ShownCell(13));  // no item for it: hidden, not shown empty
    grid->MovePanelToItemIndex(250);
    Frames(1);
    EXPECT_EQ(Offset(), 8300);  // line 83 at the top
    EXPECT_TRUE(grid->ShownCell(250));
    EXPECT_EQ(grid->ShownCell(250)->Get<ListCell>()->itemIndex, 250);
    // Eighteen is six lines of three, the most that a 450-high view can touch when it is not
    // aligned to a line.
    EXPECT_LE(made, 18);  // the cells came back with their lines
}

TEST_F(ListViewsTest, AMoveNearTheEndStopsWithTheLastLineAtTheBottom) {
    BootGrid(30);
    grid->MovePanelToItemIndex(29);
    Frames(1);
    EXPECT_EQ(Offset(), 1000 - 450);
    EXPECT_TRUE(grid->ShownCell(29));
}

TEST_F(ListViewsTest, DrawerRequestsMoveOnlyToEntriesOfTheFirstList) {
    // With one column the entry index is also the line number, so entry n lies at offset n * 100.
    BootGrid(50, 1);
    EXPECT_FALSE(drawer->JumpToItem(-1));
    EXPECT_FALSE(drawer->JumpToItem(50));
    EXPECT_EQ(Offset(), 0);
    // No rank stored: 1000000 - 2 is far past this list.
    drawer->RequestSmoothScrollToSpecified_Rank_Home_BottomMenu();
    drawer->RequestSmoothScrollToSpecified_Collection_Home_BottomMenu(-1);
    Frames(30);
    EXPECT_EQ(Offset(), 0);
    // The journey tab: level 11 is the player's, so the jump shows entry 44 and the glide carries entry 39 up.
    prefs->SetInt("LevelMap_levelForYou", 10);
    drawer->RequestScrollToSpecified_Level_Map_Home_BottomMenu();
    // Fifty lines are 5000 high and leave 4550 of travel in a 450 view, so neither 4400 nor the
    // later 3900 is cut off at the end.
    EXPECT_EQ(Offset(), 4400);
    drawer->RequestSmoothScrollToSpecified_Level_Map_Home_BottomMenu();
    // Two frames are enough to have left 4400 but not to arrive, which tells a glide from a jump.
    Frames(2);
    EXPECT_LT(Offset(), 4400);
    EXPECT_GT(Offset(), 3900);
    Frames(120);
    EXPECT_EQ(Offset(), 3900);
}

TEST_F(ListViewsTest, ALeftToRightListShowsTheItemsInViewAndTakesBackThoseThatLeave) {
    build = [this](Node& canvas) {
        ScrollView& view = Area(canvas, {1000, 400}, true);
        row = &view.node().Add<HorizontalListView>();
        row->itemSize = {300, 400};
        row->spacing = 20;
        row->itemTemplate = Counting();
        row->InitListView(20, [this](Node& item, int index) { return Fill(item, index); });
    };
    Boot();
    // 0-300, 320-620, 640-940, 960-1260 reach into the 1000 of the view.
    EXPECT_TRUE(row->ShownCell(3));
    EXPECT_FALSE(row->ShownCell(4));
    EXPECT_EQ(made, 4);
    row->MovePanelToItemIndex(10);
    EXPECT_FALSE(row->ShownCell(3));
    EXPECT_TRUE(row->ShownCell(10));
    // Item 13 begins at 13 * 320 = 4160, inside the view's 3200 to 4200, so it is the filler's
    // answer that hides it and not its distance.
    EXPECT_FALSE(row->ShownCell(13));  // no item for it
    // At a pitch of 320, a view 1000 wide can touch five items of 300 at most.
    EXPECT_LE(row->madeCount(), 5u);
    row->MovePanelToItemIndex(19);  // held at the end
    EXPECT_TRUE(row->ShownCell(19));
    // The list is 20 * 320 - 20 = 6380 wide, so the view stops at 5380 and item 17, from 5440 to
    // 5740, is inside it.
    EXPECT_TRUE(row->ShownCell(17));
}

TEST_F(HomeFixture, AClosedDrawerSlidesInFromTheRightAndOutAgain) {
    DrawerCommandPanel* drawer = nullptr;
    build = [&](Node& canvas) {
        Node& node = canvas.AddChild("drawer");
        // The width decides where the closed drawer waits: 600 to the right of its open position
        // at 0.
        node.SetSize({600, 900});
        drawer = &node.Add<DrawerCommandPanel>();
        drawer->startsOpen = false;
    };
    Boot();
    Node& node = drawer->node();
    EXPECT_FALSE(node.activeSelf());
    EXPECT_EQ(node.anchoredPosition().x, 600);
    drawer->Open();
    Frames(3);
    EXPECT_GT(node.anchoredPosition().x, 0);
    EXPECT_LT(node.anchoredPosition().x, 600);
    Frames(30);
    EXPECT_EQ(node.anchoredPosition().x, 0);
    drawer->Toggle();
    Frames(30);
    EXPECT_FALSE(drawer->isOpen());
    EXPECT_FALSE(node.activeSelf());
    EXPECT_EQ(node.anchoredPosition().x, 600);
}

struct PagerTest : HomeFixture {
    SwipeSnapPager* pager = nullptr;
    std::vector<int> changes;
    void SetUp() override {
        build = [this](Node& canvas) {
            ScrollView& view = Area(canvas, {1000, 800}, true);
            view.movement = ScrollView::Movement::Elastic;
            // The pages get no size or place here; the pager lays them out to the width of the
            // view.
            for (int i = 0; i < 5; ++i) view.content->AddChild("page");
            pager = &view.node().Add<SwipeSnapPager>();
            pager->onPageChanged = [this](int page) { changes.push_back(page); };
        };
        Boot();
    }
    float X() const { return pager->node().Get<ScrollView>()->content->anchoredPosition().x; }
    // A drag by `dx` canvas units, as the pointer makes it.
    void Swipe(float dx) {
        ScrollView& view = *pager->node().Get<ScrollView>();
        PointerEvent e;
        e.position = pager->node().WorldPosition();
        // The press position stays at the start while the position moves on, so the two differ by
        // `dx` when the drag ends.
        e.pressPosition = e.position;
        view.OnBeginDrag(e);
        Frames(1);
        e.position.x += dx;
        view.OnDrag(e);
        Frames(1);
        view.OnEndDrag(e);
        // Leaves the snap time to finish, so callers read a settled position.
        Frames(90);
    }
};

TEST_F(PagerTest, PagesAreOneViewWideAndSelectingOneSnapsToIt) {
    Node& content = *pager->node().Get<ScrollView>()->content;
    EXPECT_EQ(content.child(3).anchoredPosition().x, 3000);
    EXPECT_EQ(content.child(3).size().x, 1000);
    pager->SelectPage(3);
    Frames(90);
    EXPECT_EQ(X(), -3000);
    EXPECT_EQ(pager->CenteredPage(), 3);
    pager->SelectPage(9, false);  // held at the last page
    EXPECT_EQ(X(), -4000);
    // One entry per selection: pages 1 and 2, passed on the way to 3, are not reported.
    EXPECT_EQ(changes, (std::vector<int>{3, 4}));
}

TEST_F(PagerTest, ASwipePastAShareOfAPageTurnsItAndAShortOneFallsBack) {
    Swipe(-400);
    EXPECT_EQ(X(), -1000);
    EXPECT_EQ(pager->currentPage(), 1);
    Swipe(-30);  // window pixels: well under a share of the page
    EXPECT_EQ(X(), -1000);
    Swipe(300);
    EXPECT_EQ(pager->currentPage(), 0);
    EXPECT_EQ(X(), 0);
    // The short swipe in between fell back to its own page and so added no entry.
    EXPECT_EQ(changes, (std::vector<int>{1, 0}));
}

}  // namespace
}  // namespace zirra::home
