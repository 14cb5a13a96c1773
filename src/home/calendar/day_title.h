#pragma once

// The weekday header over the grid: seven cells from the content's first day of the week, each showing the
// first three letters of the weekday's name in the player's language. Rebuilt whenever the content's settings
// change.

#include "home/calendar/date_picker_content.h"

namespace zirra::home {

class DayTitle final : public DatePickerElement, public IDatePickerSettingsItem {
public:
    DatePickerContent::CellTemplate CellTemplate;
    std::string Format = "ddd";
    std::string Format_Localization = "dddd";

    void Invalidate() { mInvalid = true; }
    void OnSettingsChanged() override { mInvalid = true; }
    void SetMain(DatePickerSettings&) override {}
    void SetContent(DatePickerContent& content) override;
    std::string EditorTitle() const override { return "Day Title"; }
    int Order() const override { return 8; }
    const std::vector<Ref<DatePickerCell>>& cells() const { return cells_; }

protected:
    void Start() override;
    void Update() override;

private:
    void GenerateCells();

    Ref<DatePickerContent> mContent;
    bool mInvalid = true;
    std::vector<Ref<DatePickerCell>> cells_;
    std::vector<Ref<Node>> generated_;
};

// The first `count` characters of a UTF-8 text (whole characters, never half of one).
std::string FirstCharacters(const std::string& text, size_t count);

}  // namespace zirra::home
