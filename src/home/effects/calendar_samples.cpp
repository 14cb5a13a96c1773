/*
 * Drives a calendar from outside, through its settings component. Both samples look the content up
 * again at each use, subscribe to its events in `Start` and answer them by writing text or
 * disabling a cell. A missing reference makes a call do nothing.
 */
#include "home/effects/calendar_samples.h"

#include "engine/data/texts.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/calendar/date_picker_content.h"

namespace zirra::home {

namespace {

// Null for an unset reference as well as for settings without content, so callers need a single
// test.
DatePickerContent* ContentOf(const Ref<DatePickerSettings>& settings) {
    DatePickerSettings* root = settings.get();
    return root ? root->Content() : nullptr;
}

}  // namespace

void DisplayTutorial::Start() {
    DisplayChanged();
    // The content must exist by now, since this is the one place where the sample subscribes.
    if (DatePickerContent* content = ContentOf(Picker))
        content->OnDisplayChanged.Subscribe(*this, [this] { DisplayChanged(); });
}

void DisplayTutorial::ModifyYear() {
    DatePickerContent* content = ContentOf(Picker);
    if (!content || !YearText) return;
    if (const std::optional<int32_t> year = ParseInt(YearText->text())) content->SetYear(*year);
}

void DisplayTutorial::DisplayChanged() {
    DatePickerContent* content = ContentOf(Picker);
    if (Text* info = InfoText.get(); info && content)
        info->SetText(FormatDate(DateTime{content->DisplayDate()}, "MM-yyyy"));
}

void SelectionTutorial::Start() {
    DatePickerContent* content = ContentOf(DatePicker);
    if (!content) return;
    content->OnSelectionChanged.Subscribe(*this, [this] { OnSelectionChanged(); });
    content->OnDisplayChanged.Subscribe(*this, [this] { OnDisplayChanged(); });
    // Fills the text once by hand so that it is right before the first selection event.
    ShowAllSelectedDates();
    content->SetMarkerColor(TodayOf(world()), Color{1, 0, 0, 1});
}

void SelectionTutorial::SelectSingleDate() {
    if (DatePickerContent* content = ContentOf(DatePicker)) content->Selection().SelectOne(TodayOf(world()));
}

void SelectionTutorial::SelectDateRange() {
    const Day today = TodayOf(world());
    if (DatePickerContent* content = ContentOf(DatePicker))
        content->Selection().SelectRange(today, today + std::chrono::days{5});
}

void SelectionTutorial::ShowAllSelectedDates() {
    Text* info = InfoText.get();
    DatePickerContent* content = ContentOf(DatePicker);
    if (!info || !content) return;
    std::string text;
    DatePickerCollection& selection = content->Selection();
    // Each date brings its own line break in front, so the text begins with an empty line. An
    // empty selection clears the text.
    for (int i = 0; i < selection.Count(); ++i)
        text += "\r\n" + FormatDate(DateTime{selection.GetItem(i)}, "MM/dd/yyyy");
    info->SetText(text);
}

void SelectionTutorial::OnDisplayChanged() {
    DatePickerContent* content = ContentOf(DatePicker);
    if (!content) return;
    // The cell is looked up by date at each display change, because another month may show today
    // in another cell or not at all; a null result is skipped.
    if (DatePickerCell* cell = content->GetCellObjectByDate(TodayOf(world()))) cell->SetCellEnabled(false);
}

}  // namespace zirra::home
