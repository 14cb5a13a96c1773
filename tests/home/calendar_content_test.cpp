#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "engine/node.h"

namespace zirra::home {
namespace {

using CalendarGrid = CalendarFixture;

TEST_F(CalendarGrid, LaysOutTheMonthFromTheFirstDayOfTheWeek) {
    // May 2027 is 31 days starting on a Saturday: from Sunday it fills cells 6..36.
    content->firstDayOfWeek = 0;
    Open();
    content->SetMonthAndYear(2027, 5);
    ASSERT_EQ(content->cells().size(), 42u);
    for (int i = 0; i < 42; ++i) {
        const bool inMonth = i >= 6 && i <= 36;
        EXPECT_EQ(Cell(i).day, D(2027, 4, 25) + std::chrono::days{i}) << i;
        // May lies after today; the neighbour months' days are shown disabled.
        EXPECT_EQ(Cell(i).look, inMonth ? Look::AfterToday : Look::Standard) << i;
        EXPECT_FALSE(Cell(i).enabled) << i;
    }
    EXPECT_EQ(Cell(6).text, "1");
    EXPECT_EQ(Cell(36).text, "31");
    // Rows run from the top, columns from the left, each a seventh by a sixth of the board.
    const Node& last = Cell(41).node();
    EXPECT_EQ(last.name(), "day_6_5");
    EXPECT_FLOAT_EQ(last.anchorMin().x, 6.f / 7);
    EXPECT_FLOAT_EQ(last.anchorMax().y, 1.f / 6);

    // A month whose 1st falls on the first day of the week starts in the first cell.
    content->firstDayOfWeek = 1;
    content->SetMonthAndYear(2027, 3);  // 1 March 2027 is a Monday
    EXPECT_EQ(Cell(0).day, D(2027, 3, 1));
    EXPECT_EQ(&CellOf(D(2027, 3, 31)), &Cell(30));
    EXPECT_EQ(content->GetCellObjectByDate(D(2027, 6, 1)), nullptr);
}

TEST_F(CalendarGrid, RunsRightToLeftAndBottomToTop) {
    content->rightToLeft = true;
    content->bottomToTop = true;
    Open();
    const Node& first = Cell(0).node();
    EXPECT_FLOAT_EQ(first.anchorMin().x, 6.f / 7);
    EXPECT_FLOAT_EQ(first.anchorMin().y, 0);
}

TEST_F(CalendarGrid, MovesBetweenMonthsWithinItsLimits) {
    Node& prev = root->AddChild("prev");
    Node& next = root->AddChild("next");
    content->ButtonPrevMonth = prev;
    content->ButtonNextMonth = next;
    Open();
    struct Case {
        int year, month;
        void (DatePickerContent::*step)();
        int shownYear, shownMonth;
    };
    const Case cases[] = {
        {2027, 3, &DatePickerContent::NextMonth, 2027, 3},        // never past the current month
        {2026, 12, &DatePickerContent::NextMonth, 2027, 1},       // December to January
        {2022, 1, &DatePickerContent::PrevMonth, 2022, 1},        // never before January 2022
        {2022, 1, &DatePickerContent::PrevMonth_Home, 2021, 12},  // the home screen's flip has no limit
        {2027, 1, &DatePickerContent::PrevMonth, 2026, 12},      {2026, 5, &DatePickerContent::NextYear, 2027, 5},
        {2026, 5, &DatePickerContent::PrevYear, 2025, 5},
    };
    for (const Case& c : cases) {
        content->SetMonthAndYear(c.year, c.month);
        (content->*c.step)();
        EXPECT_EQ(content->DisplayDate(), D(c.shownYear, c.shownMonth, 1)) << c.year << "-" << c.month;
    }
    // Beyond the range: the last month of the last year.
    content->SetMonthAndYear(2035, 5);
    EXPECT_EQ(content->DisplayDate(), D(2030, 12, 1));
    content->SetMonthAndYear(1900, 5);
    EXPECT_EQ(content->DisplayDate(), D(1960, 1, 1));

    // The arrows show where a step can go.
    content->SetMonthAndYear(2027, 3);
    EXPECT_FALSE(next.activeSelf());
    EXPECT_TRUE(prev.activeSelf());
    content->SetMonthAndYear(2022, 1);
    EXPECT_TRUE(next.activeSelf());
    EXPECT_FALSE(prev.activeSelf());
    // A month after today, set from code, offers no further step forward.
    content->SetMonthAndYear(2028, 1);
    EXPECT_FALSE(next.activeSelf());
    content->NextMonth();
    EXPECT_EQ(content->DisplayDate(), D(2028, 1, 1));
}

TEST_F(CalendarGrid, RebuildsOnlyForTheYearRange) {
    Open();
    const Ref<DatePickerCell> before = content->cells().front();
    int settingsChanges = 0;
    content->SettingsChanged.Subscribe([&] { ++settingsChanges; });
    content->SetFirstDayOfWeek(3);
    Frames(1);
    EXPECT_EQ(content->cells().front(), before.get());
    content->SetStartYear(2000);
    EXPECT_EQ(content->cells().front(), before.get());  // on the next frame
    Frames(2);
    EXPECT_FALSE(before);
    EXPECT_EQ(content->cells().size(), 42u);
    EXPECT_EQ(settingsChanges, 2);
    // The range is kept whole.
    content->SetEndYear(1990);
    EXPECT_EQ(content->EndYear(), 2000);
}

TEST_F(CalendarGrid, WithoutATemplateThereIsNoGrid) {
    content->cellTemplate = nullptr;
    Open();
    EXPECT_TRUE(content->cells().empty());
    content->SetMonthAndYear(2026, 2);
    EXPECT_EQ(content->DisplayDate(), D(2026, 2, 1));
}

TEST_F(CalendarGrid, TheRootFindsExactlyOneContent) {
    EXPECT_EQ(settings->Content(), content);
    Node& other = world.activeScene().AddRoot("two");
    auto& twice = other.Add<DatePickerSettings>();
    other.AddChild("a").Add<DatePickerContent>();
    other.AddChild("b").Add<DatePickerContent>();
    EXPECT_EQ(twice.Content(), nullptr);
    auto& none = world.activeScene().AddRoot("none").Add<DatePickerSettings>();
    EXPECT_EQ(none.Content(), nullptr);
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 2u);
}

}  // namespace
}  // namespace zirra::home
