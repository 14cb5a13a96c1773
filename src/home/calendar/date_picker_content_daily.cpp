// The daily challenge's side of the month fill: each day's look from its state, the month's bar and chests, and
// the day the fill selects.

#include "engine/data/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/ui/popup_manager.h"
#include "home/calendar/date_picker_content.h"
#include "platform/log.h"

namespace zirra::home {

using std::chrono::days;

namespace {

void Show(const Ref<Node>& node, bool shown) {
    if (Node* n = node.get()) n->SetActive(shown);
}

// Where a node stands across `along`, 0 at its left edge and 1 at its right.
float Across(const Node& node, const Node& along) {
    // A track with no width gives 0, which avoids a division by zero.
    const Rect r = along.WorldRect();
    return r.width > 0 ? (node.WorldPosition().x - r.x) / r.width : 0;
}

}  // namespace

bool DatePickerContent::CanStartDay(Day day) const {
    return day <= Today();
}

// Walks the same 42 days as the fill and counts from the dates, so a missing cell loses its look
// but not its place in the counts. With today the 5th and only the 4th and 5th won, it returns won
// 2, upToToday 5 and latestPlayable 3.
DatePickerContent::MonthCounts DatePickerContent::FillDays(Day today, Day first, Day last) {
    const Preferences* store = Store();
    MonthCounts counts;
    counts.month = mMonthFirst;
    for (int i = 0; i < CellCount; ++i) {
        const Day d = first + days{i};
        DatePickerCell* cell = mCells[size_t(i)].get();
        if (d < mMonthFirst || d > last) continue;
        ++counts.days;
        // A future day adds to the month's length, but not to the days that could have been won.
        if (d > today) {
            if (cell) {
                cell->SetInitialSettings_AfterToday(false, false);
                cell->SetDayMarks(false, false, false);
            }
            continue;
        }
        // The chest month follows the displayed month once its first day has come; for a month
        // still ahead it keeps its earlier value.
        if (DayNumber(d) == 1) mDateForReward = d;
        ++counts.upToToday;
        // A day with no stored state reads as -1 and so counts as not won, as does every day when
        // there is no store.
        const bool won = store && store->GetInt(DayStateKey(d), -1) == kDayWon;
        if (won) {
            ++counts.won;
            if (cell) cell->SetInitialSettings_Completed(false, false);
        } else {
            if (cell) cell->SetInitialSettings(true, false);
            counts.latestPlayable = std::max(counts.latestPlayable, DayNumber(d));
        }
        if (cell) cell->SetDayMarks(d == today, !won && d < today, won);
    }
    return counts;
}

void DatePickerContent::DrawSummary(const MonthCounts& counts) {
    const int W = counts.won, K = counts.days;
    if (Text* text = dayMax.get()) text->SetText(std::to_string(K));
    if (Text* text = dayCompleted.get()) text->SetText(std::to_string(W));

    // The bar's three stretches: 3 days to 0.2, 10 days to 0.5 and the whole month to 1.
    float fill = 0, along = 0;
    std::array<float, 4> at{};
    const Node* track = position_dayCompleted ? position_dayCompleted->parent() : nullptr;
    // Milestones are measured across the marker's parent, since the marker is placed by anchors in
    // that parent. A missing milestone stays at 0.
    for (size_t i = 0; i < at.size(); ++i)
        if (Graphic* milestone = imageCompleted[i].get(); milestone && track) at[i] = Across(milestone->node(), *track);
    // The fill and the marker use the same stretches but different scales: the fill has fixed
    // shares, the marker the milestones' real places. Two wins fill 0.13, five fill 0.29, and 20
    // of 30 days fill 0.75.
    if (W <= 3) {
        fill = float(W) / 3 * 0.2f;
        along = W == 3 ? at[1] : at[0] + (at[1] - at[0]) * float(W) / 3;
    } else if (W <= 10) {
        fill = float(W - 3) / 7 * 0.3f + 0.2f;
        along = W == 10 ? at[2] : at[1] + (at[2] - at[1]) * float(W - 3) / 7;
    } else {
        const float span = float(std::max(1, K - 10));
        fill = float(W - 10) / span * 0.5f + 0.5f;
        along = W == K ? at[3] : at[2] + (at[3] - at[2]) * float(W - 10) / span;
    }
    if (Image* bar = imageProgressbar_Completed.get()) bar->SetFillAmount(fill);
    if (Node* marker = position_dayCompleted.get()) {
        // Both x anchors get the same value and the x offset becomes 0, which pins the marker to
        // that point; its vertical placement is kept.
        marker->SetAnchors({along, marker->anchorMin().y}, {along, marker->anchorMax().y});
        marker->SetAnchoredPosition({0, marker->anchoredPosition().y});
    }

    if (Graphic* start = imageCompleted[0].get()) start->SetColor(colors::White);
    // Every chest starts as locked, because ShowChest leaves an unreached chest's nodes alone and
    // they would otherwise keep the look of the month shown before.
    for (int chest = 0; chest < 3; ++chest) {
        Show(ButtonReward[size_t(chest)], false);
        Show(imageLock[size_t(chest)], true);
        Show(imageCheck[size_t(chest)], false);
    }
    ShowChest(1, W >= 3);
    ShowChest(2, W >= 10);
    ShowChest(3, W == K);
    Show(Background_Completed, W == K);
}

// The stored key has three states: absent until the chest is first seen as reached, 0 while it
// waits to be claimed, and 1 once claimed. The key is written and saved only on that first sight,
// so later fills just read it.
void DatePickerContent::ShowChest(int chest, bool reached) {
    if (Graphic* milestone = imageCompleted[size_t(chest)].get())
        milestone->SetColor(reached ? colors::White : colors::Black);
    if (!reached) return;
    const size_t i = size_t(chest - 1);
    Preferences* store = Store();
    const std::string key = ChestKey(chest, mDateForReward);
    if (store && !store->HasKey(key)) {
        store->SetInt(key, 0);
        store->Save();
        Show(ButtonReward[i], true);
    } else if (store && store->GetInt(key, 0) == 1) {
        Show(ButtonReward[i], false);
        Show(imageCheck[i], true);
    } else {
        Show(ButtonReward[i], true);
    }
    Show(imageLock[i], false);
}

void DatePickerContent::InitialSelection(Day today, const MonthCounts& counts) {
    const Day tomorrow = today + days{1};
    std::optional<bool> videoMarks;
    if (counts.won < counts.days) {
        // latestPlayable counts from 1, so the 3rd is two days after the first of the month.
        const Day latest = mMonthFirst + days{counts.latestPlayable - 1};
        if (!SameMonth(mMonthFirst, today)) {
            SelectOne(latest);
            videoMarks = true;
        } else {
            // With today the 5th and all five days won, this selects the 6th. That day is still in
            // the month, since a month with every day won takes the other branch.
            SelectOne(counts.won < counts.upToToday ? latest : tomorrow);
            videoMarks = false;
        }
    } else {
        // No day of the month is left to play: tomorrow, which cannot start yet, so a won board is never offered
        // again and the month-completed mode takes the play button. In a month behind us, tomorrow lies outside
        // the month shown and no cell shows as selected.
        SelectOne(tomorrow);
        videoMarks = false;
    }
    if (Graphic* mark = imageAdsPlay.get()) {
        mark->SetEnabled(*videoMarks);
        if (Graphic* second = imageAdsPlay_1.get()) second->SetEnabled(*videoMarks);
    }
}

void DatePickerContent::OpenReward(int chest) {
    const size_t i = size_t(chest - 1);
    const Preferences* store = Store();
    const std::string key = ChestKey(chest, mDateForReward);
    // An unclaimed chest only opens the popup and leaves its marks as they are; GrantedReward
    // changes them. A claimed chest just has its claimed look restored.
    if (!store || !store->HasKey(key) || store->GetInt(key, 0) != 1) {
        if (PopupManager* popups = PopupManager::Instance())
            popups->Show("reward_granted");
        else
            LogWarning("[DatePickerContent] No popup manager for the chest of {}", key);
        return;
    }
    Show(ButtonReward[i], false);
    Show(imageLock[i], false);
    Show(imageCheck[i], true);
}

// Storing 1 makes later fills show the chest as claimed. The key is built from mDateForReward at
// the time of the call, so the displayed month must still be the one the chest was opened in.
void DatePickerContent::GrantedReward(int chest) {
    const size_t i = size_t(chest - 1);
    if (Preferences* store = Store()) {
        store->SetInt(ChestKey(chest, mDateForReward), 1);
        store->Save();
    }
    Show(ButtonReward[i], false);
    Show(imageLock[i], false);
    Show(imageCheck[i], true);
}

}  // namespace zirra::home
