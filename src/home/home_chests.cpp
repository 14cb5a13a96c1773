/*
 * Handles the chests, gift boxes, granted rewards and the daily reward calendar of the home
 * screen. Chest progress is read from the preferences, converted by `ChestProgressOf` and written
 * to the widgets that are set. Rewards go through one helper, which leaves the reward's index in
 * the `GameManager` before any popup opens. The calendar check tests the timer twice, at once and
 * after a short wait, and opens the calendar only if both tests pass.
 */
#include "home/home_manager.h"

#include <cstdio>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/node.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/ui/popup_manager.h"
#include "home/home_rules.h"
#include "home/reward_granted_popup.h"
#include "platform/log.h"
#include "services/daily_reward_calendar.h"

namespace zirra::home {

namespace {

void Show(const Ref<Node>& node, bool on) {
    if (Node* n = node.get()) n->SetActive(on);
}

void GrantReward(int index, bool open, HomeManager& home) {
    // Stored before the popup is shown, because the popup itself is given empty data. With `open`
    // false this is all that happens.
    if (GameManager* hub = GameManager::Instance()) hub->indexReward_Granted = index;
    // The manager may be gone when the popup closes, so the callback holds a `Ref` and looks it up
    // then; a missing manager or an unset `onRewardClosed` is skipped.
    if (open)
        if (PopupManager* popups = PopupManager::Instance())
            popups->Show(kRewardGrantedPopup, {}, [self = Ref<HomeManager>(home)](bool, const PopupData&) {
                if (HomeManager* h = self.get(); h && h->onRewardClosed) h->onRewardClosed();
            });
}

// The day's reward is due: its timer has run out, so the time left reads zero seconds.
bool DueNow(const DailyRewardCalendar& calendar) {
    return calendar.TimeExpired() && Split(calendar.RemainingTime()).seconds <= 2;
}

}  // namespace

// Without a store the progress counts as 0. Each widget is optional, and the reward button shows
// only while at least one chest is waiting.
void HomeManager::ShowChest(const char* key, const Ref<Slider>& slider, const Ref<Text>& label, const Ref<Node>& button,
                            const Ref<Text>& count) {
    const Preferences* store = Prefs();
    const ChestProgress progress = ChestProgressOf(store ? store->GetInt(key) : 0);
    if (Slider* s = slider.get()) s->SetValue(progress.slider);
    if (Text* t = label.get()) t->SetText(progress.label);
    if (Text* t = count.get()) t->SetText(std::to_string(progress.chests));
    Show(button, progress.chests > 0);
}

void HomeManager::Check_Slider_Progress_Chest_Challenge() {
    ShowChest("progress_Chest_Challenge", sliderProgress_Chest_Challenge, textProgress_Chest_Challenge,
              Button_Progress_Chest_Challenge_Reward, text_Progress_Chest_Challenge_Reward_Count);
}

void HomeManager::Check_Slider_Progress_Chest_Journey() {
    ShowChest("progress_Chest_Journey", sliderProgress_Chest_Journey, textProgress_Chest_Journey,
              Button_Progress_Chest_Journey_Reward, text_Progress_Chest_Journey_Reward_Count);
}

void HomeManager::Show_Reward_Progress_Chest_Journey() {
    GrantReward(6, true, *this);
}

void HomeManager::Show_Reward_Progress_Chest_Challenge() {
    GrantReward(9, true, *this);
}

void HomeManager::SetIndexReward_Journey(int indexReward_Journey) {
    GrantReward(indexReward_Journey, true, *this);
}

// Unlike the journey version this only records the index and opens no popup.
void HomeManager::SetIndexReward_Trophy(int indexReward) {
    GrantReward(indexReward, false, *this);
}

void HomeManager::SetDiceImages_Goal(int /*stageLevel*/) {
    // Hides every box before showing the first, so at most one is visible whatever was shown
    // before.
    for (const Ref<Node>& box : GiftBox) Show(box, false);
    if (!GiftBox.empty()) Show(GiftBox.front(), true);
}

void HomeManager::Check_DailyReward() {
    const Preferences* store = Prefs();
    // A missing "npa" entry reads as -1, so the check ends here until that entry holds another
    // value.
    if (!store || store->GetInt("npa", -1) == -1) return;
    auto* calendar = world().services().Get<DailyRewardCalendar>();
    if (!calendar) return;
    // Comes before the first look at the timer, which `DueNow` reads from the calendar.
    calendar->Initialize();
    if (DueNow(*calendar)) Detach(Async_Check_DailyReward(0.5f));
}

Routine HomeManager::Async_Check_DailyReward(float delayTime) {
    co_await Seconds(0.01);
    co_await Seconds(delayTime);
    auto* calendar = world().services().Get<DailyRewardCalendar>();
    // Service and timer are both looked at again, since either may have changed during the wait of
    // about half a second.
    if (calendar && DueNow(*calendar)) calendar->Show();
}

void HomeManager::ShowCalendar() {
    if (auto* calendar = world().services().Get<DailyRewardCalendar>()) calendar->Show();
}

void HomeManager::ResetCalendar() {
    if (auto* calendar = world().services().Get<DailyRewardCalendar>()) calendar->Reset();
}

void HomeManager::CheckDaily() {
    StartRoutine(UpdateCheckDaily());
}

// Only checks the stored date and logs a bad one; nothing is granted or shown.
Routine HomeManager::UpdateCheckDaily() {
    co_await Seconds(0.3);
    const Preferences* store = Prefs();
    // The fallback is itself a valid date, so a player without an entry causes no log line.
    const std::string stored = store ? store->GetString("DateReward", "01/01/0001 00:00:00") : "01/01/0001 00:00:00";
    unsigned month = 0, day = 0;
    int year = 0;
    // Reads the date as month, day, year and ignores the time after it. "02/30/2027" fills all
    // three numbers but fails `ok()`, so both tests are needed.
    if (std::sscanf(stored.c_str(), "%u/%u/%d", &month, &day, &year) != 3 ||
        !Date{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}}.ok())
        LogError("The stored reward date \"{}\" is no date", stored);
}

}  // namespace zirra::home
