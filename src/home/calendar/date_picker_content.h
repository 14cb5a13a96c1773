#pragma once

// The calendar's board: the 6 x 7 grid of day cells, the displayed month and how it moves, the selection and the
// day markers, and the daily-challenge summary of the month (won days, the progress bar with its milestones and
// the three monthly chests).
//
// The grid is rebuilt from `cellTemplate` when it starts, on the frame after, and whenever the year range
// changes. Every fill writes the month into the cells, decides each in-month day's look from its day state, draws
// the summary, makes the initial selection and raises `OnDisplayChanged`.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/event.h"
#include "engine/geometry.h"
#include "home/calendar/date_picker_cell.h"
#include "home/calendar/date_picker_collection.h"
#include "home/calendar/date_picker_input.h"
#include "home/calendar/date_picker_settings.h"

namespace zirra {
class Graphic;
class Image;
class Preferences;
class Text;
}  // namespace zirra

namespace zirra::home {

// The day states the daily challenge keeps, one preference a day.
inline constexpr int kDayWon = 2;
// "DailyChallenge_" and the day as yyyyMMdd.
std::string DayStateKey(Day day);
// "reward_N_Month_" and the month as yyyyMM, for the chests 1 to 3.
std::string ChestKey(int chest, Day month);

class DatePickerContent final : public Component, public IDatePickerPrivate, public IDatePickerSettingsItem {
public:
    static constexpr int RowCount = 6;
    static constexpr int ColumnCount = 7;
    static constexpr int CellCount = RowCount * ColumnCount;
    // Makes one day cell under the given parent: the scene's cell template.
    using CellTemplate = std::function<DatePickerCell&(Node& parent)>;

    // --- Scene values ---
    bool isOpen = false;
    int firstDayOfWeek = 0;  // 0 Sunday .. 6 Saturday
    bool rightToLeft = false, bottomToTop = false;
    CellTemplate cellTemplate;
    SelectionType selectionMode = SelectionType::Single;
    bool allowEmptySelection = false;
    int startYear = 1960, endYear = 2030;
    // The fill reads the days' challenge states, draws the month's summary and selects the day to play. A plain
    // date picker (a drop-down's pop-over) turns this off: every day of the month is then a day to choose, and
    // a fill leaves the selection alone, so that moving through months does not choose a day for the player.
    bool dailyChallenge = true;

    // --- The month's frame and summary; each may be missing except the chest buttons, locks and checks ---
    Ref<Node> ButtonPrevMonth, ButtonNextMonth;
    // Shown when every day of the month is won.
    Ref<Node> Background_Completed;
    // The rewarded-video marks of the play button.
    Ref<Graphic> imageAdsPlay, imageAdsPlay_1;
    // The month's bar, a filled image.
    Ref<Image> imageProgressbar_Completed;
    // The bar's milestones: the start, 3 days, 10 days, the whole month. The marker travels between them across
    // its parent.
    std::array<Ref<Graphic>, 4> imageCompleted;
    Ref<Text> dayMax, dayCompleted;
    // Travels along the bar to the number of won days.
    Ref<Node> position_dayCompleted;
    // The three monthly chests: their buttons, lock marks and claimed marks.
    std::array<Ref<Node>, 3> ButtonReward, imageLock, imageCheck;

    // --- Events ---
    // Raised when a layout or selection setting changes.
    Event<> SettingsChanged;
    // At the end of every fill.
    Event<> OnDisplayChanged;
    // Whenever the selection reports a change.
    Event<> OnSelectionChanged;

    // --- The displayed month ---
    void SetMonthAndYear(int year, int month);
    void SetYear(int year);
    void SetMonth(int month);
    void NextYear();
    void PrevYear();
    // Never past the current month.
    void NextMonth();
    // Never before January 2022.
    void PrevMonth();
    // The month before, with no lower limit.
    void PrevMonth_Home();
    Day DisplayDate() const { return mMonthFirst; }
    // The month the summary and the chest keys belong to.
    Day DateForReward() const { return mDateForReward; }
    DatePickerCollection& Selection() { return mSelection; }

