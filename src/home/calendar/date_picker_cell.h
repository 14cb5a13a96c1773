#pragma once

// One day of the calendar's grid, as the content drives it: the date it shows, its label, whether it is selected
// and whether it takes a tap, its marker colour, and three looks that a month fill chooses from (a day of the
// month, a day after today, a won day).

#include <string>

#include "engine/component.h"
#include "engine/geometry.h"
#include "home/calendar/calendar_days.h"

namespace zirra::home {

class DatePickerCell : public Component {
public:
    virtual Color MarkerColor() const = 0;
    virtual void SetMarkerColor(Color color) = 0;
    virtual bool CellSelected() const = 0;
    virtual void SetCellSelected(bool selected) = 0;
    // Only an enabled cell reacts to a tap.
    virtual bool CellEnabled() const = 0;
    virtual void SetCellEnabled(bool enabled) = 0;
    virtual Day DayValue() const = 0;
    virtual void SetDayValue(Day day) = 0;
    // The day's number.
    virtual void SetText(const std::string& text) = 0;
    // A weekday name, in a header cell.
    virtual void SetText_DayName(const std::string& text) = 0;
    virtual void SetInitialSettings(bool enabled, bool selected) = 0;
    virtual void SetInitialSettings_AfterToday(bool enabled, bool selected) = 0;
    virtual void SetInitialSettings_Completed(bool enabled, bool selected) = 0;
    // What the daily challenge says of the day beside its look: it is today, it needs a video first, it is won.
    // Every fill sets all three; a cell without such marks ignores them.
    virtual void SetDayMarks(bool /*today*/, bool /*needsVideo*/, bool /*won*/) {}
};

}  // namespace zirra::home
