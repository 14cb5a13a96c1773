#pragma once

// The day cell of the calendar: a number over a background whose colour slides to the cell's state, a marker
// behind the number, and the daily challenge's marks (today's ring, the video mark of an earlier day, the won
// mark). Its three looks choose the label and background colours by state; a won day's marker always shows.

#include "engine/draw/sprite.h"
#include "home/calendar/date_picker_cell.h"
#include "home/calendar/date_picker_text.h"

namespace zirra {
class Image;
}

namespace zirra::home {

class StandardDatePickerCell final : public DatePickerCell {
public:
    Ref<DatePickerText> TextItem;
    Ref<Image> Mark;
    Ref<Image> Background;
    int TextSize = 14;
    home::FontStyle FontStyle = home::FontStyle::Bold;
    Color DayNameTextColor = colors::Black;
    Color EnabledTextColor = colors::Black, SelectedTextColor = colors::White, DisabledTextColor{0.5f, 0.5f, 0.5f, 1};
    Sprite MarkSprite;
    // The marker colour: the cell's `MarkerColor`.
    Color MarkSelectedColor = colors::Clear;
    Color SelectedBackgroundColor = colors::Black, EnabledBackgroundColor = colors::White,
          DisabledBackgroundColor = colors::Clear;
    // The label of a day after today, and the label and marker of a won day.
    Color AfterTodayTextColor{0.5f, 0.5f, 0.5f, 1};
    Color CompletedTextColor{0, 1, 0, 1}, CompletedMarkColor{0, 1, 0, 1};
    // Colour units a second; negative: no slide.
    float SlideSpeed = 0.9f;
    // The daily challenge's marks; each may be missing.
    Ref<Node> TodayRing, VideoMark, WonMark;

    Color MarkerColor() const override { return MarkSelectedColor; }
    void SetMarkerColor(Color color) override;
    bool CellSelected() const override { return mSelected; }
    void SetCellSelected(bool selected) override;
    bool CellEnabled() const override { return mEnabled; }
    void SetCellEnabled(bool enabled) override;
    Day DayValue() const override { return mDayValue; }
    void SetDayValue(Day day) override { mDayValue = day; }
    void SetText(const std::string& text) override;
    void SetText_DayName(const std::string& text) override;
    void SetInitialSettings(bool enabled, bool selected) override;
    void SetInitialSettings_AfterToday(bool enabled, bool selected) override;
    void SetInitialSettings_Completed(bool enabled, bool selected) override;
    void SetDayMarks(bool today, bool needsVideo, bool won) override;

    // The colour the background slides to.
    Color TargetColor;

    // After the cell's settings were changed by hand: the template hands its look to every cell of its calendar,
    // any other cell shows its standard look at once.
    void SettingsEdited();

protected:
    void OnDisable() override;

private:
    enum class Look { Standard, AfterToday, Completed };
    void AssignTextAndBackground(Look look, bool dontSlide);
    void SlideColor(Color target);
    Routine SlideToColor(Color target, float speed);

    bool mSelected = false;
    bool mEnabled = true;
    Day mDayValue{};
    RoutineHandle mSlideRoutine;
};

}  // namespace zirra::home
