/*
 * Runs the home screen's life cycle, its bottom panels, lock overlays and plain buttons. Opening
 * the screen and returning to it by the home button both pass through RefreshHome, then leave the
 * slower steps to routines that wait before they act. Panel changes start from the swipe list: its
 * centred index is copied to indexBottomMenu, which decides the hub's mode and the sub-panels
 * shown. Small helpers for vibration, reporting and status are shared with the launch methods.
 */
#include "home/home_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/ads_manager.h"
#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/node.h"
#include "engine/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/ui/popup_manager.h"
#include "home/home_rules.h"
#include "platform/links.h"
#include "platform/log.h"
#include "services/social.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::home {

namespace {

void Show(const Ref<Node>& node, bool on) {
    if (Node* n = node.get()) n->SetActive(on);
}

// The badge that tells of something new on a bottom tab.
constexpr size_t kClassicBadge = 2;

}  // namespace

// May return null, so callers need a fallback for a missing store.
Preferences* HomeManager::Prefs() const {
    return world().services().Get<Preferences>();
}

Date HomeManager::Today() const {
    // The UTC offset is added before rounding down to whole days, so the date changes at local
    // midnight. At 23:30 UTC with an offset of two hours the local time is 01:30, and the result
    // is the next day.
    const auto local = std::chrono::floor<std::chrono::seconds>(world().clock().Now()) + world().clock().UtcOffset();
    return Date{std::chrono::floor<std::chrono::days>(local)};
}

void HomeManager::Pulse() {
    if (Haptics* haptics = world().services().Get<Haptics>()) haptics->Play(HapticPattern::HeavyImpact);
}

void HomeManager::Report() {
    if (GameManager* hub = GameManager::Instance()) hub->LogEvent_CloudAnalytics_click_home_play_mode();
}

void HomeManager::StatusPlay() {
    if (GameManager* hub = GameManager::Instance()) hub->SetGameStatus(GameManager::GameState::Home_Button_Play);
}

void HomeManager::ShowPopup(const char* id) {
    if (PopupManager* popups = PopupManager::Instance()) popups->Show(id);
}

void HomeManager::ShowTopBarHideBackground(bool home) {
    // The home screen hides the word-search top bar and shows its own background.
    Show(HomeScreenTopbarWordSearch, !home);
    Show(HomeScreenBG, home);
}

// --- Life cycle ---

void HomeManager::OnEnable() {
    GameManager* hub = GameManager::Instance();
    if (hub) hub->SetGameStatus(GameManager::GameState::Home_Scene);
    Set_Iniitialization();
    ShowTopBarHideBackground(true);
    // Mode 0 matches panel 0, the one Start falls back to.
    if (hub) hub->game_mode = 0;
}

void HomeManager::Start() {
    // The index is set before the call because SetBottomPanelCentered keeps the old value when no
    // list is linked.
    indexBottomMenu = 0;
    SetBottomPanelCentered();
}

void HomeManager::Set_Iniitialization() {
    switch_Panel_DailyChallenge = switch_Panel_Journey = switch_Panel_Collection = switch_Panel_Leaderboard = false;
    GameManager* hub = GameManager::Instance();
    if (hub) {
        // Both dates start at today. The second one is a request for the calendar, and
        // SetBottomPanelCentered clears it again when a panel other than 1 is centred.
        hub->date_DailyChallenge = Today();
        hub->go_date_DailyChallenge = Today();
    }
    // The calendar link tests true when its selection function is set; its other functions are not
    // covered by this test.
    if (DatePicker) Detach(Async_CheckDatePicker_DailyChallenge());
    if (hub) {
        hub->CheckInstallationDate();
        hub->Check_Journey_Levels();
    }
    RefreshHome(hub);
    Detach(Async_Set_ScrollToLevelCurrent(0.01f));
    // The game's top background stays hidden on the home screen until a launch switches it on.
    if (Image* top = imageGamePlayBG_Top.get()) top->node().SetActive(false);
}

void HomeManager::RefreshHome(GameManager* hub) {
    Check_BottomMenu_Notify();
    // The play button is hidden here and comes back from Async_Set_ScrollToLevelCurrent, so
    // whoever calls RefreshHome must also get that routine started. Both present callers do, one
    // of them through Async_Set_Iniitialization_Home.
    Show(Button_Play_Classic_Home, false);
    Show(Panel_DailyChallenge, true);
    UnlockSteps();
    Check_ThemeSkin();
    SetGameSettings();
    if (hub) hub->Check_MyRank_Leaderboard_High_Scores();
    Check_Slider_Progress_Chest_Challenge();
    Check_Slider_Progress_Chest_Journey();
    Check_DailyReward();
}

