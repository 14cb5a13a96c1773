#pragma once

// The calendar's selected days. Every date is reduced to its day. Each operation that really changes the set
// marks it changed and tells its listeners once; one that changes nothing says nothing. Unless empty selections
// are allowed, a removal or a clear never leaves it empty: today comes back.

#include <functional>
#include <vector>

#include "engine/event.h"
#include "home/calendar/calendar_days.h"

namespace zirra::home {

class DatePickerCollection {
public:
    // Where today comes from, for the non-empty rule; the content hands in its world's clock.
    std::function<Day()> today = [] { return std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()); };

    int Count() const { return int(mData.size()); }
    // The index-th day in ascending order; an index outside 0 .. Count() - 1 is logged and gives the empty day.
    Day GetItem(int index);
    bool Contains(Day day) const { return mData.contains(day); }
    // The set is exactly that day.
    bool IsSingleDateSelected(Day day) const { return mData.size() == 1 && Contains(day); }
    const DaySet& days() const { return mData; }

    void Add(Day day);
    void Remove(Day day);
    void SelectOne(Day day);
    void SelectRange(Day from, Day to);
    void AddItems(const DaySet& days);
    void Clear();
    // Reports a change without one, so that the content refreshes.
    void Invalidate();
    void ValidateNonEmpty();

    // What the content alone reads and clears: the private side of the collection.
    bool Changed() const { return mChanged; }
    void SetChanged(bool changed) { mChanged = changed; }
    bool AllowEmpty() const { return mAllowEmpty; }
    void SetAllowEmpty(bool allow);
    Event<>& SelectionModified() { return InnerSelectionModified; }

private:
    void Report();

    bool mInvalid = true;
    DaySet mData;
    bool mChanged = false;
    bool mAllowEmpty = false;
    std::vector<Day> mItems;
    Event<> InnerSelectionModified;
};

}  // namespace zirra::home
