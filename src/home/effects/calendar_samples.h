#pragma once

// Two small demonstrations of the calendar: one shows the displayed month and jumps to a typed year, the other
// selects days from code, lists what is selected and marks today.

#include "engine/component.h"

namespace zirra {
class Text;
}

namespace zirra::home {

class DatePickerSettings;

class DisplayTutorial final : public Component {
public:
    Ref<DatePickerSettings> Picker;
    // The year to show, as typed.
    Ref<zirra::Text> YearText;
    Ref<zirra::Text> InfoText;

    // Shows the typed year; a text that is not a whole number is ignored.
    void ModifyYear();
    // Writes the displayed month as "MM-yyyy".
    void DisplayChanged();

protected:
    void Start() override;
};

class SelectionTutorial final : public Component {
public:
    Ref<DatePickerSettings> DatePicker;
    Ref<zirra::Text> InfoText;

    void SelectSingleDate();
    // Today and the five days after it.
    void SelectDateRange();
    // Every selected day in ascending order, each on a line of its own.
    void ShowAllSelectedDates();
    void OnSelectionChanged() { ShowAllSelectedDates(); }
    // Today's cell takes no tap.
    void OnDisplayChanged();

protected:
    void Start() override;
};

// Kept for scenes that name them; they do nothing.
class YearCombo final : public Component {};
class MainScene final : public Component {};

}  // namespace zirra::home