// The way back to a home screen that has already been set up. Unlike Set_Iniitialization it keeps
// the chosen daily date and does not restart the calendar check.
void HomeManager::Set_Iniitialization_Home_Button() {
    Show(HomeScreenCanvas, true);
    switch_Panel_DailyChallenge = switch_Panel_Journey = switch_Panel_Collection = switch_Panel_Leaderboard = false;
    GameManager* hub = GameManager::Instance();
    if (hub) hub->Check_Journey_Levels();
    RefreshHome(hub);
    Detach(Async_Set_Iniitialization_Home(0.1f));
    if (Image* top = imageGamePlayBG_Top.get()) top->node().SetActive(false);
    // Stops the time-attack timer so that it does not run on behind the home screen.
    if (auto* game = wordsearch::WordSearchGameManager::Instance()) game->StopTimer_TimeAttack();
}

Routine HomeManager::Async_Set_Iniitialization_Home(float delayTime) {
    co_await Seconds(delayTime);
    ShowTopBarHideBackground(true);
    // The journey mode is set only after the wait, so it replaces a mode chosen during that time.
    if (GameManager* hub = GameManager::Instance()) hub->game_mode = int(HubGameMode::Journey);
    Detach(Async_Set_ScrollToLevelCurrent(0.1f));
}

void HomeManager::Reset_HomeScreenCanvas() {
    Show(HomeScreenCanvas, false);
    Show(HomeScreenCanvas, true);
}

void HomeManager::UnlockSteps() {
    // The hub makes its check first, because the home step after it copies the hub's unlock switch
    // to the overlay.
    if (GameManager* hub = GameManager::Instance()) hub->CheckUnlockDailyChallengeMenu();
    CheckUnlockDailyChallengeMenu_Home();
    CheckUnlock_ChallengeMenu_Home();
}

// Brings the level map and the play button in step by step. With a delay of 0.01 the map scrolls
// after about 0.36 seconds and the button appears after about 1.91, or 3.91 when the player has a
// rank.
Routine HomeManager::Async_Set_ScrollToLevelCurrent(float delayTime) {
    co_await Seconds(delayTime);
    co_await Seconds(0.35);
    // The panel is tested after the waits, so the map does not scroll if the player has swiped to
    // another panel meanwhile.
    if (lists.levelMapToCurrent && indexBottomMenu == 2) lists.levelMapToCurrent();
    co_await Seconds(1.55);
    if (GameManager* hub = GameManager::Instance(); hub && hub->myRank_Best_Levels > 0) co_await Seconds(2);
    Show(Button_Play_Classic_Home, true);
    if (level_Test) {
        // The test level is held to the highest stage: with a maximum of 50, a value of 60 becomes
        // 50.
        if (GameManager* hub = GameManager::Instance(); hub && level_test >= hub->Stage_Level_Max)
            level_test = hub->Stage_Level_Max;
        level_Test->SetText(std::to_string(level_test));
    }
}

// --- Bottom panels ---

void HomeManager::SetBottomPanelCentered() {
    // Without a linked list the last index stays in force, so the panel is still set up from it.
    if (lists.centredPanel) indexBottomMenu = lists.centredPanel();
    // The rank button is hidden first and shown again only on panel 4 with record category 3, so
    // it cannot linger from an earlier panel.
    Show(Button_Leaderboard_MyRank, false);
    GameManager* hub = GameManager::Instance();
    // An index outside 0 to 4 changes neither the mode nor the panels; the unlock steps and the
    // vibration still follow.
    if (indexBottomMenu >= 0 && indexBottomMenu <= 4) {
        ShowTopBarHideBackground(true);
        // The challenge panel keeps the month the calendar was asked for; every other panel clears it.
        if (hub && indexBottomMenu != 1) hub->go_date_DailyChallenge = kEmptyDate;
        // The panel's index is used directly as the mode number, so reordering the panels would
        // also change which mode each one selects.
        if (hub) hub->game_mode = indexBottomMenu;
        if (indexBottomMenu == 0) {
            SetBottomPanel_Cartegory();
        } else {
            if (indexBottomMenu == 2) Show(Button_Play_Classic_Home, true);
            if (indexBottomMenu == 4 && indexRecord_Category == 3) Show(Button_Leaderboard_MyRank, true);
            ResetBottomPanel_Cartegory();
        }
    }
    UnlockSteps();
    Pulse();
}

