#pragma once

// The two text boxes over the grid: the month's title in the player's language ("March, 2027"), and the
// selected days ("Wed, Mar 3" or, for several, the first and the last joined by " ... ").

#include <string>

#include "home/calendar/date_picker_text.h"

namespace zirra::home {

class MonthTextBox final : public DatePickerText {
public:
    std::string dateFormat = "MMMM, yyyy";
    std::string dateFormat_localization_month = "MMMM";
    std::string dateFormat_localization_year = "yyyy";

    const std::string& DateFormat() const { return dateFormat; }
    void SetDateFormat(std::string format);
    void RefreshText();

    void SetContent(DatePickerContent& content) override;
    std::string EditorTitle() const override { return "Month Text Box - " + node().name(); }

protected:
    void OnDestroy() override;

private:
    uint64_t subscription_ = 0;
};

class SelectionTextBox final : public DatePickerText {
public:
    std::string DateFormat = "ddd, MMM d";
    std::string Seperator = " ... ";
    std::string NothingSelectedString;

    void RefreshText();

    void SetContent(DatePickerContent& content) override;
    std::string EditorTitle() const override { return "Selection Text Box - " + node().name(); }

protected:
    void OnDestroy() override;

private:
    uint64_t subscription_ = 0;
};

// The text of `key` in the player's language; the key itself without the texts service.
std::string CalendarText(const Component& from, const std::string& key);

}  // namespace zirra::home
