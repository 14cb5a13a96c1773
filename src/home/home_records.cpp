/*
 * Drives the record screen of the home: its three tabs, the trophy and star figures, and the
 * player's rank. A tab click redraws the tab marks and title through Tabs; the collection and
 * leaderboard tabs also open their panel and start a delayed scroll on the first opening. The
 * Check methods keep no figures: each reads the preferences or the game manager afresh, writes the
 * texts, and leaves them alone when that source is missing, so it must run again after the data
 * changes.
 */
#include "home/home_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/node.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/home_rules.h"
#include "platform/log.h"

namespace zirra::home {

using namespace std::chrono;

namespace {

void Show(const Ref<Node>& node, bool on) {
    if (Node* n = node.get()) n->SetActive(on);
}

void SetText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.get()) t->SetText(std::move(value));
}

}  // namespace

namespace {

// Tabs count from 1 but the images from 0, so tab 2 lights image 1 and turns the others off.
void Tabs(HomeManager& home, int selected, const char* title) {
    for (size_t i = 0; i < home.image_Record_Category.size(); ++i)
        Show(home.image_Record_Category[i], int(i) == selected - 1);
    home.indexRecord_Category = selected;
    SetText(home.textTitleRecord_Category, title);
}

}  // namespace

void HomeManager::Set_Record_Category_1() {
    Tabs(*this, 1, "RECORD");
}

void HomeManager::Set_Record_Category_2() {
    Tabs(*this, 2, "COLLECTION");
}

void HomeManager::Set_Record_Category_3() {
    Show(Button_Leaderboard_MyRank, true);
    Tabs(*this, 3, "LEADERBOARD");
}

// Tabs does not touch the my-rank button, so the clicks on tabs 1 and 2 call this to take away
// what tab 3 showed.
void HomeManager::Close_Record_Category_3() {
    Show(Button_Leaderboard_MyRank, false);
}

void HomeManager::Click_Record_Category_1() {
    Set_Record_Category_1();
    Close_Record_Category_3();
}

void HomeManager::Click_Record_Category_2() {
    Set_Record_Category_2();
    Close_Record_Category_3();
    // While the panel is marked open, a further click only redraws the tabs. The scroll below has
    // its own flag, so opening the panel again does not repeat it.
    if (switch_Panel_Collection) return;
    switch_Panel_Collection = true;
    Show(Panel_Collection, true);
    if (switchCollectionShow_Initial) {
        switchCollectionShow_Initial = false;
        Detach(Async_DrawerCommandPanel_Collection_BottomMenu(0.25f));
    }
}

void HomeManager::Click_Record_Category_3() {
    Set_Record_Category_3();
    if (switch_Panel_Leaderboard) return;
    switch_Panel_Leaderboard = true;
    Show(Panel_Leaderboard, true);
    if (switchLeaderboardShow_Initial) {
        switchLeaderboardShow_Initial = false;
        Detach(Async_DrawerCommandPanel_Leaderboard_BottomMenu(0.25f));
    }
}

void HomeManager::Async_Go_CurrentYear_For_Collection() {
    Detach(Async_DrawerCommandPanel_Collection_BottomMenu(0.25f));
}

// Jumps to entry 0, then glides to the current year: 2025 gives index 3, and a clock before 2022
// gives 0. Each list function is tested after its wait, so one that is bound meanwhile is still
// used.
Routine HomeManager::Async_DrawerCommandPanel_Collection_BottomMenu(float delayTime) {
    co_await Seconds(delayTime);
    if (lists.collectionJump) lists.collectionJump(0);
    co_await Seconds(delayTime);
    if (lists.collectionSmooth) lists.collectionSmooth(std::max(0, int(Today().year()) - kFirstYear));
}

Routine HomeManager::Async_DrawerCommandPanel_Leaderboard_BottomMenu(float delayTime) {
    co_await Seconds(delayTime);
    if (lists.leaderboardSmooth) lists.leaderboardSmooth();
}

// This also writes: CountTrophies stores its month, year and total counts and saves, which is why
// the store is not const here.
void HomeManager::CheckNumberOfThropy() {
    Preferences* store = Prefs();
    if (!store) return;
    const TrophyTotals totals = CountTrophies(*store, Today());
    SetText(textnumberOfTrophies_Gold_Total, std::to_string(totals.gold));
    SetText(textnumberOfTrophies_Silver_Total, std::to_string(totals.silver));
    SetText(textnumberOfTrophies_Bronze_Total, std::to_string(totals.bronze));
}

void HomeManager::CheckMyHighStarScores() {
    const Preferences* store = Prefs();
    if (!store) return;
    // One date serves all the keys below, so day, week, month and year agree even when midnight
    // passes during the call.
    const Date today = Today();
    const int year = int(today.year());
    const int week = GetWeekNumber(year, int(unsigned(today.month())), int(unsigned(today.day())), Monday);
    SetText(textStars_Today, std::to_string(store->GetInt("My_High_Scores_Today_" + FormatDay(today))));
    // The week number is not padded: 5 March 2025 falls in week 10 and reads "..._202510", while
    // week 9 reads "..._20259". A writer of these scores must build the same key.
    SetText(textStars_ThisWeek,
            std::to_string(store->GetInt(fmt::format("My_High_Scores_ThisWeek_{:04}{}", year, week))));
    SetText(textStars_ThisMonth, std::to_string(store->GetInt("My_High_Scores_ThisMonth_" + FormatMonth(today))));
    SetText(textStars_ThisYear, std::to_string(store->GetInt(fmt::format("My_High_Scores_ThisYear_{:04}", year))));
    for (size_t i = 0; i < textStars_Multiple.size(); ++i) {
        // Text 0 shows multiple 2, text 1 shows multiple 3, and so on.
        const std::string key = "getstars_multiple_" + std::to_string(i + 2);
        SetText(textStars_Multiple[i], std::to_string(store->HasKey(key) ? store->GetInt(key) : 0));
    }
}

void HomeManager::CheckMyRank_Best_Levels() {
    const GameManager* hub = GameManager::Instance();
    if (!hub) return;
    const int rank = hub->myRank_Best_Levels;
    // Rank 0 stands for no rank yet and returns before the sub-panel is shown.
    if (rank == 0) {
        SetText(textRank_Best_Levels, "???");
        return;
    }
    Show(SubPanel_Leaderboard_Best_Levels, true);
    SetText(textRank_Best_Levels, "<rainb>#" + AddOrdinal(rank) + "</rainb>");
    if (rank == 1) {
        Show(image_Medal_Gold_Best_Levels, true);
    } else if (rank == 2) {
        Show(image_Medal_Silver_Best_Levels, true);
    } else if (rank == 3) {
        Show(image_Medal_Bronze_Best_Levels, true);
    } else {
        Show(image_Medal_Gold_Best_Levels, false);
        Show(image_Medal_Silver_Best_Levels, false);
        Show(image_Medal_Bronze_Best_Levels, false);
    }
}

void HomeManager::SubmitComplete(bool success) {
    if (!success) LogError("Score failed to submit: ");
}

}  // namespace zirra::home