// A lighter step than SetBottomPanelCentered: it does not vibrate, leaves the calendar's requested
// date alone and sets the mode for panel 0 only.
void HomeManager::SetBottomPanelSelecting() {
    if (lists.centredPanel) indexBottomMenu = lists.centredPanel();
    if (indexBottomMenu == 0) {
        ShowTopBarHideBackground(true);
        if (GameManager* hub = GameManager::Instance()) hub->game_mode = 0;
    } else if (indexBottomMenu >= 1 && indexBottomMenu <= 3) {
        ShowTopBarHideBackground(true);
    }
    UnlockSteps();
}

// Only asks the list to move. indexBottomMenu changes later, when one of the two methods above
// reads the list again.
void HomeManager::SetBottomPanelIndex(int indexPanel) {
    if (lists.pageToPanel) lists.pageToPanel(indexPanel);
}

void HomeManager::SelectBottomPanel_Cartegory(int indexCategory) {
    // The choice is remembered, so coming back to panel 0 shows the same category again.
    indexPanelCategoryMenu = indexCategory;
    SetBottomPanel_Cartegory();
}

void HomeManager::SetBottomPanel_Cartegory() {
    // An index outside 0 to 2 leaves the category panels as they are instead of hiding them all.
    if (indexPanelCategoryMenu < 0 || indexPanelCategoryMenu > 2) return;
    Show(Panel_ZirraGroups, indexPanelCategoryMenu == 0);
    Show(Panel_ZirraSongs, indexPanelCategoryMenu == 1);
    Show(Panel_ZirraLyrics, indexPanelCategoryMenu == 2);
}

void HomeManager::ResetBottomPanel_Cartegory() {
    Show(Panel_ZirraGroups, false);
    Show(Panel_ZirraSongs, false);
    Show(Panel_ZirraLyrics, false);
}

void HomeManager::Check_BottomMenu_Notify() {
    for (const Ref<Node>& badge : BottomMenu_Notify) Show(badge, false);
}

// --- Lock overlays ---

void HomeManager::CheckUnlockDailyChallengeMenu_Home() {
    if (GameManager* hub = GameManager::Instance())
        SwitchFunction_UnlockDailyChallengeMenu(hub->switch_Unlock_DailyChallenge);
}

// The challenge panel is not locked by any condition here: its overlay is hidden whenever the hub
// exists.
void HomeManager::CheckUnlock_ChallengeMenu_Home() {
    if (GameManager::Instance()) Show(SubPanel_Unlock_Challenge, false);
}

void HomeManager::SwitchFunction_UnlockDailyChallengeMenu(bool switchUnlock) {
    // The node is the lock overlay, hence the inverted value: unlocked means hidden.
    Show(SubPanel_Unlock_DailyChallenge, !switchUnlock);
}

void HomeManager::SwitchFunction_UnlockClassicMenu(bool switchUnlock) {
    Preferences* store = Prefs();
    const int reached = store ? std::max(0, store->GetInt("LevelMap_levelForYou")) : 0;
    Show(SubPanel_Unlock_Classic, !switchUnlock);
    Show(Button_Play_Classic_Home, switchUnlock);
    // The badge is announced once. At level 2 nothing happens; on the first unlocked call at level
    // 3 or above the flag is saved and the badge appears; later calls stop here. A badge hidden
    // afterwards by Check_BottomMenu_Notify is therefore not brought back by this method.
    if (!switchUnlock || reached < 3 || !store || store->GetInt("setToast_UnlockedClassic") != 0) return;
    store->SetInt("setToast_UnlockedClassic", 1);
    store->Save();
    // The scene fills the badge and count lists, and either may be too short to hold index 2, so
    // each is tested by itself.
    if (kClassicBadge < BottomMenu_Notify.size()) Show(BottomMenu_Notify[kClassicBadge], true);
    if (kClassicBadge < text_BottomMenu_Notify_Count.size())
        if (Text* t = text_BottomMenu_Notify_Count[kClassicBadge].get()) t->SetText("!");
}

