/*
 * Checks the elements around the day grid: weekday head, title, selection text, labels, step
 * buttons and the drop-down. Most are added under `root`, the node that carries the settings, and
 * from there find the calendar and follow its changes. The drop-down works the other way round: it
 * sits outside the calendar and is handed the settings, then opens and closes the calendar's node.
 * Texts that answer a tap or a month change are read without running a frame, while rebuilt
 * objects need frames first.
 */
#include <gtest/gtest.h>

#include "calendar_fixture.h"
#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "home/calendar/date_picker_buttons.h"
#include "home/calendar/date_picker_drop_down.h"
#include "home/calendar/day_title.h"
#include "home/calendar/text_boxes.h"

namespace zirra::home {
namespace {

using CalendarTexts = CalendarFixture;

std::vector<std::string> Heads(const DayTitle& title) {
    std::vector<std::string> names;
    // The cast needs a title whose CellTemplate is MakeRecordingCell, set before the head is
    // built.
    for (const Ref<DatePickerCell>& cell : title.cells()) names.push_back(static_cast<RecordingCell&>(*cell).text);
    return names;
}

TEST_F(CalendarTexts, TheWeekdayHeadFollowsTheFirstDayAndTheLanguage) {
    content->firstDayOfWeek = 1;
    auto& title = root->AddChild("heads").Add<DayTitle>();
    title.CellTemplate = MakeRecordingCell;
    Open();
    EXPECT_EQ(Heads(title), (std::vector<std::string>{"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"}));
    EXPECT_FLOAT_EQ(title.cells()[0]->node().anchorMin().x, 0);

    // Longer names are cut to three letters, whole letters; the head is rebuilt when the content's settings change.
    texts->SetCurrent(Language::Spanish);
    // The language is switched first, so the rebuild that this setting brings about already reads
    // the Spanish names.
    content->SetRightToLeft(true);
    Frames(2);
    // In UTF-8 this is four bytes, since é takes two; a cut after three bytes would split it.
    EXPECT_EQ(Heads(title)[2], "Mié");
    // Right to left, the first weekday moves to the last of seven equal columns, which starts at
    // 6/7 of the width.
    EXPECT_FLOAT_EQ(title.cells()[0]->node().anchorMin().x, 6.f / 7);
    EXPECT_EQ(FirstCharacters("Lu", 3), "Lu");
}

TEST_F(CalendarTexts, TitleAndSelectionBoxesFollowTheCalendar) {
    auto& month = root->AddChild("month").Add<MonthTextBox>();
    auto& chosen = root->AddChild("chosen").Add<SelectionTextBox>();
    content->selectionMode = SelectionType::Multiple;
    Open();
    ASSERT_TRUE(month.textObject() && chosen.textObject());
    EXPECT_EQ(month.textObject()->text(), "March, 2027");
    EXPECT_EQ(chosen.textObject()->text(), "Wed, Mar 17");
    keys->append = true;
    for (int d : {3, 5, 9}) content->RaiseClick(IndexOf(D(2027, 3, d)));
    content->RaiseClick(IndexOf(D(2027, 3, 17)));
    // The 17th was tapped out, leaving 3, 5 and 9. Several days show as the first and the last
    // only, so the 5th is not named.
    EXPECT_EQ(chosen.textObject()->text(), "Wed, Mar 3 ... Tue, Mar 9");

    texts->SetCurrent(Language::Spanish);
    content->PrevMonth();
    EXPECT_EQ(month.textObject()->text(), "Febrero, 2027");
}

TEST_F(CalendarTexts, ANewTextTypeKeepsTheLabelsValues) {
    auto& label = root->AddChild("label").Add<DatePickerText>();
    // The tags are there to show that the string is carried over unchanged: plain text at first,
    // markup once the type is rich.
    label.SetText("<b>17</b>");
    label.SetColor(colors::Black);
    label.SetTextSize(40);
    label.SetAlignment(TextAnchor::LowerRight);
    Open();
    ASSERT_TRUE(label.textObject());
    EXPECT_FALSE(label.textObject()->richText());
    settings->SetTextType(TextTypeEnum::RichText);
    Frames(3);
    // The text object is fetched again because a change of type may replace it; a pointer taken
    // before the frames must not be reused.
    const Text* rich = label.textObject();
    ASSERT_TRUE(rich);
    EXPECT_TRUE(rich->richText());
    EXPECT_EQ(rich->text(), "<b>17</b>");
    EXPECT_EQ(rich->color(), colors::Black);
    EXPECT_EQ(rich->settings().maxSize, 40);
    // LowerRight ends up as two settings, one for each axis.
    EXPECT_EQ(rich->settings().horizontal, HorizontalAlign::Right);
    EXPECT_EQ(rich->settings().vertical, VerticalAlign::Bottom);
    // Exactly one Text may remain on the node, or the label would be drawn twice.
    EXPECT_EQ(label.node().GetAll<Text>().size(), 1u);
}

TEST_F(CalendarTexts, ButtonsStepWithinTheLimits) {
    Node& prevNode = root->AddChild("prev");
    Button& prev = prevNode.Add<Button>();
    prevNode.Add<PrevMonthButton>();
    Node& todayNode = root->AddChild("today");
    Button& today = todayNode.Add<Button>();
    todayNode.Add<TodayButton>();
    Node& nextYearNode = root->AddChild("next_year");
    Button& nextYear = nextYearNode.Add<Button>();
    nextYearNode.Add<NextYearButton>();
    Open();
    // January 2022 is the earliest month the calendar goes back to, so the press on the previous
    // button leaves it where it is.
    content->SetMonthAndYear(2022, 1);
    prev.Press();
    EXPECT_EQ(content->DisplayDate(), D(2022, 1, 1));
    nextYear.Press();
    EXPECT_EQ(content->DisplayDate(), D(2023, 1, 1));
    content->SelectOne(D(2023, 1, 5));
    today.Press();
    EXPECT_EQ(Selected(), std::vector<Day>{D(2027, 3, 17)});

    // An element with no calendar above it says so and does nothing.
    world.activeScene().AddRoot("lost").Add<NextMonthButton>();
    Frames(1);
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
}

TEST_F(CalendarTexts, TheDropDownOpensClosesAndLabelsTheChosenDay) {
    Node& canvas = world.activeScene().AddRoot("canvas");
    canvas.Add<Canvas>();
    Node& drop = canvas.AddChild("drop");
    Button& button = drop.Add<Button>();
    Text& label = drop.AddChild("label").Add<Text>();
    auto& dropDown = drop.Add<DatePickerDropDown>();
    // The button, label and content are wired before the first frame, in which the drop-down
    // closes the calendar and sets its selection mode.
    dropDown.DropDownButton = button;
    dropDown.Label = label;
    dropDown.DropDownContent = settings;
    root->SetParent(&canvas);
    content->selectionMode = SelectionType::Multiple;
    content->allowEmptySelection = true;
    // With the daily rules off, days after today can be chosen, which the check on 30 March below
    // relies on.
    content->dailyChallenge = false;
    Frames(1);
    EXPECT_FALSE(root->activeSelf());  // closed at start
    // The drop-down picks one day, so it overrides the Multiple set above.
    EXPECT_EQ(content->SelectionMode(), SelectionType::Single);

    button.Press();
    // The calendar was closed during the first frame, so it gets the two frames of Open only now.
    Frames(2);
    ASSERT_TRUE(root->activeSelf());
    EXPECT_EQ(root->Get<Canvas>()->sortingOrder(), 30000);
    // Looking through the months chooses nothing, so the pop-over stays; a day after today may be chosen.
    content->PrevMonth();
    content->NextMonth();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(CellOf(D(2027, 3, 30)).enabled);
    Node* blocker = canvas.Find("Blocker");
    ASSERT_TRUE(blocker);
    // One below the calendar's 30000: the blocker covers the rest of the screen but stays under
    // the days.
    EXPECT_EQ(blocker->Get<Canvas>()->sortingOrder(), 29999);

    content->RaiseClick(IndexOf(D(2027, 3, 9)));
    EXPECT_EQ(label.text(), "9");
    EXPECT_FALSE(root->activeSelf());
    // The calendar closes within the tap itself, but the blocker is gone only after a frame.
    Frames(1);
    EXPECT_EQ(canvas.Find("Blocker"), nullptr);

    // Cleared: the prompt. A tap on the blocker closes the pop-over too.
    button.Press();
    // This leaves nothing selected only because `allowEmptySelection` is on; otherwise today would
    // come back and the label would show a day.
    content->Selection().Clear();
    EXPECT_EQ(label.text(), "Select a date...");
    Frames(1);
    button.Press();
    Frames(1);
    ASSERT_TRUE(canvas.Find("Blocker"));
    canvas.Find("Blocker")->Get<Button>()->Press();
    EXPECT_FALSE(root->activeSelf());
}

}  // namespace
}  // namespace zirra::home
