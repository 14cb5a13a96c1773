/*
 * Ties a button, a date picker pop-over and a label together: the button opens and closes the
 * pop-over, and a change of selection updates the label and closes it. Start makes the
 * subscriptions and hides the pop-over. While it is open, an invisible blocker one sorting step
 * below it takes clicks elsewhere and calls Hide. The base class chooses the text, and the two
 * label classes draw it with rich text off or on.
 */
#include "home/calendar/date_picker_drop_down.h"

#include "engine/data/texts.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/calendar/common_methods.h"
#include "home/calendar/date_picker_content.h"
#include "platform/log.h"

namespace zirra::home {

void DatePickerDropDownBase::Start() {
    InitDropDown();
}

void DatePickerDropDownBase::InitDropDown() {
    if (Button* button = DropDownButton.get())
        button->onClick.Subscribe(*this, [this] { ButtonClicked(); });
    else
        LogWarning("Drop Down Button Not Assigned");
    DatePickerSettings* popOver = DropDownContent.get();
    // A missing button only logs a warning and the setup goes on, but without a pop-over there is
    // nothing left to set up.
    if (!popOver) {
        LogWarning("Drop Down Content Not Assigned");
        return;
    }
    if (DatePickerContent* content = popOver->Content()) {
        // GetSelectedDate gives a date only for exactly one selected day, so the pop-over is kept
        // in Single mode.
        content->SetSelectionMode(SelectionType::Single);
        content->OnSelectionChanged.Subscribe(*this, [this] { SelectionChanged(); });
    }
    popOver->node().SetActive(false);
    // Show does nothing for a pop-over without a canvas, so one is ensured here.
    CommonMethods::EnsureComponent<Canvas>(popOver->node());
}

bool DatePickerDropDownBase::IsShown() const {
    const DatePickerSettings* popOver = DropDownContent.get();
    return popOver && popOver->node().activeSelf();
}

void DatePickerDropDownBase::ButtonClicked() {
    if (!DropDownContent) return;
    IsShown() ? Hide() : Show();
}

void DatePickerDropDownBase::Show() {
    DatePickerSettings* popOver = DropDownContent.get();
    if (!popOver) return;
    Canvas* layer = popOver->node().Get<Canvas>();
    if (!layer) return;
    popOver->node().SetActive(true);
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(kPopOverOrder);
    CreateBlocker();
}

void DatePickerDropDownBase::CreateBlocker() {
    Node* parent = node().parent();
    Canvas* canvas = parent ? parent->GetInParent<Canvas>() : node().Get<Canvas>();
    if (!canvas) return;
    // The previous blocker goes first, so that no more than one is left to take clicks.
    CommonMethods::SafeDestroy(mBlocker.get());
    Node& blocker = canvas->node().AddChild("Blocker");
    blocker.Stretch();
    Canvas& layer = blocker.Add<Canvas>();
    layer.SetOverrideSorting(true);
    const Canvas* popOver = DropDownContent ? DropDownContent->node().Get<Canvas>() : nullptr;
    // Read after Show has set the pop-over's order, so the blocker lands just beneath it and the
    // days stay clickable.
    layer.SetSortingOrder((popOver ? popOver->sortingOrder() : kPopOverOrder) - 1);
    blocker.Add<Image>().SetColor(colors::Clear);
    blocker.Add<Button>().onClick.Subscribe(*this, [this] { Hide(); });
    mBlocker = &blocker;
}

// Also runs when nothing is open, since SelectionChanged calls it on every change.
void DatePickerDropDownBase::Hide() {
    if (DatePickerSettings* popOver = DropDownContent.get()) popOver->node().SetActive(false);
    CommonMethods::SafeDestroy(mBlocker.get());
    mBlocker.reset();
}

std::optional<std::chrono::sys_days> DatePickerDropDownBase::GetSelectedDate() const {
    DatePickerSettings* popOver = DropDownContent.get();
    DatePickerContent* content = popOver ? popOver->Content() : nullptr;
    if (!content || content->Selection().Count() != 1) return std::nullopt;
    return content->Selection().GetItem(0);
}

void DatePickerDropDownBase::SelectionChanged() {
    // The prompt stays when no single day is selected or when the format gives an empty text.
    std::string text = NoSelectionPrompt;
    if (const std::optional<Day> chosen = GetSelectedDate()) {
        const std::string formatted = FormatDate(DateTime{*chosen}, labelDateFormat);
        if (formatted.empty())
            LogWarning("the format specified for the drop down is not valid");
        else
            text = formatted;
    }
    SetText(text);
    Hide();
}

void DatePickerDropDown::SetText(const std::string& text) {
    if (zirra::Text* label = Label.get()) {
        label->SetRichText(false);
        label->SetText(text);
    }
}

void DatePickerDropDownRichText::SetText(const std::string& text) {
    if (zirra::Text* label = Label.get()) {
        // Rich text is on here, so markup in the prompt is applied; the plain label turns it off.
        label->SetRichText(true);
        label->SetText(text);
    }
}

}  // namespace zirra::home