    // --- Settings ---
    int StartYear() const { return startYear; }
    void SetStartYear(int year);
    int EndYear() const { return endYear; }
    void SetEndYear(int year);
    int FirstDayOfWeek() const { return firstDayOfWeek; }
    void SetFirstDayOfWeek(int day);
    bool RightToLeft() const { return rightToLeft; }
    void SetRightToLeft(bool value);
    bool BottomToTop() const { return bottomToTop; }
    void SetBottomToTop(bool value);
    SelectionType SelectionMode() const { return selectionMode; }
    void SetSelectionMode(SelectionType mode);
    bool AllowEmptySelection() const { return allowEmptySelection; }
    void SetAllowEmptySelection(bool allow);
    // Rebuilds the grid on the next frame.
    void Invalidate() { mInvalidated = true; }
    void OnSettingsChanged() { SettingsChanged.Invoke(); }
    // After the settings were changed by hand.
    void SettingsEdited();

    // --- Cells ---
    // The day of the month, 1 to 31, without leading zeros.
    virtual std::string DateToString(Day day) const;
    static Day MonthFromDate(Day day) { return MonthFirst(day); }
    DatePickerCell* getCell(int day, int week) const;
    // The cell that shows the day, or none when the grid does not.
    DatePickerCell* GetCellObjectByDate(Day day) const;
    const std::vector<Ref<DatePickerCell>>& cells() const { return mCells; }

    // --- Selection and markers ---
    void SelectOne(Day day);
    void ToogleOne(Day day);
    void ToogleMultiple(Day day);
    void SelectRange(Day from, Day to);
    void ConnectSelection(Day day);
    virtual void OnCellClick(DatePickerCell& cell, int index);
    void SetMarkerColor(Day day, Color color);
    void ClearMarker(Day day);
    void ClearMarkerColor();
    void SetAllMarkerColors(const std::map<Day, Color>& markers);
    // Drops from `set` every day outside the month of `month`.
    static void LimitRangeToMonth(DaySet& set, Day month);
    void RaiseSelectionChanged() { OnSelectionChanged.Invoke(); }
    // Whether the day's board may be started: never a day after today, whatever selected it.
    bool CanStartDay(Day day) const;

    // What the last daily fill counted in the displayed month: its days, those won, those up to today, and the
    // number of its latest day still to be won (1 when none is).
    struct MonthCounts {
        Day month{};
        int won = 0, days = 0, upToToday = 0, latestPlayable = 1;
        // No day up to today is left to win.
        bool AllPlayedUpToToday() const { return won >= upToToday; }
    };
    const MonthCounts& Counts() const { return mCounts; }

    // --- The monthly chests, n = 1 to 3 ---
    void OpenReward_1() { OpenReward(1); }
    void OpenReward_2() { OpenReward(2); }
    void OpenReward_3() { OpenReward(3); }
    void GrantedReward_1() { GrantedReward(1); }
    void GrantedReward_2() { GrantedReward(2); }
    void GrantedReward_3() { GrantedReward(3); }

    // --- The cells' sink ---
    void RaiseClick(int childIndex) override;
    void RaiseStartSelection(int childIndex) override;
    void RaiseSelectionEnter(int childIndex, int fromChildIndex) override;
    void RaiseSelectionExit(int childIndex, int fromChildIndex) override;
    void EndSelection() override;
    bool TakesDrags() const override { return selectionMode != SelectionType::Single; }

    std::string EditorTitle() const override { return "Board"; }
    int Order() const override { return 0; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void EnsureInput();
    void GenerateCells();
    void FillCells(Day monthFirst);
    void ValidateYear();
    MonthCounts FillDays(Day today, Day first, Day last);
    void DrawSummary(const MonthCounts& counts);
    void InitialSelection(Day today, const MonthCounts& counts);
    void ShowChest(int chest, bool reached);
    void UpdateSelection();
    void RefreshSelection();
    void OpenReward(int chest);
    void GrantedReward(int chest);
    void DatePicker_SelectionModified() { OnSelectionChanged.Invoke(); }
    void ProcessSelectionClick(Day day);
    Preferences* Store() const;
    Day Today() const;

    std::optional<Day> mSelectionFirst;
    std::optional<Day> mDragFirst, mDragTo;
    DaySet mDragSelectionRange;
    bool mDragSelectionChanged = false;
    std::map<Day, Color> mMarkerColors;
    MonthCounts mCounts;
    Day mDateForReward{};
    Day mMonthFirst{};
    std::vector<Ref<DatePickerCell>> mCells;
    std::vector<Ref<Node>> mGenerated;
    DatePickerCollection mSelection;
    std::map<Day, int> mDateToCell;
    Ref<DatePickerInput> mDatePickerInput;
    bool mInvalidated = true;
    uint64_t selectionSubscription_ = 0;
};

}  // namespace zirra::home
