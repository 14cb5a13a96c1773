/*
 * Checks which rows a recycling list binds as its content scrolls, and how few row objects it
 * makes for that. Start stores a build callback, and Boot runs it to create the list from the
 * shared items before Setup binds the first rows. Tests then move the content with ScrollTo, whose
 * extra frame lets the list react, and compare the items shown with those whose rows overlap the
 * viewport.
 */
#include "framework/list/recyclable_list.h"

#include <gtest/gtest.h>

#include "engine/ui/controls/button.h"
#include "list_fixture.h"

namespace zirra {
namespace {

struct CountingRow : RecyclableListItem<int> {
    // Shared by all rows, so it counts objects made by the whole pool; Start sets it back to 0 for
    // each test.
    static inline int made = 0;
    int initialized = 0, setups = 0, removed = 0;
    int shown = -1;
    // Runs when a row object is first made, while Setup runs at each binding. The gap between the
    // two counts is the reuse.
    void Initialize(const int&) override { ++initialized, ++made; }
    void Setup(const int& item) override { ++setups, shown = item; }
    void Removed() override { ++removed; }
};

PoolTemplate RowTemplate() {
    return [](Node& row) {
        row.SetSize({600, kRowHeight});
        row.Add<Button>();
        row.Add<CountingRow>();
    };
}

// Consecutive values from first on: Numbers(2, 500) gives 500 and 501, which can't be mistaken for
// the default 0 to 99.
std::shared_ptr<std::vector<int>> Numbers(int n, int first = 0) {
    auto items = std::make_shared<std::vector<int>>();
    for (int i = 0; i < n; ++i) items->push_back(first + i);
    return items;
}

struct RecyclableListTest : ListFixture {
    std::unique_ptr<RecyclableListHandler<int>> list;
    // The list gets this same vector, not a copy made here, so a test can change an item in place
    // and refresh.
    std::shared_ptr<std::vector<int>> items = Numbers(100);

    void Start(float viewportRows = 3) {
        CountingRow::made = 0;
        // Reads items only when Boot runs it, so a test may replace or empty them before Start.
        build = [this](Scene&, Node& c, ScrollView& s) {
            list = std::make_unique<RecyclableListHandler<int>>(items, RowTemplate(), Vec2{600, kRowHeight}, c, s);
        };
        Boot(viewportRows);
        list->Setup();
    }
    // The items shown by the bound rows, top to bottom.
    std::vector<int> Shown() const {
        std::vector<int> shown;
        for (int i = 0; i < int(list->listItemPlaceholders().size()); ++i)
            if (auto* row = static_cast<CountingRow*>(list->RowAt(i))) shown.push_back(row->shown);
        return shown;
    }
};

TEST_F(RecyclableListTest, BindsOnlyTheVisibleRowsAndReusesThoseThatLeave) {
    Start();
    EXPECT_EQ(list->listItemPlaceholders().size(), 100u);
    EXPECT_EQ(content->size().y, 100 * kRowHeight);  // the content has the full list's height
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(CountingRow::made, 3);

    // The view now spans 150 to 450, which cuts rows 1 and 4 and holds 2 and 3 whole: four rows
    // where three were enough before.
    ScrollTo(kRowHeight * 1.5f);  // row 0 leaves, rows 3 and 4 come in
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(CountingRow::made, 4);  // row 0's object came back for one of them
    EXPECT_EQ(list->topItemIndex(), 1);
    EXPECT_EQ(list->bottomItemIndex(), 4);
}

TEST_F(RecyclableListTest, MarginsAndSpacingShapeTheStack) {
    items = Numbers(10);
    build = [this](Scene&, Node& c, ScrollView& s) {
        list = std::make_unique<RecyclableListHandler<int>>(items, RowTemplate(), Vec2{600, kRowHeight}, c, s);
        // Top, bottom and spacing, as the sums below show: 30 + 1000 + 180 + 50 = 1260. Set before
        // Setup, which lays out the stack.
        list->margins = {30, 50, 20};
    };
    Boot(3);
    list->Setup();
    EXPECT_EQ(content->size().y, 30 + 10 * kRowHeight + 9 * 20 + 50);
    // Positions run downwards as negative values: row 1's middle is at -200.
    EXPECT_EQ(list->listItemPlaceholders()[1]->anchoredPosition().y, -(30 + kRowHeight + 20 + kRowHeight / 2));
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));  // row 2 starts at 270, inside the 300 of the viewport
}

TEST_F(RecyclableListTest, AnEdgeThatOnlyTouchesTheViewportGetsNoRow) {
    Start();
    // The view spans 100 to 400. Touching is not overlapping, so three rows are bound and not
    // five.
    ScrollTo(kRowHeight);  // row 0's bottom edge is the viewport's top, row 4's top its bottom
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3}));
}

TEST_F(RecyclableListTest, AJumpPastEveryRowFindsTheNewViewInBothDirections) {
    Start();
    // The view, 5050 to 5350, shares no row with the first one, so the list can't find it by
    // stepping over rows still bound.
    ScrollTo(kRowHeight * 50.5f);
    EXPECT_EQ(Shown(), (std::vector<int>{50, 51, 52, 53}));
    ScrollTo(kRowHeight * 10);
    EXPECT_EQ(Shown(), (std::vector<int>{10, 11, 12}));
    // Eight leaves room to bind four new rows before four old ones are given back, yet is far
    // below the rows jumped over.
    EXPECT_LE(CountingRow::made, 8);
    EXPECT_LE(list->listItemPool().size(), 8u);
}

TEST_F(RecyclableListTest, NewItemsGoBackToTheTopAndClicksReportTheNewList) {
    Start();
    std::vector<int> clicked;
    list->OnListItemClicked = [&](const int& item) { clicked.push_back(item); };
    ScrollTo(kRowHeight * 20);
    // The list was scrolled to row 20, which the new two-item list doesn't have, so the offset
    // must return to 0.
    list->UpdateDataObjects(Numbers(2, 500));
    Frames(1);
    EXPECT_EQ(content->anchoredPosition().y, 0);
    EXPECT_EQ(Shown(), (std::vector<int>{500, 501}));
    EXPECT_EQ(content->size().y, 2 * kRowHeight);  // surplus placeholders left the layout
    int shown = 0;
    // Each active placeholder adds 1; those left from the 100 earlier items must be inactive and
    // add 0.
    for (auto& p : list->listItemPlaceholders()) shown += p->activeInHierarchy();
    EXPECT_EQ(shown, 2);
    // The row must report the item it is bound to now, 501, and not the one it showed before the
    // update.
    list->RowAt(1)->OnButtonClicked();
    EXPECT_EQ(clicked, (std::vector<int>{501}));
}

TEST_F(RecyclableListTest, WithoutAClickCallbackRowsGetNoData) {
    Start();
    EXPECT_FALSE(list->RowAt(0)->Data.has_value());
    EXPECT_FALSE(bool(list->RowAt(0)->OnListItemClicked));
}

TEST_F(RecyclableListTest, RefreshRebindsWithoutRemaking) {
    Start();
    (*items)[1] = 77;
    // The vector was changed behind the list's back, so the new value shows only after this call
    // binds the rows again.
    list->Refresh();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 77, 2}));
    EXPECT_EQ(CountingRow::made, 3);
}

TEST_F(RecyclableListTest, AnEmptyListScrollsAndRefreshesToNothing) {
    // Must come before Start, so that the list is built and set up with no items at all.
    items->clear();
    Start();
    ScrollTo(300);
    list->Refresh();
    EXPECT_TRUE(Shown().empty());
}

}  // namespace
}  // namespace zirra
