/*
 * Builds the row of weekday names by cloning a template cell seven times, starting from the week
 * that contains today. Changes only raise a flag, and the next Update rebuilds the whole row, so
 * several changes in one frame cost one rebuild. The dates serve to get the weekday names and are
 * also stored in the cells.
 */
#include "home/calendar/day_title.h"

#include "engine/data/texts.h"
#include "engine/text/utf8.h"
#include "engine/world.h"
#include "home/calendar/common_methods.h"
#include "home/calendar/text_boxes.h"
#include "platform/log.h"

namespace zirra::home {

std::string FirstCharacters(const std::string& text, size_t count) {
    size_t end = 0;
    // Steps by whole clusters and stops at the end of the text, so a count of 3 turns "Monday"
    // into "Mon" and returns a shorter text whole.
    for (size_t i = 0; i < count && end < text.size(); ++i) end = NextClusterBoundary(text, end);
    return text.substr(0, end);
}

void DayTitle::Start() {
    SetLinkedElements();
    mInvalid = true;
}

void DayTitle::SetContent(DatePickerContent& content) {
    mContent = &content;
    mInvalid = true;
}

void DayTitle::Update() {
    if (!mInvalid) return;
    // Cleared before building: if the template or content is missing, the row stays empty until
    // something invalidates it again.
    mInvalid = false;
    GenerateCells();
}

void DayTitle::GenerateCells() {
    for (Ref<Node>& made : generated_) CommonMethods::SafeDestroy(made.get());
    generated_.clear();
    cells_.clear();
    const DatePickerContent* content = mContent.get();
    if (!CellTemplate || !content) return;
    const Day today = TodayOf(world());
    int offset = WeekdayOf(today) - content->FirstDayOfWeek();
    // Keeps the start on or before today. Weekday 0 with a first day of 1 gives -1, which becomes
    // 6, so the row starts six days back.
    if (offset < 0) offset += 7;
    const Day weekStart = today - std::chrono::days{offset};
    for (int i = 0; i < 7; ++i) {
        const Day day = weekStart + std::chrono::days{i};
        DatePickerCell& cell = CellTemplate(node());
        Node& made = cell.node();
        // A clone still carrying the template mark would hand its look to the other cells when its
        // settings are edited.
        if (auto* mark = made.Get<DatePickerCellTemplate>()) world().Destroy(*mark);
        CommonMethods::HideObject(made);
        made.SetName(fmt::format("day_{}", i));
        made.SetActive(true);
        CommonMethods::EnsureComponent<IDateTimeItem>(made);
        const float w = 1.f / 7;
        // Right to left mirrors the slots: day 0 gets x = 1 - 0 - 1/7 = 6/7, the rightmost
        // seventh.
        const float x = content->RightToLeft() ? 1 - float(i) * w - w : float(i) * w;
        made.SetAnchors({x, 0}, {x + w, 1});
        made.SetAnchoredPosition({0, 0});
        made.SetSizeDelta({0, 0});
        // Comes before the name, since it paints the label in the enabled colour and
        // SetText_DayName then replaces that with the day name colour.
        cell.SetInitialSettings(true, false);
        cell.SetDayValue(day);
        // The formatted weekday becomes part of the key for the translated name; only the
        // translation is cut to three characters.
        const std::string name = FormatDate(DateTime{day}, Format_Localization);
        if (name.empty()) {
            LogWarning("invalid format in day title");
        } else {
            cell.SetText_DayName(FirstCharacters(CalendarText(*this, "Daily_Week_" + name + "_ID"), 3));
        }
        cells_.push_back(&cell);
        generated_.push_back(&made);
    }
}

}  // namespace zirra::home
