/*
 * Runs the daily challenge's play button, with its caption and icons, and moves the calendar about
 * to redraw it. The picker is reached through callbacks that are tested before use, day states
 * live in the preferences under `DayStateKey`, and the date to play travels in the `GameManager`.
 * The show operations write the caption first and then let the month check turn on the completed
 * mode, in which `MonthCompletedStep` takes the caption over. The routines wait between calendar
 * moves and fetch the `GameManager` again after a wait.
 */
#include "home/home_manager.h"

#include <fmt/core.h>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/home_rules.h"
#include "services/localization.h"

namespace zirra::home {

using namespace std::chrono;

namespace {

void Show(const Ref<Node>& node, bool on) {
    if (Node* n = node.get()) n->SetActive(on);
}

// Index into both badge lists of the bottom menu. Either list may be shorter, so each use checks
// the size first.
constexpr size_t kDailyBadge = 3;

// The year counts too: March 2026 and March 2027 are different months.
bool SameMonth(Date a, Date b) {
    return a.year() == b.year() && a.month() == b.month();
}

// The forms of the month-completed check, by the operation that runs it.
enum Form { kFullForm, kCaptionForm, kDisplayForm };

}  // namespace

bool HomeManager::DayPlayable(Date day) const {
    // `ok()` has to come before the conversion, which would turn 30 February into a day in March.
    // Today itself is playable.
    return day.ok() && day != kEmptyDate && sys_days(day) <= sys_days(Today());
}

// The play button reads PLAY and the selected days; the latest of them is the one that plays.
void HomeManager::DailyCaption(bool assignHub) {
    Text* caption = textPlayDailyChallenge.get();
    if (!caption) return;
    const Localization* texts = world().services().Get<Localization>();
    auto tr = [texts](const std::string& key) { return texts ? texts->Text(key) : key; };
    std::string text = tr("Button_PLAY_ID");
    GameManager* hub = GameManager::Instance();
    if (DatePicker)
        for (Date d : DatePicker.selection()) {
            // With 3 and 5 March selected the caption gains two lines and the hub ends up with the
            // 5th. Each pass overwrites the hub's date, so the latest day wins only as long as the
            // picker lists the days in ascending order.
            text += "\n" + tr(MonthKey(unsigned(d.month()))) + fmt::format(" {}", unsigned(d.day()));
            if (hub && assignHub) hub->date_DailyChallenge = d;
        }
    caption->SetText(text);
    // Leaves the completed mode, so that `MonthCompletedStep` does not overwrite the caption just
    // written. A month check that follows may turn the mode on again.
    switch_Timer_Daily_Challenge = false;
}

// The video icon shows for a selected earlier day that is not won, never for today.
void HomeManager::DailyIcon(bool full) {
    if (!DatePicker) return;
    const std::vector<Date> selected = DatePicker.selection();
    if (selected.empty()) return;
    Preferences* store = Prefs();
    // With several days selected, the first one decides about the icon.
    const Date first = selected.front();
    const std::string key = DayStateKey(first);
    const bool won = store && store->HasKey(key) && store->GetInt(key) == kWonDay;
    // In the completed mode the month check has already hidden the icon, so it is left alone. This
    // general rule has to come before the branches for today and later days, which override it.
    if (!switch_Timer_Daily_Challenge) Show(imageAdsPlayDailyChallenge, !won);
    if (first == Today()) {
        Show(imageAdsPlayDailyChallenge, false);
        // The first look at today only records that it was opened. Later calls find the key and,
        // while the day is not won and the hub's unlock switch is set, put a "!" on the menu
        // badge.
        if (store && !store->HasKey(key)) {
            store->SetInt(key, kOpenedToday);
            store->Save();
        } else if (store && !won) {
            GameManager* hub = GameManager::Instance();
            if (hub && hub->switch_Unlock_DailyChallenge) {
                if (kDailyBadge < BottomMenu_Notify.size()) Show(BottomMenu_Notify[kDailyBadge], true);
                if (kDailyBadge < text_BottomMenu_Notify_Count.size())
                    if (Text* t = text_BottomMenu_Notify_Count[kDailyBadge].get()) t->SetText("!");
            }
        }
    } else if (sys_days(first) > sys_days(Today())) {
        // A day still to come opens no video: it cannot be played yet.
        Show(imageAdsPlayDailyChallenge, false);
    }
    // Lets the next `MonthCompletedStep` write the fixed caption of a finished month again if the
    // mode is on.
    switch_Timer_Daily_Challenge_Completed = false;
    // Only the full form clears the timer and check icons; after a plain selection change they
    // stay as they were.
    if (full) {
        Show(imageTimerPlayDailyChallenge, false);
        Show(imageCheckPlayDailyChallenge, false);
    }
}

// The month-completed mode: on once no day of the displayed month is left to play, that is every day up to today
// is won. Its counters and its reference month both come from the calendar, so the mode never hides a day still to
// play, and a month done on its last day shows as done instead of offering the first day of the next one.
void HomeManager::MonthCompletedCheck(int) {
    // Refreshes the three counters for the displayed month; without the callback they keep their
    // last values.
    if (DatePicker.monthCounts)
        DatePicker.monthCounts(numberOfDays_Month, numberOfDaysEnabled_Month, numberOfDaysCompleted_Month);
    const Date shown = DatePicker.shownMonth ? DatePicker.shownMonth() : kEmptyDate;
    // On 10 March with 10 days enabled, 10 wins make the month done and 9 do not. The first test
    // keeps a month with no enabled day, where 0 >= 0 would hold, from counting as done.
    const bool done = numberOfDaysEnabled_Month > 0 && numberOfDaysCompleted_Month >= numberOfDaysEnabled_Month;
    // A month that is not done leaves the mode as it is; `DailyCaption` is what turns it off.
    if (!done || !shown.ok() || shown == kEmptyDate) return;
    switch_Timer_Daily_Challenge = true;
    date_switch_Timer_Daily_Challenge = shown;
    // The caption a play operation has just written is replaced on the next frame, not a second later.
    switch_Timer_Daily_Challenge_Completed = false;
    timer_Daily_Challenge = 1.f;
    Show(imageAdsPlayDailyChallenge, false);
}

void HomeManager::MonthCompletedStep() {
    if (!switch_Timer_Daily_Challenge || !GameManager::Instance()) return;
    const Localization* texts = world().services().Get<Localization>();
    auto tr = [texts](const std::string& key) { return texts ? texts->Text(key) : key; };
    const Date reference = date_switch_Timer_Daily_Challenge;
    // The current month gets a countdown to midnight, when the next day opens; another month gets
    // a fixed caption.
    if (SameMonth(reference, Today())) {
        timer_Daily_Challenge += float(time().deltaTime);
        // Limits the rewriting to about once a second, though the time is added up at each step.
        if (timer_Daily_Challenge < 1.f) return;
        timer_Daily_Challenge = 0;
        const auto local = floor<seconds>(world().clock().Now()) + world().clock().UtcOffset();
        // Next local midnight minus local time: 21:30:15 leaves 02:29:45, and midnight itself
        // shows 24:00:00.
        const auto left = floor<seconds>(floor<days>(local) + days{1} - local);
        const hh_mm_ss<seconds> parts{left};
        if (Text* t = textPlayDailyChallenge.get())
            t->SetText(fmt::format("{}: {:02}:{:02}:{:02}", tr("Button_Time_Remaining_ID"), parts.hours().count(),
                                   parts.minutes().count(), parts.seconds().count()));
        Show(imageAdsPlayDailyChallenge, false);
        Show(imageTimerPlayDailyChallenge, true);
        Show(imageCheckPlayDailyChallenge, false);
        // Makes the fixed caption be written again if the mode moves on to another month.
        switch_Timer_Daily_Challenge_Completed = false;
    } else if (!switch_Timer_Daily_Challenge_Completed) {
        // This caption does not change with time, so the flag lets it be written once and not at
        // every step.
        switch_Timer_Daily_Challenge_Completed = true;
        timer_Daily_Challenge = 0;
        if (Text* t = textPlayDailyChallenge.get())
            t->SetText(fmt::format("{}\n{}, {}", tr("Button_Completed_ID"), tr(MonthKey(unsigned(reference.month()))),
                                   int(reference.year())));
        Show(imageAdsPlayDailyChallenge, false);
        Show(imageTimerPlayDailyChallenge, false);
        Show(imageCheckPlayDailyChallenge, true);
    }
}

void HomeManager::ShowAllSelectedDates() {
    // The order of the three calls matters: the caption turns the completed mode off, the month
    // check may turn it on, and the icon step reads the result.
    DailyCaption(GameManager::Instance() != nullptr);
    if (textPlayDailyChallenge) MonthCompletedCheck(kFullForm);
    DailyIcon(true);
}

void HomeManager::ShowAllSelectedDates_SelectionChanged() {
    DailyCaption(GameManager::Instance() != nullptr);
    if (textPlayDailyChallenge) MonthCompletedCheck(kCaptionForm);
    DailyIcon(false);
}

void HomeManager::ShowAllSelectedDates_Completed() {
    // This form refreshes the caption and the mode but skips `DailyIcon`, so it records no opened
    // day and sets no badge.
    DailyCaption(true);
    if (textPlayDailyChallenge) MonthCompletedCheck(-1);
}

void HomeManager::OnDisplayChanged() {
    MonthCompletedCheck(kDisplayForm);
}

// Marks the first selected day as won; with nothing selected no state is written.
void HomeManager::DailyChallenge_Data_Win_a_day() {
    ShowAllSelectedDates();
    if (!DatePicker) return;
    const std::vector<Date> selected = DatePicker.selection();
    if (selected.empty()) return;
    const Date d = selected.front();
    if (GameManager* hub = GameManager::Instance()) {
        hub->date_DailyChallenge = d;
        hub->dayMM_DailyChallenge = fmt::format("{} {}", MonthName(unsigned(d.month())), unsigned(d.day()));
    }
    dailyChallenge_yyyyMMdd_Ads = DayStateKey(d);
    if (Preferences* store = Prefs()) {
        store->SetInt(dailyChallenge_yyyyMMdd_Ads, kWonDay);
        store->Save();
    }
    // Repeated after the save, because `DailyIcon` reads the day's state from the store and now
    // finds it won.
    ShowAllSelectedDates();
}

void HomeManager::CheckDatePicker_DailyChallenge() {
    Detach(Async_CheckDatePicker_DailyChallenge());
}

Routine HomeManager::Async_CheckDatePicker_DailyChallenge() {
    co_await Seconds(0.2);
    if (DatePicker.selectOne) DatePicker.selectOne(Today());
    Detach(Async_UpdatePreviousMenu(0.01f));
}

void HomeManager::UpdatePreviousMenu() {
    Detach(Async_UpdatePreviousMenu(0.01f));
}

// Shows the month after (or before) the one around `around` and comes back to it, so that it redraws.
Routine HomeManager::Flip(Date around, double wait) {
    const int year = int(around.year());
    const int month = int(unsigned(around.month()));
    // December has no month 13 to step to, so it goes back to 11 and returns with `nextMonth`.
    // Other months go forward first: March shows April and returns with `prevMonth`.
    if (month == 12) {
        if (DatePicker.setMonthAndYear) DatePicker.setMonthAndYear(year, 11);
        co_await Seconds(wait);
        if (DatePicker.nextMonth) DatePicker.nextMonth();
    } else {
        if (DatePicker.setMonthAndYear) DatePicker.setMonthAndYear(year, month + 1);
        co_await Seconds(wait);
        if (DatePicker.prevMonth) DatePicker.prevMonth();
    }
}

Routine HomeManager::Async_UpdatePreviousMenu(float delayTime) {
    co_await Seconds(delayTime);
    if (GameManager* hub = GameManager::Instance()) {
        // After another game mode it is enough to refresh the caption and redraw the current
        // month. After a daily challenge the month of the played day is redrawn, and then either
        // that day is selected again or the completed mode is checked.
        if (hub->game_mode_old != int(HubGameMode::DailyChallenge)) {
            ShowAllSelectedDates_Completed();
            co_await Seconds(0.1);
            co_await Flip(Today(), 0.1);
        } else {
            const Date played = hub->date_DailyChallenge;
            if (SameMonth(played, Today())) {
                if (DatePicker.prevMonthHome) DatePicker.prevMonthHome();
                co_await Seconds(0.1);
                if (DatePicker.nextMonth) DatePicker.nextMonth();
            } else {
                co_await Flip(played, 0.1);
            }
            // Counted after the redraw, so that the numbers belong to the month that is now shown.
            if (DatePicker.monthCounts)
                DatePicker.monthCounts(numberOfDays_Month, numberOfDaysEnabled_Month, numberOfDaysCompleted_Month);
            // A month without enabled days also takes this branch and so never reaches the
            // completed check.
            if (numberOfDaysCompleted_Month < numberOfDaysEnabled_Month || numberOfDaysEnabled_Month <= 0) {
                co_await Seconds(0.1);
                // The hub is looked up again because it may have gone during the wait.
                // `DayPlayable` keeps an empty, impossible or future date from being selected.
                if (GameManager* h = GameManager::Instance(); h && DayPlayable(h->date_DailyChallenge)) {
                    if (DatePicker.selectOne) DatePicker.selectOne(h->date_DailyChallenge);
                }
            } else {
                MonthCompletedCheck(kDisplayForm);
            }
        }
    }
    co_await Seconds(0.01);
}

void HomeManager::Check_DailyChallenge_After_Level_Complete() {
    // Set before the routine starts, since `Async_UpdatePreviousMenu` reads it to choose the daily
    // challenge branch.
    if (GameManager* hub = GameManager::Instance()) hub->game_mode_old = int(HubGameMode::DailyChallenge);
    Detach(AfterLevelComplete());
}

Routine HomeManager::AfterLevelComplete() {
    // Detached, so it runs alongside the waits below and is not waited for.
    Detach(Async_UpdatePreviousMenu(0.01f));
    // The waits add up: today is selected after about 1 s and again after 3 s, and the month is
    // redrawn after 4 s. The second selection replaces one made in between.
    for (double wait : {1.0, 2.0}) {
        co_await Seconds(wait);
        if (DatePicker.selectOne) DatePicker.selectOne(Today());
        if (GameManager* hub = GameManager::Instance()) hub->go_date_DailyChallenge = kEmptyDate;
    }
    co_await Seconds(1);
    if (GameManager* hub = GameManager::Instance()) {
        const Date played = hub->date_DailyChallenge;
        if (SameMonth(played, Today())) {
            if (DatePicker.prevMonthHome) DatePicker.prevMonthHome();
            co_await Seconds(0.2);
            if (DatePicker.nextMonth) DatePicker.nextMonth();
        } else {
            co_await Flip(played, 0.2);
        }
    }
}

Routine HomeManager::Async_Go_DailyChallenge(int goYear, int goMonth, float delayTime) {
    // The month is set before the wait, so the calendar has already moved when the panel opens.
    if (DatePicker.setMonthAndYear) DatePicker.setMonthAndYear(goYear, goMonth);
    co_await Seconds(delayTime);
    SetBottomPanelIndex(3);
}

void HomeManager::Async_Go_DailyChallenge() {
    const GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const Date go = hub->go_date_DailyChallenge;
    // Year and month are passed by value, so the hub's date may be cleared during the wait without
    // changing the target.
    Detach(Async_Go_DailyChallenge(int(go.year()), int(unsigned(go.month())), 0.5f));
}

Routine HomeManager::Async_Go_DailyChallenge_For_Collection() {
    co_await Seconds(0.01);
    if (GameManager* hub = GameManager::Instance()) {
        const Date go = hub->go_date_DailyChallenge;
        if (DatePicker.setMonthAndYear) DatePicker.setMonthAndYear(int(go.year()), int(unsigned(go.month())));
        // The date serves for one jump, so it is cleared once it has been handed to the calendar.
        hub->go_date_DailyChallenge = kEmptyDate;
    }
}

Routine HomeManager::Async_DrawerCommandPanel_DailyChallenge_BottomMenu(float delayTime) {
    co_await Seconds(delayTime);
    co_await Seconds(0.01);
}

void HomeManager::SelectDateRange() {
    // Adding through `sys_days` carries over the end of a month: from 29 March the range runs to 3
    // April.
    if (DatePicker.selectRange) DatePicker.selectRange(Today(), Date{sys_days(Today()) + days{5}});
}

}  // namespace zirra::home
