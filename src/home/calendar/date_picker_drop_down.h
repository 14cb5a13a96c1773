#pragma once

// A button that opens a calendar as a pop-over, with a label showing the chosen day. While the pop-over is open
// a see-through blocker under it takes every tap outside it and closes it; choosing a day closes it too.

#include <chrono>
#include <optional>
#include <string>

#include "engine/component.h"

namespace zirra {
class Button;
class Text;
}  // namespace zirra

namespace zirra::home {

class DatePickerSettings;

class DatePickerDropDownBase : public Component {
public:
    static constexpr int kPopOverOrder = 30000;

    std::string NoSelectionPrompt = "Select a date...";
    std::string labelDateFormat = "d";
    // The pop-over calendar.
    Ref<DatePickerSettings> DropDownContent;
    Ref<Button> DropDownButton;

    void Show();
    void Hide();
    bool IsShown() const;
    // The chosen day, when exactly one is chosen.
    std::optional<std::chrono::sys_days> GetSelectedDate() const;
    void ButtonClicked();
    void SelectionChanged();
    virtual void SetText(const std::string& text) = 0;
    virtual void CreateBlocker();

protected:
    void Start() override;

private:
    void InitDropDown();

    Ref<Node> mBlocker;
};

class DatePickerDropDown final : public DatePickerDropDownBase {
public:
    Ref<zirra::Text> Label;
    void SetText(const std::string& text) override;
};

// The same with a label that reads markup.
class DatePickerDropDownRichText final : public DatePickerDropDownBase {
public:
    Ref<zirra::Text> Label;
    void SetText(const std::string& text) override;
};

}  // namespace zirra::home