void HomeManager::SwitchFunction_UnlockJourneyMenu(bool switchUnlock) {
    Show(SubPanel_Unlock_Journey, !switchUnlock);
    Show(Button_Play_Journey_Home, switchUnlock);
    const Preferences* store = Prefs();
    const GameManager* hub = GameManager::Instance();
    // The text is built from the stored level and the hub's highest level, with 0 standing in for
    // a missing store or hub. Both journey labels get the same text.
    const std::string text =
        JourneyPlayText(store ? store->GetInt("LevelMap_levelForYou") : 0, hub ? hub->levelForYou_LevelMapMax : 0);
    if (Text* t = textPlayJourney.get()) t->SetText(text);
    if (Text* t = textPlayJourney_Home.get()) t->SetText(text);
}

// --- Theme and plain buttons ---

void HomeManager::Check_ThemeSkin() {
    const Preferences* store = Prefs();
    if (store && store->HasKey("skin_selected"))
        if (GameManager* hub = GameManager::Instance()) hub->skin_theme = store->GetInt("skin_selected");
}

void HomeManager::SetGameSettings() {
    if (GameManager* hub = GameManager::Instance()) hub->skin_theme = 0;
}

void HomeManager::Click_Settings() {
    ShowPopup("settings");
}

void HomeManager::Click_Select_Language() {
    ShowPopup("select_language");
}

void HomeManager::Show_popup_settings_home() {
    ShowPopup("settings_home");
}

// The booster, daily reward and bonus spin calls in the class also end here, so a change of popup
// affects them too.
void HomeManager::Show_popup_coins_shop() {
    ShowPopup("store");
}

void HomeManager::Click_OnPrivacySettingsButtonClicked() {
    if (TVM_AdsManager* ads = TVM_AdsManager::Instance()) ads->ShowPrivacySettings();
}

void HomeManager::Click_TermsOfService() {
    if (!OpenLink(termsOfServiceAddress)) LogWarning("Could not open {}", termsOfServiceAddress);
}

void HomeManager::Click_PrivacyPolicy() {
    if (!OpenLink(privacyPolicyAddress)) LogWarning("Could not open {}", privacyPolicyAddress);
}

void HomeManager::Click_moregames(int number) {
    if (GameManager* hub = GameManager::Instance()) hub->LogEvent_CloudAnalytics_click_more_games(number);
}

void HomeManager::Test_Button_Test_Level_Plus() {
    const GameManager* hub = GameManager::Instance();
    // The hub's highest stage is the upper limit: at 50 of 50 the level stays 50. Without a hub
    // the sum is compared with itself, so there is no limit.
    level_test = std::min(level_test + 1, hub ? hub->Stage_Level_Max : level_test + 1);
    if (Text* t = level_Test.get()) t->SetText(std::to_string(level_test));
}

void HomeManager::Test_Button_Test_Level_Minus() {
    // The level never drops below 1, so 1 stays 1.
    level_test = std::max(level_test - 1, 1);
    if (Text* t = level_Test.get()) t->SetText(std::to_string(level_test));
}

void HomeManager::Test_Button_Test_Level_Set() {
    StartRoutine([]() -> Routine { co_await Seconds(0.5); }());
}

void HomeManager::CheckLevelMap_Jonuery() {
    if (lists.journeyInitialShow) lists.journeyInitialShow();
}

void HomeManager::ShowJourney_Initial() {
    if (!switchJourneyShow_Initial) return;
    // The switch is cleared before the drawer moves, so a second call does nothing.
    // CheckLevelMap_Jonuery has no such limit.
    switchJourneyShow_Initial = false;
    CheckLevelMap_Jonuery();
}

Routine HomeManager::Async_DrawerCommandPanel_Journey_BottomMenu(float delayTime) {
    // The drawer jumps at once, and the smooth move follows after the delay.
    if (lists.journeyJump) lists.journeyJump();
    co_await Seconds(delayTime);
    if (lists.journeySmooth) lists.journeySmooth();
}

Routine HomeManager::Async_Show_Screen_NoWiFi() {
    Show(screen_NoWifi, true);
    // The notice stays up for a quarter of a second and then hides itself.
    co_await Seconds(0.25);
    Show(screen_NoWifi, false);
}

void HomeManager::PopupClosedMethod(const std::string& option) {
    LogInfo("Popup Closed-> ButtonPresed: {} -> Resume Game", option);
}

Routine HomeManager::ProgressBarTask() {
    co_await Seconds(1);
}

void HomeManager::Update() {
    // The only work done on every update; the timed steps above run in routines of their own.
    MonthCompletedStep();
}

}  // namespace zirra::home
