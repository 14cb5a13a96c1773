/*
 * Keeps the selected days in an ordered set; the operations compare or edit it first and call
 * `Report` only if something changed. `Report` also marks the indexed copy stale, and `GetItem`
 * rebuilds that copy on the next read.
 */
#include "home/calendar/date_picker_collection.h"

#include "home/calendar/common_methods.h"
#include "platform/log.h"

namespace zirra::home {

Day DatePickerCollection::GetItem(int index) {
    // A set has no access by index, so its days are copied to a vector, once per change rather
    // than on each call.
    if (mInvalid) {
        mItems.assign(mData.begin(), mData.end());
        mInvalid = false;
    }
    if (index < 0 || index >= int(mItems.size())) {
        LogError("[DatePickerCollection] No selected day {} of {}", index, mItems.size());
        return Day{};
    }
    return mItems[size_t(index)];
}

void DatePickerCollection::Report() {
    // Both flags are set before the event, so a listener that calls `Changed` or `GetItem` already
    // sees the new state.
    mChanged = true;
    mInvalid = true;
    InnerSelectionModified.Invoke();
}

void DatePickerCollection::Add(Day day) {
    if (mData.insert(day).second) Report();
}

void DatePickerCollection::Remove(Day day) {
    if (mData.erase(day) == 0) return;
    // Runs before the report so that listeners don't meet an empty set. Removing today when it is
    // the only day puts it straight back, and that is still reported.
    ValidateNonEmpty();
    Report();
}

void DatePickerCollection::SelectOne(Day day) {
    if (IsSingleDateSelected(day)) return;
    mData.clear();
    mData.insert(day);
    Report();
}

void DatePickerCollection::SelectRange(Day from, Day to) {
    if (CommonMethods::IsRangeSelected(from, to, mData)) return;
    CommonMethods::SelectRange(from, to, mData);
    Report();
}

void DatePickerCollection::AddItems(const DaySet& days) {
    bool added = false;
    // The insert stands on the right of |=, which does not short-circuit, so every day is inserted
    // even after one was new.
    for (Day day : days) added |= mData.insert(day).second;
    if (added) Report();
}

void DatePickerCollection::Clear() {
    if (mData.empty()) return;
    // Clearing would only bring today back, so nothing would change and nothing is reported.
    if (!mAllowEmpty && IsSingleDateSelected(today())) return;
    mData.clear();
    ValidateNonEmpty();
    Report();
}

void DatePickerCollection::Invalidate() {
    Report();
}

// Does not report by itself; the callers here do so once their whole change is made.
void DatePickerCollection::ValidateNonEmpty() {
    if (!mAllowEmpty && mData.empty()) mData.insert(today());
}

void DatePickerCollection::SetAllowEmpty(bool allow) {
    mAllowEmpty = allow;
    if (!allow && mData.empty()) {
        ValidateNonEmpty();
        Report();
    }
}

}  // namespace zirra::home
