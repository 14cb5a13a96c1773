/*
 * Links a `Button` on the same node to the calendar: `Start` subscribes to its click, and each
 * subclass's `RaiseClicked` passes the click on to the content given by `SetContent`.
 */
#include "home/calendar/date_picker_buttons.h"

#include "engine/node.h"
#include "engine/ui/controls/button.h"
#include "home/calendar/date_picker_content.h"

namespace zirra::home {

void DatePickerButton::Start() {
    SetLinkedElements();
    mButton = node().Get<Button>();
    if (Button* button = mButton.get()) subscription_ = button->onClick.Subscribe(*this, [this] { RaiseClicked(); });
}

void DatePickerButton::OnDestroy() {
    // A node without a `Button` never subscribed, so there is nothing to take back.
    if (Button* button = mButton.get()) button->onClick.Unsubscribe(subscription_);
}

void DatePickerButton::SetContent(DatePickerContent& content) {
    content_ = &content;
}

void NextMonthButton::RaiseClicked() {
    // Until `SetContent` has been called there is no content, and a click does nothing.
    if (DatePickerContent* content = Content()) content->NextMonth();
}

void PrevMonthButton::RaiseClicked() {
    if (DatePickerContent* content = Content()) content->PrevMonth();
}

void NextYearButton::RaiseClicked() {
    if (DatePickerContent* content = Content()) content->NextYear();
}

void PrevYearButton::RaiseClicked() {
    if (DatePickerContent* content = Content()) content->PrevYear();
}

void TodayButton::RaiseClicked() {
    // Today is read at the click, not stored, so it stays right when the date changes while the
    // calendar is open.
    if (DatePickerContent* content = Content()) content->Selection().SelectOne(TodayOf(content->world()));
}

}  // namespace zirra::home
