/*
 * Builds the grid of day cells, moves the displayed month and writes that month into the cells.
 * Moving to another month goes through FillCells, which stores the month, has ValidateYear clamp
 * it and only then dates the cells from mMonthFirst. A changed year range calls Invalidate
 * instead, and Update then rebuilds the grid, which ends in the same fill. The selection and
 * daily-challenge code read mCells and mMonthFirst, so both rely on a fill having dated the cells
 * first.
 */
#include "home/calendar/date_picker_content.h"

#include "engine/data/preferences.h"
#include "engine/data/texts.h"
#include "engine/world.h"
#include "home/calendar/common_methods.h"

namespace zirra::home {

using std::chrono::days;

std::string DayStateKey(Day day) {
    return "DailyChallenge_" + DayKey(DateTime{day});
}

std::string ChestKey(int chest, Day month) {
    return fmt::format("reward_{}_Month_{}", chest, MonthKey(DateTime{month}));
}

Preferences* DatePickerContent::Store() const {
    return world().services().Get<Preferences>();
}

Day DatePickerContent::Today() const {
    return TodayOf(world());
}

void DatePickerContent::Awake() {
    // The selection asks for today through a callback, so a picker left open past midnight does
    // not keep an old date.
    mSelection.today = [this] { return Today(); };
    // mMonthFirst holds today's date here, not the first of the month; ValidateYear moves it to
    // day 1 during the first fill.
    mDateForReward = mMonthFirst = Today();
}

void DatePickerContent::Start() {
    // Dropping the stored subscription first keeps a second run of Start from raising
    // OnSelectionChanged twice for one change.
    mSelection.SelectionModified().Unsubscribe(selectionSubscription_);
    selectionSubscription_ =
        mSelection.SelectionModified().Subscribe(*this, [this] { DatePicker_SelectionModified(); });
    EnsureInput();
    GenerateCells();
}

// The empty-selection rule is passed on before the selection is refreshed. The flag is cleared
// after the rebuild, so a handler that calls Invalidate during the fill cannot cause a rebuild on
// every frame.
void DatePickerContent::Update() {
    if (allowEmptySelection != mSelection.AllowEmpty()) mSelection.SetAllowEmpty(allowEmptySelection);
    UpdateSelection();
    if (mInvalidated) {
        GenerateCells();
        mInvalidated = false;
    }
}

void DatePickerContent::EnsureInput() {
    mDatePickerInput = node().Get<DatePickerInput>();
    if (!mDatePickerInput) mDatePickerInput = &node().Add<DatePickerStandardInput>();
}

void DatePickerContent::SettingsEdited() {
    ValidateYear();
    SettingsChanged.Invoke();
    Invalidate();
}

// --- The grid ---

void DatePickerContent::GenerateCells() {
    // The old cells go before the template is checked, so without a template the grid ends up
    // empty and no fill runs.
    for (Ref<Node>& generated : mGenerated) CommonMethods::SafeDestroy(generated.get());
    mGenerated.clear();
    mCells.clear();
    if (!cellTemplate) return;
    mCells.reserve(CellCount);
    for (int row = 0; row < RowCount; ++row) {
        for (int column = 0; column < ColumnCount; ++column) {
            DatePickerCell& cell = cellTemplate(node());
            Node& made = cell.node();
            if (auto* mark = made.Get<DatePickerCellTemplate>()) world().Destroy(*mark);
            CommonMethods::HideObject(made);
            made.SetName(fmt::format("day_{}_{}", column, row));
            made.SetActive(true);
            CommonMethods::EnsureComponent<IDateTimeItem>(made);
            const float w = 1.f / ColumnCount, h = 1.f / RowCount;
            // Row 0 is at the top and column 0 at the left unless a flag mirrors them. Right to
            // left, column 0 spans 6/7 to 1; row 0 normally spans 5/6 to 1 in height. With zero
            // offset and size delta, the anchors alone place the cell.
            const float x = rightToLeft ? 1 - column * w - w : column * w;
            const float y = bottomToTop ? row * h : 1 - row * h - h;
            made.SetAnchors({x, y}, {x + w, y + h});
            made.SetAnchoredPosition({0, 0});
            made.SetSizeDelta({0, 0});
            const int index = row * ColumnCount + column;
            // The index given to the add-on is also the cell's position in mCells, which the Raise
            // methods rely on: row 2, column 3 is 17.
            CommonMethods::EnsureComponent<CellAddon>(made).SetParent(this, this, index);
            mCells.push_back(&cell);
            mGenerated.push_back(&made);
        }
    }
    FillCells(mMonthFirst);
}

// `day` is the column and `week` the row. Only the combined index is checked, so day 7 of week 0
// is the first cell of week 1.
DatePickerCell* DatePickerContent::getCell(int day, int week) const {
    const int index = day + week * ColumnCount;
    return index >= 0 && index < int(mCells.size()) ? mCells[size_t(index)].get() : nullptr;
}

DatePickerCell* DatePickerContent::GetCellObjectByDate(Day day) const {
    const auto found = mDateToCell.find(day);
    return found == mDateToCell.end() ? nullptr : mCells[size_t(found->second)].get();
}

std::string DatePickerContent::DateToString(Day day) const {
    return std::to_string(DayNumber(day));
}

// --- The displayed month ---

void DatePickerContent::ValidateYear() {
    // An inverted range is repaired by raising the end year to the start year.
    if (endYear < startYear) endYear = startYear;
    const int y = YearOf(mMonthFirst), m = MonthOf(mMonthFirst);
    const int clamped = std::min(y, endYear);
    const int month = clamped < startYear ? 1 : y > endYear ? 12 : m;
    // A month outside the range moves to the nearest end. With 1960 to 2030, June 2031 becomes
    // December 2030 and June 1950 becomes January 1960. The day is 1 in each case.
    mMonthFirst = MakeDay(std::max(clamped, startYear), month, 1);

    const Day today = Today();
    // Year times 12 plus month orders months across years: December 2023 is 24288 and January 2024
    // is 24289.
    const int shown = YearOf(mMonthFirst) * 12 + MonthOf(mMonthFirst);
    const int current = YearOf(today) * 12 + MonthOf(today);
    if (Node* next = ButtonNextMonth.get()) next->SetActive(shown < current);
    if (Node* prev = ButtonPrevMonth.get()) {
        const bool january = MonthOf(mMonthFirst) == 1;
        prev->SetActive(!(january && (YearOf(mMonthFirst) == startYear || YearOf(mMonthFirst) <= 2022)));
    }
}

void DatePickerContent::SetMonthAndYear(int year, int month) {
    // Years a date can hold, so that any typed year makes a real date; the year range then clamps it.
    FillCells(MakeDay(std::clamp(year, 1, 9999), std::clamp(month, 1, 12), 1));
}

void DatePickerContent::SetYear(int year) {
    SetMonthAndYear(year, MonthOf(mMonthFirst));
}

void DatePickerContent::SetMonth(int month) {
    SetMonthAndYear(YearOf(mMonthFirst), month);
}

// The year range is the limit here, through the clamp in the fill: with endYear 2030, a step from
// May 2030 lands on December 2030.
void DatePickerContent::NextYear() {
    FillCells(AddMonths(MonthFirst(mMonthFirst), 12));
}

void DatePickerContent::PrevYear() {
    FillCells(AddMonths(MonthFirst(mMonthFirst), -12));
}

void DatePickerContent::NextMonth() {
    const Day today = Today();
    // Compared as (year, month), so that no displayed month lets the player step further into the future.
    if (YearOf(mMonthFirst) * 12 + MonthOf(mMonthFirst) >= YearOf(today) * 12 + MonthOf(today)) return;
    FillCells(AddMonths(MonthFirst(mMonthFirst), 1));
}

void DatePickerContent::PrevMonth() {
    if (YearOf(mMonthFirst) <= 2022 && MonthOf(mMonthFirst) == 1) return;
    PrevMonth_Home();
}

// From January of startYear, the step reaches the December before and ValidateYear brings it back
// to that January.
void DatePickerContent::PrevMonth_Home() {
    FillCells(AddMonths(MonthFirst(mMonthFirst), -1));
}

void DatePickerContent::SetStartYear(int year) {
    startYear = year;
    // Validated before the event, so listeners read a consistent range; a start year above the end
    // year raises the end year too.
    ValidateYear();
    Invalidate();
    SettingsChanged.Invoke();
}

void DatePickerContent::SetEndYear(int year) {
    endYear = year;
    ValidateYear();
    Invalidate();
    SettingsChanged.Invoke();
}

void DatePickerContent::SetFirstDayOfWeek(int day) {
    firstDayOfWeek = day;
    SettingsChanged.Invoke();
}

void DatePickerContent::SetRightToLeft(bool value) {
    rightToLeft = value;
    SettingsChanged.Invoke();
}

void DatePickerContent::SetBottomToTop(bool value) {
    bottomToTop = value;
    SettingsChanged.Invoke();
}

void DatePickerContent::SetSelectionMode(SelectionType mode) {
    selectionMode = mode;
    SettingsChanged.Invoke();
}

void DatePickerContent::SetAllowEmptySelection(bool allow) {
    allowEmptySelection = allow;
    SettingsChanged.Invoke();
}

// --- The fill ---

void DatePickerContent::FillCells(Day monthFirst) {
    // ValidateYear works on mMonthFirst in place, so the code below uses that field and not the
    // parameter, which may lie outside the range.
    mMonthFirst = monthFirst;
    RefreshSelection();
    ValidateYear();
    // Without a full grid, only the month and its buttons change, and OnDisplayChanged is not
    // raised.
    if (mCells.size() != size_t(CellCount)) return;

    // A month that starts on Wednesday (3) in a week from Monday (1) has two days before it; one
    // that starts on Sunday gives -1, wrapped to 6. Six days before and 31 in the month make 37,
    // so 42 cells hold any month.
    int offset = WeekdayOf(mMonthFirst) - firstDayOfWeek;
    if (offset < 0) offset += 7;
    const Day first = mMonthFirst - days{offset};
    const Day last = mMonthFirst + days{DaysInMonth(mMonthFirst) - 1};
    const Day today = Today();
    mDateToCell.clear();
    for (int i = 0; i < CellCount; ++i) {
        const Day d = first + days{i};
        DatePickerCell* cell = mCells[size_t(i)].get();
        if (!cell) continue;
        cell->SetDayValue(d);
        cell->SetText(DateToString(d));
        mDateToCell[d] = i;
        // Days of the neighbouring months get their look here, because both passes below skip
        // them.
        if (d < mMonthFirst || d > last) {
            cell->SetInitialSettings(false, false);
            cell->SetDayMarks(false, false, false);
        }
    }
    if (!dailyChallenge) {
        for (int i = 0; i < CellCount; ++i)
            if (DatePickerCell* cell = mCells[size_t(i)].get(); cell && SameMonth(cell->DayValue(), mMonthFirst)) {
                cell->SetInitialSettings(true, false);
                cell->SetDayMarks(false, false, false);
            }
        RefreshSelection();
        OnDisplayChanged.Invoke();
        return;
    }
    // FillDays must come before the summary, as it sets the month the chest keys use. mCounts is
    // stored before the event so that handlers read the new month, while the selection they see is
    // still the one from before InitialSelection.
    const MonthCounts counts = mCounts = FillDays(today, first, last);
    RefreshSelection();
    OnDisplayChanged.Invoke();
    DrawSummary(counts);
    InitialSelection(today, counts);
}

}  // namespace zirra::home
