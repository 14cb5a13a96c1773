#include "home/calendar/standard_date_picker_cell.h"

#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "engine/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace zirra::home {
namespace {

constexpr Color kViolet{0.4f, 0.2f, 0.9f, 1}, kPaper{0.9f, 0.9f, 1, 1}, kDarkGreen{0.1f, 0.4f, 0.2f, 1};

// A real day cell in place of the recorders: a background, a marker and a number.
DatePickerCell& DayCell(Node& parent) {
    Node& node = parent.AddChild("day");
    auto& cell = node.Add<StandardDatePickerCell>();
    cell.Background = &node.AddChild("face").Add<Image>();
    cell.Mark = &node.AddChild("mark").Add<Image>();
    cell.TextItem = &node.AddChild("number").Add<DatePickerText>();
    cell.SelectedBackgroundColor = kViolet;
    cell.EnabledBackgroundColor = kPaper;
    cell.CompletedMarkColor = kDarkGreen;
    cell.SlideSpeed = 2;
    return cell;
}

struct DayCells : CalendarFixture {
    DayCells() { content->cellTemplate = DayCell; }
    StandardDatePickerCell& On(Day day) const {
        return static_cast<StandardDatePickerCell&>(*content->GetCellObjectByDate(day));
    }
};

TEST_F(DayCells, AWonDayKeepsItsLookUntilItsSelectionChanges) {
    Win(D(2027, 3, 2));
    Open();
    StandardDatePickerCell& won = On(D(2027, 3, 2));
    ASSERT_TRUE(won.TextItem->textObject());
    EXPECT_EQ(won.TextItem->textObject()->text(), "2");
    EXPECT_EQ(won.TextItem->textObject()->color(), (Color{0, 1, 0, 1}));
    EXPECT_EQ(won.Mark->color(), kDarkGreen);
    EXPECT_EQ(won.Background->color(), colors::Clear);
    EXPECT_EQ(On(D(2027, 3, 20)).TextItem->textObject()->color(), (Color{0.5f, 0.5f, 0.5f, 1}));

    // Selected from code and deselected: the standard look of a disabled day, until the next fill.
    content->SelectOne(D(2027, 3, 2));
    Frames(1);
    content->SelectOne(D(2027, 3, 17));
    Frames(60);
    EXPECT_EQ(won.TextItem->textObject()->color(), won.DisabledTextColor);
    EXPECT_EQ(won.Mark->color(), colors::Clear);
    content->SetMonthAndYear(2027, 3);
    EXPECT_EQ(won.Mark->color(), kDarkGreen);
}

TEST_F(DayCells, TheBackgroundSlidesToItsState) {
    Open();
    StandardDatePickerCell& cell = On(D(2027, 3, 5));
    ASSERT_EQ(cell.Background->color(), kPaper);
    content->SelectOne(D(2027, 3, 5));
    Frames(2);
    const Color midway = cell.Background->color();
    EXPECT_NE(midway, kPaper);
    EXPECT_NE(midway, kViolet);
    Frames(60);
    EXPECT_EQ(cell.Background->color(), kViolet);

    // Switched off during a slide: it lands at once.
    content->SelectOne(D(2027, 3, 6));
    Frames(2);
    cell.SetEnabled(false);
    EXPECT_EQ(cell.Background->color(), kPaper);

    // No slide at all with a negative speed.
    StandardDatePickerCell& other = On(D(2027, 3, 8));
    other.SlideSpeed = -1;
    content->SelectOne(D(2027, 3, 8));
    Frames(1);
    EXPECT_EQ(other.Background->color(), kViolet);
}

}  // namespace
}  // namespace zirra::home
