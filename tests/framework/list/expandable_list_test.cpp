/*
 * Drives an expandable list through real frames and reads the outcome from placeholder heights and
 * the content's offset. Start stores the build callback, boots the scene, which runs it, and then
 * sets the list up. Settle runs past the end of an animation; before that, heights lie in between
 * and a second request is ignored, so a test that wants final values must settle first.
 */
#include "framework/list/expandable_list.h"

#include <gtest/gtest.h>

#include "list_fixture.h"

namespace zirra {
namespace {

struct PackRow : ExpandableListItem<int> {
    int clicked = 0;
    bool setupExpanded = false;
    void Initialize(const int&) override {}
    void Setup(const int&, bool isExpanded) override { setupExpanded = isExpanded; }
    void Collapsed() override {}
    void Removed() override {}
    void ItemClicked() override { ++clicked; }
};

constexpr float kDuration = 0.3f;

struct ExpandableListTest : ListFixture {
    std::unique_ptr<ExpandableListHandler<int>> list;

    void Start(int items, float viewportRows) {
        // All items are 0, as these tests tell rows apart by index. The callback holds the shared
        // vector, so it outlives Start.
        auto data = std::make_shared<std::vector<int>>(size_t(items), 0);
        build = [this, data](Scene&, Node& c, ScrollView& s) {
            list = std::make_unique<ExpandableListHandler<int>>(
                data,
                [](Node& row) {
                    row.SetSize({600, kRowHeight});
                    row.Add<PackRow>();
                },
                Vec2{600, kRowHeight}, c, s, kDuration);
        };
        Boot(viewportRows);
        list->Setup();
    }
    // Reads the placeholder and not the row, so it also works for an index whose row is scrolled
    // out of view.
    float Height(int index) const { return list->listItemPlaceholders()[size_t(index)]->size().y; }
    float Offset() const { return content->anchoredPosition().y; }
    // 0.3 s at 60 frames a second is 18 frames; four more leave room for the start and the last
    // step.
    void Settle() { Frames(int(kDuration * 60) + 4); }
};

TEST_F(ExpandableListTest, ExpandingOneRowCollapsesTheOtherAndCentresIt) {
    Start(20, 5);
    // The argument is the extra height: 100 + 200 gives the 300 checked below.
    list->RowAt(2)->Expand(200);  // as a row asks
    Settle();
    EXPECT_EQ(Height(2), 300);
    list->ExpandListItem(5, 200);
    // Nine of the 18 frames.
    Frames(9);  // halfway: one shrinks as the other grows
    EXPECT_GT(Height(2), kRowHeight);
    EXPECT_LT(Height(2), 300);
    // Both rows move at the same pace, so their sum stays 300 + 100.
    EXPECT_NEAR(Height(2) + Height(5), 400, 1);
    Settle();
    EXPECT_EQ(Height(2), kRowHeight);
    EXPECT_EQ(Height(5), 300);
    EXPECT_EQ(list->expandedItemIndex(), 5);
    // Row 5's centre, with row 2 back to its height, lies at 500 + 150; the viewport's middle is there.
    EXPECT_NEAR(Offset() + 250, 650, 1);
}

TEST_F(ExpandableListTest, ARowTallerThanTheViewportAlignsItsTop) {
    Start(20, 3);
    // The row becomes 600 high in a viewport of 300. Centring it would give offset 250 and hide
    // its top, so the expected offset is the row's own top, 100.
    list->ExpandListItem(1, 500);
    Settle();
    EXPECT_NEAR(Offset(), kRowHeight, 1);
}

TEST_F(ExpandableListTest, TheLastRowStopsAtTheEndAndATopRowNeverScrollsAboveTheTop) {
    Start(5, 3);
    // Five rows are 500 high and the viewport 300, so the end is at 200.
    ScrollTo(200);  // the end of the content
    list->ExpandListItem(4, 100);
    Settle();
    EXPECT_NEAR(Offset(), 300, 1);  // the content grew by 100 and the view stops at its end
    list->CollapseListItem(4, false);
    Settle();
    ScrollTo(0);
    // Row 0 would be 200 high with its centre at 100; centring it in 300 would ask for offset -50.
    list->ExpandListItem(0, 100);
    Settle();
    list->CollapseListItem(0, false);
    Settle();
    EXPECT_GE(Offset(), 0);
}

TEST_F(ExpandableListTest, TheScrollViewIsLockedAndASecondTapIgnoredWhileItAnimates) {
    Start(20, 5);
    list->ExpandListItem(1, 200);
    Frames(2);
    EXPECT_TRUE(list->IsExpandingOrCollapsing());
    EXPECT_FALSE(scroll->enabled());
    // Dropped, not queued: after settling, row 1 is still the expanded one.
    list->ExpandListItem(3, 200);
    Settle();
    EXPECT_EQ(list->expandedItemIndex(), 1);
    EXPECT_TRUE(scroll->enabled());
    EXPECT_FALSE(list->IsExpandingOrCollapsing());
}

TEST_F(ExpandableListTest, AnExpandedRowScrolledAwayIsBoundExpandedAgain) {
    Start(30, 3);
    list->ExpandListItem(0, 200);
    Settle();
    ScrollTo(2000);
    ScrollTo(0);
    Frames(1);
    auto* row = static_cast<PackRow*>(list->RowAt(0));
    ASSERT_NE(row, nullptr);
    // Setup alone writes this flag, so the list passed the expanded state when it bound the row
    // again.
    EXPECT_TRUE(row->setupExpanded);
    EXPECT_EQ(Height(0), 300);
}

TEST_F(ExpandableListTest, ScrollToMiddleTellsTheRow) {
    Start(30, 3);
    list->ScrollToMiddle(10);
    // Row 10's centre is at 1050; less half the viewport, that is 900.
    EXPECT_NEAR(Offset(), 10 * kRowHeight + 50 - 150, 1);
    auto* row = static_cast<PackRow*>(list->RowAt(10));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->clicked, 1);
}

}  // namespace
}  // namespace zirra
