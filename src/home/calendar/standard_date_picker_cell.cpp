/*
 * Paints a day cell from its selected and enabled flags and a look passed in by the caller.
 * Setters for a single value repaint with a sliding background, while the initial settings repaint
 * at once, which suits cells being filled with new days. Both go through AssignTextAndBackground,
 * which sets label and marker directly and lets only the background slide. At most one slide is
 * tracked at a time, and each repaint stops the earlier one before touching the background. The
 * look isn't stored, so a later single-value setter paints the Standard one.
 */
#include "home/calendar/standard_date_picker_cell.h"

#include <cmath>

#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "home/calendar/common_methods.h"
#include "home/calendar/date_picker_settings.h"

namespace zirra::home {

namespace {

// Squared, to spare the root in comparisons: the 0.0001 used below means a distance of 0.01 across
// the four channels.
float Distance2(const Color& a, const Color& b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

void Show(const Ref<Node>& node, bool shown) {
    if (Node* n = node.get()) n->SetActive(shown);
}

}  // namespace

void StandardDatePickerCell::SetMarkerColor(Color color) {
    MarkSelectedColor = color;
    AssignTextAndBackground(Look::Standard, false);
}

void StandardDatePickerCell::SetCellSelected(bool selected) {
    mSelected = selected;
    AssignTextAndBackground(Look::Standard, false);
}

void StandardDatePickerCell::SetCellEnabled(bool enabled) {
    mEnabled = enabled;
    AssignTextAndBackground(Look::Standard, false);
}

void StandardDatePickerCell::SetText(const std::string& text) {
    if (DatePickerText* label = TextItem.get()) label->SetText(text);
}

void StandardDatePickerCell::SetText_DayName(const std::string& text) {
    if (DatePickerText* label = TextItem.get()) {
        label->SetText(text);
        // Lasts until the next repaint, which sets the label colour by state again.
        label->SetColor(DayNameTextColor);
    }
}

void StandardDatePickerCell::SetInitialSettings(bool enabled, bool selected) {
    mEnabled = enabled;
    mSelected = selected;
    AssignTextAndBackground(Look::Standard, true);
}

void StandardDatePickerCell::SetInitialSettings_AfterToday(bool enabled, bool selected) {
    mEnabled = enabled;
    mSelected = selected;
    AssignTextAndBackground(Look::AfterToday, true);
}

void StandardDatePickerCell::SetInitialSettings_Completed(bool enabled, bool selected) {
    mEnabled = enabled;
    mSelected = selected;
    AssignTextAndBackground(Look::Completed, true);
}

void StandardDatePickerCell::SetDayMarks(bool today, bool needsVideo, bool won) {
    // The three marks are independent of the look and flags, and a repaint leaves them alone.
    Show(TodayRing, today);
    Show(VideoMark, needsVideo);
    Show(WonMark, won);
}

void StandardDatePickerCell::AssignTextAndBackground(Look look, bool dontSlide) {
    // Selected outranks enabled, and enabled outranks the look. A disabled, unselected AfterToday
    // cell gets AfterTodayTextColor over the disabled background; an enabled Completed cell gets
    // the enabled colours, and only its marker shows the look.
    Color label = DisabledTextColor, background = DisabledBackgroundColor;
    if (mSelected) {
        label = SelectedTextColor;
        background = SelectedBackgroundColor;
    } else if (mEnabled) {
        label = EnabledTextColor;
        background = EnabledBackgroundColor;
    } else if (look == Look::AfterToday) {
        label = AfterTodayTextColor;
    } else if (look == Look::Completed) {
        label = CompletedTextColor;
    }
    if (Image* mark = Mark.get()) {
        mark->SetColor(look == Look::Completed ? CompletedMarkColor : MarkSelectedColor);
        // An unset sprite leaves the image's own in place, and an equal one isn't assigned again.
        if (MarkSprite && !(mark->sprite() == MarkSprite)) mark->SetSprite(MarkSprite);
    }
    if (DatePickerText* text = TextItem.get()) {
        text->SetColor(label);
        text->SetTextSize(TextSize);
        text->SetStyle(FontStyle);
    }
    if (dontSlide) {
        // A slide left running would overwrite the new colour on its next frame.
        StopRoutine(mSlideRoutine);
        mSlideRoutine = {};
        if (Image* image = Background.get()) image->SetColor(background);
    } else {
        SlideColor(background);
    }
}

void StandardDatePickerCell::SlideColor(Color target) {
    Image* image = Background.get();
    if (!image) return;
    // The stopped slide leaves the background wherever it had got to, and the new one starts from
    // that colour, so quick changes of state don't jump.
    StopRoutine(mSlideRoutine);
    mSlideRoutine = {};
    if (Distance2(image->color(), target) < 0.0001f) return;
    // An inactive cell can't run the slide, so it takes the colour directly, as it does with a
    // negative speed. A speed of 0 still starts a slide, but one that makes no progress.
    if (isActiveAndEnabled() && SlideSpeed >= 0)
        mSlideRoutine = StartRoutine(SlideToColor(target, SlideSpeed));
    else
        image->SetColor(target);
}

Routine StandardDatePickerCell::SlideToColor(Color target, float speed) {
    // Recorded before the first wait, so OnDisable knows where an interrupted slide was heading.
    TargetColor = target;
    Image* image = Background.get();
    if (!image) co_return;
    const Color start = image->color();
    const float distance = std::sqrt(Distance2(start, target));
    double t = 0;
    // The background is checked anew each frame, as it may disappear during a wait.
    while (Background && Distance2(Background->color(), target) >= 0.0001f) {
        // Dividing by the distance makes the speed constant whatever the colours. Opaque white to
        // black is about 1.73 apart, so at 0.9 a second it takes about 1.9 seconds. The first pass
        // has t = 0 and shows the start colour.
        const float along = distance > 0 ? std::clamp(float(t) * speed / distance, 0.f, 1.f) : 1.f;
        Background->SetColor(Color::Lerp(start, target, along));
        t += time().deltaTime;
        co_await NextFrame();
    }
    if (Background) Background->SetColor(target);  // close enough is the target itself, not a hair short of it
}

void StandardDatePickerCell::SettingsEdited() {
    // The template mark decides the role: without it the edit concerns this cell alone.
    if (!node().Get<DatePickerCellTemplate>()) {
        AssignTextAndBackground(Look::Standard, true);
        return;
    }
    const DatePickerSettings* root = node().GetInParent<DatePickerSettings>();
    if (!root) return;
    // The search starts at the calendar's root, so it also reaches cells outside the day grid,
    // such as the weekday header's.
    for (StandardDatePickerCell* other : root->node().GetAllInChildren<StandardDatePickerCell>(true)) {
        if (other == this) continue;
        other->TextSize = TextSize;
        other->FontStyle = FontStyle;
        other->DayNameTextColor = DayNameTextColor;
        other->EnabledTextColor = EnabledTextColor;
        other->SelectedTextColor = SelectedTextColor;
        other->DisabledTextColor = DisabledTextColor;
        other->AfterTodayTextColor = AfterTodayTextColor;
        other->CompletedTextColor = CompletedTextColor;
        other->CompletedMarkColor = CompletedMarkColor;
        other->MarkSprite = MarkSprite;
        other->MarkSelectedColor = MarkSelectedColor;
        other->SelectedBackgroundColor = SelectedBackgroundColor;
        other->EnabledBackgroundColor = EnabledBackgroundColor;
        other->DisabledBackgroundColor = DisabledBackgroundColor;
        other->SlideSpeed = SlideSpeed;
        // Repaints after all values are copied. Selected and enabled flags aren't copied, so each
        // cell shows the new look in its own state.
        other->AssignTextAndBackground(Look::Standard, true);
    }
}

void StandardDatePickerCell::OnDisable() {
    if (!mSlideRoutine) return;
    StopRoutine(mSlideRoutine);
    mSlideRoutine = {};
    // Jumps to the end of the slide, so a cell hidden midway doesn't come back in a blended
    // colour.
    if (Image* image = Background.get()) image->SetColor(TargetColor);
}

}  // namespace zirra::home
