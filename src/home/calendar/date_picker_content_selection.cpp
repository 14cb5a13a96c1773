// How the selection changes: taps by mode, drags across cells, calls from code, and the refresh that shows the
// selection and the day markers on the cells.

#include "home/calendar/common_methods.h"
#include "home/calendar/date_picker_content.h"
#include "platform/log.h"

namespace zirra::home {

// The day is also kept as the anchor from which ConnectSelection later extends a range.
void DatePickerContent::SelectOne(Day day) {
    mSelection.SelectOne(day);
    mSelectionFirst = day;
}

// Tapping the only selected day clears it if an empty selection is allowed. In every other case
// the tapped day becomes the whole selection, even when several days were selected.
void DatePickerContent::ToogleOne(Day day) {
    if (mSelection.IsSingleDateSelected(day) && allowEmptySelection) {
        mSelection.Clear();
        mSelectionFirst.reset();
        return;
    }
    SelectOne(day);
}

void DatePickerContent::ToogleMultiple(Day day) {
    // The last selected day can be removed only when an empty selection is allowed.
    if (!mSelection.Contains(day))
        mSelection.Add(day);
    else if (mSelection.Count() > 1 || allowEmptySelection)
        mSelection.Remove(day);
}

void DatePickerContent::SelectRange(Day from, Day to) {
    mSelection.SelectRange(from, to);
}

// A day already selected changes nothing. The anchor does not move when a range is made, so after
// a tap on the 10th, appending the 15th and then the 20th asks for 10 to 15 and then 10 to 20.
void DatePickerContent::ConnectSelection(Day day) {
    if (mSelection.Contains(day)) return;
    if (mSelection.Count() > 0 && mSelectionFirst)
        mSelection.SelectRange(*mSelectionFirst, day);
    else
        SelectOne(day);
}

void DatePickerContent::OnCellClick(DatePickerCell& cell, int /*index*/) {
    // While either end of a drag is set, clicks are ignored, so that one gesture is not handled
    // both as a drag and as a tap.
    if (!cell.CellEnabled() || mDragFirst || mDragTo) return;
    ProcessSelectionClick(cell.DayValue());
}

void DatePickerContent::ProcessSelectionClick(Day day) {
    // Without an input component, a tap counts as a plain one and replaces the selection.
    const bool append =
        mDatePickerInput && mDatePickerInput->MultipleSelectionValue() == MultipleSelectionInputValue::Append;
    switch (selectionMode) {
        case SelectionType::Single:
            ToogleOne(day);
            break;
        case SelectionType::Range:
            append ? ConnectSelection(day) : ToogleOne(day);
            break;
        case SelectionType::Multiple:
            append ? ToogleMultiple(day) : ToogleOne(day);
            break;
    }
}

void DatePickerContent::LimitRangeToMonth(DaySet& set, Day month) {
    std::erase_if(set, [&](Day d) { return !SameMonth(d, month); });
}

// --- Markers ---

void DatePickerContent::SetMarkerColor(Day day, Color color) {
    // A marker for a day outside the grid stays in the map and appears when a month showing that
    // day is filled.
    mMarkerColors[day] = color;
    RefreshSelection();
}

void DatePickerContent::ClearMarker(Day day) {
    mMarkerColors.erase(day);
    RefreshSelection();
}

void DatePickerContent::ClearMarkerColor() {
    mMarkerColors.clear();
    RefreshSelection();
}

// Replaces the whole set: a day missing from `markers` loses its colour in the refresh.
void DatePickerContent::SetAllMarkerColors(const std::map<Day, Color>& markers) {
    mMarkerColors = markers;
    RefreshSelection();
}

// --- The cells' sink ---

namespace {

bool ValidIndex(int index) {
    if (index >= 0 && index < DatePickerContent::CellCount) return true;
    LogError("[DatePickerContent] No cell {}", index);
    return false;
}

}  // namespace

void DatePickerContent::RaiseClick(int childIndex) {
    // The second check covers a grid with no cells, for which an index below 42 still passes
    // ValidIndex.
    if (!ValidIndex(childIndex) || size_t(childIndex) >= mCells.size()) return;
    if (DatePickerCell* cell = mCells[size_t(childIndex)].get()) OnCellClick(*cell, childIndex);
}

void DatePickerContent::RaiseStartSelection(int childIndex) {
    if (selectionMode == SelectionType::Single || !ValidIndex(childIndex) || size_t(childIndex) >= mCells.size())
        return;
    DatePickerCell* cell = mCells[size_t(childIndex)].get();
    if (!cell) return;
    const Day d = cell->DayValue();
    const bool append =
        mDatePickerInput && mDatePickerInput->MultipleSelectionValue() == MultipleSelectionInputValue::Append;
    // A range drag, or one without append, replaces the selection with its first day; an appending
    // drag in Multiple mode keeps what was selected.
    if (selectionMode == SelectionType::Range || !append) mSelection.SelectOne(d);
    mDragFirst = d;
    // The far end is already known if a cell was entered before the drag started.
    if (mDragTo)
        CommonMethods::SelectRange(*mDragTo, d, mDragSelectionRange);
    else
        mDragSelectionRange = {d};
    // A drag drops the anchor, so the next appending tap on an unselected day in Range mode starts
    // afresh from that day.
    mSelectionFirst.reset();
    // The grid also shows days of the neighbouring months, and a drag across them must not select
    // them.
    LimitRangeToMonth(mDragSelectionRange, mMonthFirst);
    mDragSelectionChanged = true;
}

// Moves the far end of the drag to this cell. The range is only a preview in mDragSelectionRange
// until EndSelection adds it to the selection.
void DatePickerContent::RaiseSelectionEnter(int childIndex, int /*fromChildIndex*/) {
    if (selectionMode == SelectionType::Single || !ValidIndex(childIndex) || size_t(childIndex) >= mCells.size())
        return;
    DatePickerCell* cell = mCells[size_t(childIndex)].get();
    if (!cell) return;
    mSelectionFirst.reset();
    mDragTo = cell->DayValue();
    if (mDragFirst && mDragTo) {
        CommonMethods::SelectRange(*mDragFirst, *mDragTo, mDragSelectionRange);
        LimitRangeToMonth(mDragSelectionRange, mMonthFirst);
    }
    mDragSelectionChanged = true;
}

// Leaving a cell needs no work, because entering the next one sets the new far end.
void DatePickerContent::RaiseSelectionExit(int /*childIndex*/, int /*fromChildIndex*/) {}

// Without both ends there is no range to add, so a press that entered no cell leaves the selection
// as the start made it. The changed flag makes the next Update redraw the cells without the
// preview.
void DatePickerContent::EndSelection() {
    if (selectionMode == SelectionType::Single) return;
    if (mDragFirst && mDragTo) {
        CommonMethods::SelectRange(*mDragFirst, *mDragTo, mDragSelectionRange);
        LimitRangeToMonth(mDragSelectionRange, mMonthFirst);
        mSelection.AddItems(mDragSelectionRange);
    }
    mDragSelectionRange.clear();
    mDragSelectionChanged = true;
    mDragFirst.reset();
    mDragTo.reset();
}

// --- The refresh ---

void DatePickerContent::UpdateSelection() {
    // Changes made within one frame share a single refresh, and both flags are cleared before it
    // runs.
    if (!mDragSelectionChanged && !mSelection.Changed()) return;
    mDragSelectionChanged = false;
    mSelection.SetChanged(false);
    RefreshSelection();
}

// Writes to a cell only where its marker or selected state differs, so it can be called often.
void DatePickerContent::RefreshSelection() {
    for (const Ref<DatePickerCell>& ref : mCells) {
        DatePickerCell* cell = ref.get();
        if (!cell) continue;
        const Day d = cell->DayValue();
        const bool inMonth = SameMonth(d, mMonthFirst);
        const auto marker = mMarkerColors.find(d);
        const Color wanted = marker == mMarkerColors.end() ? colors::Clear : marker->second;
        const Color has = cell->MarkerColor();
        const float dr = wanted.r - has.r, dg = wanted.g - has.g, db = wanted.b - has.b, da = wanted.a - has.a;
        // The squared distance is compared with 1e-10, so colours less than 0.00001 apart count as
        // equal.
        if (dr * dr + dg * dg + db * db + da * da >= 1e-10f) cell->SetMarkerColor(wanted);
        // A selected day outside the displayed month is not shown as selected, even if the grid
        // has a cell for it.
        const bool selected = inMonth && (mSelection.Contains(d) || mDragSelectionRange.contains(d));
        if (selected != cell->CellSelected()) cell->SetCellSelected(selected);
    }
}

}  // namespace zirra::home
