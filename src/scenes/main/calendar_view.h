#pragma once

// The daily challenge's month view: a card with the month's bar and its three chests over a card with the month
// calendar (title between arrows, weekday heads, the day cells). The home screen places the view and drives the
// calendar through the returned parts.
//
// A day cell shows its state at a glance: won days are dark green with a check, playable days are light, an
// earlier day that needs a video carries the video mark, days after today are grey and take no tap, today has a
// gold ring and the selected day is violet.

#include <array>
#include <functional>

#include "engine/node.h"

namespace zirra {
class Button;
namespace home {
class DatePickerContent;
class DatePickerSettings;
}  // namespace home

struct CalendarView {
    Node* node = nullptr;
    // The calendar's root, the component the home screen keeps; its content is below.
    home::DatePickerSettings* settings = nullptr;
    home::DatePickerContent* content = nullptr;
    // The chests' buttons, shown while a reached chest waits to be opened.
    std::array<Button*, 3> chestButtons{};
};

// Builds the view filling `parent`. A press on chest n (1 to 3) calls `onChest(n)`; without it, the press opens
// the chest through the calendar (`GetReward_n`).
CalendarView BuildCalendarView(Node& parent, std::function<void(int chest)> onChest = {});

// The month calendar alone, filling `parent`: a white card with the title between arrows, the weekday heads and
// the grid, Monday first. The calendar's root settings go on `root` when given (an ancestor of `parent`, so that
// buttons elsewhere under it link to this calendar), else on the card. The daily view and the calendar samples
// are made of it.
struct MonthCalendar {
    Node* card = nullptr;
    home::DatePickerSettings* settings = nullptr;
    home::DatePickerContent* content = nullptr;
    Node* grid = nullptr;
};
MonthCalendar BuildMonthCalendar(Node& parent, const std::string& name, Node* root = nullptr);

}  // namespace zirra
