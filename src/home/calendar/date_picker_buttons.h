#pragma once

// The calendar's buttons: a button on the element's node that, once linked, moves the displayed month or year or
// selects today.

#include "home/calendar/date_picker_settings.h"

namespace zirra {
class Button;
class Graphic;
class Text;
}  // namespace zirra

namespace zirra::home {

class DatePickerButton : public DatePickerElement, public IDatePickerSettingsItem {
public:
    // Scene references for the button's look; the behaviour does not use them.
    Ref<Graphic> TargetImage;
    Ref<zirra::Text> TargetText;

    DatePickerContent* Content() const { return content_.get(); }
    virtual void RaiseClicked() = 0;

    void SetMain(DatePickerSettings&) override {}
    void SetContent(DatePickerContent& content) override;
    int Order() const override { return 8; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<Button> mButton;
    uint64_t subscription_ = 0;
    Ref<DatePickerContent> content_;
};

class NextMonthButton final : public DatePickerButton {
public:
    void RaiseClicked() override;
    std::string EditorTitle() const override { return "Next Month Button"; }
};

class PrevMonthButton final : public DatePickerButton {
public:
    void RaiseClicked() override;
    std::string EditorTitle() const override { return "Prev Month Button"; }
};

class NextYearButton final : public DatePickerButton {
public:
    void RaiseClicked() override;
    std::string EditorTitle() const override { return "Next Year Button"; }
};

class PrevYearButton final : public DatePickerButton {
public:
    void RaiseClicked() override;
    std::string EditorTitle() const override { return "Prev Year Button"; }
};

class TodayButton final : public DatePickerButton {
public:
    void RaiseClicked() override;
    std::string EditorTitle() const override { return "Today Button"; }
};

}  // namespace zirra::home
