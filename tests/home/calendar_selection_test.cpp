/*
 * Plays taps, drags and marker changes through the content's own entry points, with cell indexes
 * looked up by date, and checks which days end up selected. The selection itself changes at once,
 * but the cells follow on a later frame, so a frame runs before a cell's `selected` is read. The
 * last two tests take the day set and the range helpers alone, without a world.
 */
#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "home/calendar/common_methods.h"

namespace zirra::home {
namespace {

using CalendarSelection = CalendarFixture;

TEST_F(CalendarSelection, SingleTapsReplaceAndMayEmpty) {
    Open();
    // The counter has been running since the fixture was built, so opening may already have raised
    // it; only the difference is compared.
    const int before = selectionEvents;
    content->RaiseClick(IndexOf(D(2027, 3, 17)));  // the selected day, and empty selections not allowed
    EXPECT_EQ(Selected(), std::vector<Day>{D(2027, 3, 17)});
    EXPECT_EQ(selectionEvents, before);
    content->RaiseClick(IndexOf(D(2027, 3, 5)));
    EXPECT_EQ(Selected(), std::vector<Day>{D(2027, 3, 5)});
    EXPECT_EQ(selectionEvents, before + 1);
    content->RaiseClick(IndexOf(D(2027, 3, 20)));  // after today: takes no tap
    EXPECT_EQ(Selected(), std::vector<Day>{D(2027, 3, 5)});

    content->allowEmptySelection = true;
    // The field is assigned directly, so the content gets a frame to take it up before the tap
    // that relies on it.
    Frames(1);
    content->RaiseClick(IndexOf(D(2027, 3, 5)));
    EXPECT_TRUE(Selected().empty());
    Frames(1);
    EXPECT_FALSE(CellOf(D(2027, 3, 5)).selected);
}

TEST_F(CalendarSelection, RangeTapsConnectWithAModifier) {
    content->selectionMode = SelectionType::Range;
    Open();
    content->RaiseClick(IndexOf(D(2027, 3, 5)));
    keys->append = true;
    // With `append` set, the tap joins the selected day to the tapped one, both ends included: 5
    // to 9 March is 5 days. Without it, the next tap starts over from a single day.
    content->RaiseClick(IndexOf(D(2027, 3, 9)));
    EXPECT_EQ(Selected().size(), 5u);
    EXPECT_TRUE(CommonMethods::IsRangeSelected(D(2027, 3, 5), D(2027, 3, 9), content->Selection().days()));
    keys->append = false;
    content->RaiseClick(IndexOf(D(2027, 3, 12)));
    EXPECT_EQ(Selected(), std::vector<Day>{D(2027, 3, 12)});
}

TEST_F(CalendarSelection, MultipleTapsToggleButKeepTheLast) {
    content->selectionMode = SelectionType::Multiple;
    Open();
    keys->append = true;
    // Opening has already selected the 17th, so three appended taps make 4 days.
    for (int d : {3, 5, 9}) content->RaiseClick(IndexOf(D(2027, 3, d)));
    EXPECT_EQ(Selected().size(), 4u);  // today stays among them
    // Tapping a selected day takes it out. After 17, 3 and 5 only the 9th is left, and its own tap
    // is refused because the selection may not become empty.
    for (int d : {17, 3, 5, 9}) content->RaiseClick(IndexOf(D(2027, 3, d)));
    EXPECT_EQ(Selected(), std::vector<Day>{D(2027, 3, 9)});
    content->allowEmptySelection = true;
    Frames(1);
    content->RaiseClick(IndexOf(D(2027, 3, 9)));
    EXPECT_TRUE(Selected().empty());
}

TEST_F(CalendarSelection, DragsSelectTheCoveredDaysOfTheMonth) {
    content->selectionMode = SelectionType::Range;
    Win(D(2027, 2, 27));
    Open();
    content->SetMonthAndYear(2027, 2);
    // From the 26th across a won day into March's cells: February's days only, won or not.
    content->RaiseStartSelection(IndexOf(D(2027, 2, 26)));
    // The first index is the cell just entered, the second the cell where the drag began. The run
    // covers 26 February to 2 March; its two March days are dropped, which leaves 3.
    content->RaiseSelectionEnter(IndexOf(D(2027, 3, 2)), IndexOf(D(2027, 2, 26)));
    content->RaiseClick(IndexOf(D(2027, 2, 10)));  // a tap while dragging does nothing
    Frames(1);
    EXPECT_TRUE(CellOf(D(2027, 2, 28)).selected);  // shown while the drag lasts
    EXPECT_FALSE(CellOf(D(2027, 3, 1)).selected);
    content->EndSelection();
    EXPECT_EQ(Selected(), (std::vector<Day>{D(2027, 2, 26), D(2027, 2, 27), D(2027, 2, 28)}));

    // Over days after today too.
    content->SetMonthAndYear(2027, 3);
    content->RaiseStartSelection(IndexOf(D(2027, 3, 16)));
    content->RaiseSelectionEnter(IndexOf(D(2027, 3, 19)), IndexOf(D(2027, 3, 16)));
    content->EndSelection();
    // Selecting and starting follow separate rules: the drag takes the 19th, two days after today,
    // yet that day cannot be started.
    EXPECT_TRUE(content->Selection().Contains(D(2027, 3, 19)));
    EXPECT_FALSE(content->CanStartDay(D(2027, 3, 19)));

    // In single mode a drag selects nothing and goes on to what is above.
    content->selectionMode = SelectionType::Single;
    EXPECT_FALSE(content->TakesDrags());
}

TEST_F(CalendarSelection, MarkersFollowTheirDayAcrossMonths) {
    Open();
    // The colour belongs to the day and not to the cell, so it survives a change of month that
    // gives the cells other days.
    content->SetMarkerColor(D(2027, 3, 1), Color{1, 0, 0, 1});
    EXPECT_EQ(CellOf(D(2027, 3, 1)).marker, (Color{1, 0, 0, 1}));
    content->SetMonthAndYear(2027, 2);
    // February's grid shows 1 March as a neighbour: it keeps the marker, and never shows selected.
    EXPECT_EQ(CellOf(D(2027, 3, 1)).marker, (Color{1, 0, 0, 1}));
    content->SelectOne(D(2027, 3, 1));
    Frames(1);
    EXPECT_FALSE(CellOf(D(2027, 3, 1)).selected);
    // The list replaces all the markers: 1 March is not in it and loses its colour.
    content->SetAllMarkerColors({{D(2027, 2, 3), colors::White}});
    EXPECT_EQ(CellOf(D(2027, 3, 1)).marker, colors::Clear);
    EXPECT_EQ(CellOf(D(2027, 2, 3)).marker, colors::White);
    content->ClearMarkerColor();
    EXPECT_EQ(CellOf(D(2027, 2, 3)).marker, colors::Clear);
}

TEST(DatePickerCollection, ReportsOnlyRealChangesAndNeverEmpties) {
    DatePickerCollection set;
    const Day today = MakeDay(2027, 3, 17);
    // The set has no clock; this function supplies the day it falls back on when it may not be
    // empty.
    set.today = [today] { return today; };
    int reports = 0;
    set.SelectionModified().Subscribe([&] { ++reports; });

    // The ends may come in either order; items are still read from the earliest day to the latest.
    set.SelectRange(MakeDay(2027, 3, 9), MakeDay(2027, 3, 5));
    EXPECT_EQ(set.Count(), 5);
    EXPECT_EQ(set.GetItem(0), MakeDay(2027, 3, 5));
    EXPECT_EQ(set.GetItem(4), MakeDay(2027, 3, 9));
    {
        LogCapture quiet;
        // With five days the last index is 4, so 5 gives a blank Day and one logged error.
        EXPECT_EQ(set.GetItem(5), Day{});
        EXPECT_EQ(quiet.Take(LogLevel::Error).size(), 1u);
    }
    set.SelectRange(MakeDay(2027, 3, 5), MakeDay(2027, 3, 9));  // the same run
    set.AddItems({MakeDay(2027, 3, 6)});                        // nothing new
    set.Remove(MakeDay(2027, 4, 1));                            // not there
    EXPECT_EQ(reports, 1);

    set.Clear();  // empties, then today comes back
    EXPECT_TRUE(set.IsSingleDateSelected(today));
    set.Clear();  // today alone stays
    set.Remove(today);
    EXPECT_TRUE(set.IsSingleDateSelected(today));
    // Up from 1 to 3: dropping the five days and bringing today back are two changes, while
    // clearing or removing today when it stands alone changes nothing.
    EXPECT_EQ(reports, 3);

    set.SetAllowEmpty(true);
    set.Remove(today);
    EXPECT_EQ(set.Count(), 0);
    // Removing today was report 4. Forbidding an empty selection again puts today back at once,
    // which is report 5.
    set.SetAllowEmpty(false);
    EXPECT_TRUE(set.IsSingleDateSelected(today));
    EXPECT_EQ(reports, 5);
}

TEST(CommonMethods, RunsOfDays) {
    const Day a = MakeDay(2027, 2, 27), b = MakeDay(2027, 3, 2);
    DaySet set{MakeDay(2000, 1, 1)};
    // The day from 2000 is dropped by the call; if it were kept, the size would be 5.
    CommonMethods::SelectRange(b, a, set);
    EXPECT_EQ(set.size(), 4u);  // 27, 28 February, 1 and 2 March
    EXPECT_TRUE(CommonMethods::IsRangeSelected(a, b, set));
    EXPECT_TRUE(CommonMethods::IsRangeSelected(b, a, set));
    // A gap inside the run fails the check even though both ends are still there.
    set.erase(MakeDay(2027, 3, 1));
    EXPECT_FALSE(CommonMethods::IsRangeSelected(a, b, set));
    EXPECT_TRUE(CommonMethods::IsRangeSelected(a, a, {a}));
    // The match is exact, so one day outside the run is enough to fail it.
    EXPECT_FALSE(CommonMethods::IsRangeSelected(a, a, {a, b}));
}

}  // namespace
}  // namespace zirra::home
