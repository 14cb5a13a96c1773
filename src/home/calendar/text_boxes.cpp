/*
 * Keeps two captions in step with a calendar's content. Each text box subscribes to one event of
 * the content it is bound to, the month title to display changes and the selection text to
 * selection changes, and rewrites its whole text when that event fires. Binding again drops the
 * old subscription first, and destruction drops the last one. A date that formats to nothing is
 * logged and leaves the previous text standing.
 */
#include "home/calendar/text_boxes.h"

#include "engine/data/texts.h"
#include "engine/world.h"
#include "home/calendar/date_picker_content.h"
#include "platform/log.h"
#include "services/localization.h"

namespace zirra::home {

std::string CalendarText(const Component& from, const std::string& key) {
    const Localization* texts = from.world().services().Get<Localization>();
    return texts ? texts->Text(key) : key;
}

void MonthTextBox::SetDateFormat(std::string format) {
    dateFormat = std::move(format);
    RefreshText();
}

void MonthTextBox::SetContent(DatePickerContent& content) {
    // Runs before the base call, while `Content` still refers to the previous content, whose event
    // `subscription_` belongs to.
    if (DatePickerContent* old = Content.get()) old->OnDisplayChanged.Unsubscribe(subscription_);
    DatePickerText::SetContent(content);
    subscription_ = content.OnDisplayChanged.Subscribe(*this, [this] { RefreshText(); });
    RefreshText();
}

void MonthTextBox::OnDestroy() {
    if (DatePickerContent* old = Content.get()) old->OnDisplayChanged.Unsubscribe(subscription_);
}

void MonthTextBox::RefreshText() {
    const DatePickerContent* content = Content.get();
    if (!content) return;
    const DateTime shown{content->DisplayDate()};
    const std::string month = FormatDate(shown, dateFormat_localization_month);
    const std::string year = FormatDate(shown, dateFormat_localization_year);
    if (month.empty() || year.empty()) {
        LogWarning("Invalid date format for text box - {}", dateFormat);
        return;
    }
    // For March 2027 the key is "Daily_Month_March_ID" and ", 2027" follows its text. The month
    // part must therefore format to the name that the keys use.
    SetText(CalendarText(*this, "Daily_Month_" + month + "_ID") + ", " + year);
}

void SelectionTextBox::SetContent(DatePickerContent& content) {
    if (DatePickerContent* old = Content.get()) old->OnSelectionChanged.Unsubscribe(subscription_);
    DatePickerText::SetContent(content);
    subscription_ = content.OnSelectionChanged.Subscribe(*this, [this] { RefreshText(); });
    RefreshText();
}

void SelectionTextBox::OnDestroy() {
    if (DatePickerContent* old = Content.get()) old->OnSelectionChanged.Unsubscribe(subscription_);
}

void SelectionTextBox::RefreshText() {
    DatePickerContent* content = Content.get();
    if (!content) return;
    DatePickerCollection& selection = content->Selection();
    if (selection.Count() == 0) {
        SetText(NothingSelectedString);
        return;
    }
    std::string shown = FormatDate(DateTime{selection.GetItem(0)}, DateFormat);
    // An empty result is an error only if a format was set; an empty `DateFormat` passes without a
    // warning.
    if (shown.empty() && !DateFormat.empty()) {
        LogWarning("Invalid date format for text box - {}", DateFormat);
        return;
    }
    // Days between the ends are not listed, so 3, 4 and 5 March read "Wed, Mar 3 ... Fri, Mar 5",
    // and so would 3 and 5 March alone.
    if (selection.Count() > 1)
        shown += Seperator + FormatDate(DateTime{selection.GetItem(selection.Count() - 1)}, DateFormat);
    SetText(std::move(shown));
}

}  // namespace zirra::home
