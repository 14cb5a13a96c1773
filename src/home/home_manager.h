#pragma once

// The controller of the home screen: it pages the five bottom panels (themes, challenge, journey, daily,
// records), keeps the hub's play mode on the centred panel's, launches the word-search boards of each mode,
// keeps the daily challenge's day states and the daily play button, counts the trophies, shows the progress
// chests and hands rewards to the reward popup. The scene builds the objects and fills in the references and
// the links below; a reference left empty is skipped.
//
// The operations are spread over files by topic: life cycle, panels and plain buttons (home_manager.cpp),
// launches (home_launches.cpp), the daily challenge (home_daily.cpp), records (home_records.cpp), chests and
// rewards (home_chests.cpp).

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/geometry.h"
#include "engine/object.h"

namespace zirra {
class GameManager;
class Image;
class Preferences;
class Slider;
class Text;
}  // namespace zirra

namespace zirra::home {

using Date = std::chrono::year_month_day;

// The month calendar of the daily panel, as the controller uses it. Its selection is handed out in ascending
// date order; a change of month makes it refill its cells and report through `OnDisplayChanged`.
struct DatePickerLink {
    std::function<std::vector<Date>()> selection;
    std::function<void(Date)> selectOne;
    std::function<void(Date, Date)> selectRange;
    std::function<void(int year, int month)> setMonthAndYear;
    std::function<void()> nextMonth, prevMonth, prevMonthHome;
    // The displayed month's counts, for the month-completed mode: its days, the days open to play, the days won.
    std::function<void(int& days, int& enabled, int& completed)> monthCounts;
    // The first day of the month those counts are of.
    std::function<Date()> shownMonth;
    explicit operator bool() const { return bool(selection); }
};

// The scrolling lists the controller moves.
struct HomeListLinks {
    std::function<int()> centredPanel;                          // the swipe-snap list's centred panel
    std::function<void(int)> pageToPanel;                       // pages it to a panel
    std::function<void()> levelMapToCurrent;                    // the journey map scrolls to the player's level
    std::function<void()> levelMapPrepare;                      // the map remembers to scroll there on the way back
    std::function<void()> journeyJump, journeySmooth;           // the journey drawer, at once and smoothly
    std::function<void()> journeyInitialShow;                   // the journey drawer, on the map's first showing
    std::function<void(int)> collectionJump, collectionSmooth;  // the collection drawer, by year index
    std::function<void()> leaderboardSmooth;                    // the leaderboard drawer, to the player's rank
};

// The text colours of the game screen's mode caption.
inline constexpr Color kChallengeCaption{0.78f, 0.27f, 0.62f, 1};
inline constexpr Color kDailyCaption{0.27f, 0.78f, 0.37f, 1};

class HomeManager final : public Component {
public:
    // --- Scene references ---
    Ref<Text> text_GameModeInfo;
    Ref<Node> HomeScreenTopbarWordSearch, HomeScreenBG, HomeScreenCanvas;
    Ref<Image> imageGamePlayBG_Top, imageGamePlayBG_Bottom;
    // The game-screen backgrounds: art names and bottom colours, at least ten of each.
    std::vector<std::string> spriteGamePlayBG_Top;
    std::vector<Color> colorGamePlayBG_Bottom;
    std::vector<Ref<Node>> BottomMenu_Notify;
    std::vector<Ref<Text>> text_BottomMenu_Notify_Count;
    Ref<Node> Panel_DailyChallenge, Panel_Collection, Panel_Leaderboard;
    Ref<Node> Panel_ZirraGroups, Panel_ZirraSongs, Panel_ZirraLyrics;
    Ref<Text> textTitleRecord_Category;
    std::vector<Ref<Node>> image_Record_Category;
    Ref<Node> Button_Leaderboard_MyRank;
    Ref<Node> Button_Play_Classic_Home, Button_Play_Journey_Home;
    Ref<Node> SubPanel_Unlock_Classic, SubPanel_Unlock_Challenge, SubPanel_Unlock_DailyChallenge,
        SubPanel_Unlock_Journey;
    Ref<Text> textPlayDailyChallenge;
    Ref<Node> imageTimerPlayDailyChallenge, imageCheckPlayDailyChallenge, imageAdsPlayDailyChallenge;
    Ref<Text> textPlayJourney, textPlayJourney_Home;
    Ref<Text> textnumberOfTrophies_Gold_Total, textnumberOfTrophies_Silver_Total, textnumberOfTrophies_Bronze_Total;
    Ref<Text> textStars_Today, textStars_ThisWeek, textStars_ThisMonth, textStars_ThisYear;
    std::vector<Ref<Text>> textStars_Multiple;
    Ref<Node> SubPanel_Leaderboard_Best_Levels;
    Ref<Text> textRank_Best_Levels;
    Ref<Node> image_Medal_Gold_Best_Levels, image_Medal_Silver_Best_Levels, image_Medal_Bronze_Best_Levels;
    Ref<Slider> sliderProgress_Chest_Challenge, sliderProgress_Chest_Journey;
    Ref<Text> textProgress_Chest_Challenge, textProgress_Chest_Journey;
    Ref<Node> Button_Progress_Chest_Challenge_Reward, Button_Progress_Chest_Journey_Reward;
    Ref<Text> text_Progress_Chest_Challenge_Reward_Count, text_Progress_Chest_Journey_Reward_Count;
    std::vector<Ref<Node>> GiftBox;
    Ref<Node> screen_NoWifi;
    Ref<Text> level_Test;
    // Addresses of the two pages that the settings open.
    std::string termsOfServiceAddress, privacyPolicyAddress;
    DatePickerLink DatePicker;
    HomeListLinks lists;
    // Told when the reward popup that this controller opened has closed, so that the scene can show what changed.
    std::function<void()> onRewardClosed;

    // --- State ---
    int indexBottomMenu = 0;
    int indexPanelCategoryMenu = 0;
    bool switch_Panel_DailyChallenge = false, switch_Panel_Journey = false, switch_Panel_Collection = false,
         switch_Panel_Leaderboard = false;
    int indexRecord_Category = 1;
    bool switchRewardAds_DailyChallenge_PreviousDays = false;
    std::string dailyChallenge_yyyyMMdd_Ads;
    bool switchJourneyShow_Initial = true, switchCollectionShow_Initial = true, switchLeaderboardShow_Initial = true;
    int level_test = 0;
    int numberOfDays_Month = 0, numberOfDaysEnabled_Month = 0, numberOfDaysCompleted_Month = 0;
    bool switch_Timer_Daily_Challenge = false, switch_Timer_Daily_Challenge_Completed = false;
    Date date_switch_Timer_Daily_Challenge{std::chrono::year{1}, std::chrono::January, std::chrono::day{1}};
    float timer_Daily_Challenge = 0;  // seconds

    int NumberOfDays_Month() const { return numberOfDays_Month; }
    void SetNumberOfDays_Month(int v) { numberOfDays_Month = v; }
    int NumberOfDaysEnabled_Month() const { return numberOfDaysEnabled_Month; }
    void SetNumberOfDaysEnabled_Month(int v) { numberOfDaysEnabled_Month = v; }
    int NumberOfDaysCompleted_Month() const { return numberOfDaysCompleted_Month; }
    void SetNumberOfDaysCompleted_Month(int v) { numberOfDaysCompleted_Month = v; }

    // --- Life cycle, panels and plain buttons (home_manager.cpp) ---
    void Set_Iniitialization();
    void Set_Iniitialization_Home_Button();
    Routine Async_Set_Iniitialization_Home(float delayTime);
    void Reset_HomeScreenCanvas();
    void SetBottomPanelCentered();
    void SetBottomPanelSelecting();
    void SetBottomPanelIndex(int indexPanel);
    void SelectBottomPanel_Cartegory(int indexCategory);
    void SetBottomPanel_Cartegory();
    void ResetBottomPanel_Cartegory();
    void Check_BottomMenu_Notify();
    void CheckUnlockDailyChallengeMenu_Home();
    void CheckUnlock_ChallengeMenu_Home();
    void SwitchFunction_UnlockDailyChallengeMenu(bool switchUnlock);
    void SwitchFunction_UnlockClassicMenu(bool switchUnlock);
    void SwitchFunction_UnlockJourneyMenu(bool switchUnlock);
    void Check_ThemeSkin();
    void SetGameSettings();
    void Click_Settings();
    void Click_Select_Language();
    void Show_popup_settings_home();
    void Show_popup_coins_shop();
    void Show_popup_boosters_shop() { Show_popup_coins_shop(); }
    void Show_popup_dailyReward() { Show_popup_coins_shop(); }
    void Show_popup_bonusSpin() { Show_popup_coins_shop(); }
    void Click_OnPrivacySettingsButtonClicked();
    void Click_TermsOfService();
    void Click_PrivacyPolicy();
    // The more-games buttons report their number, 1 to 6.
    void Click_moregames(int number);
    void Click_moregames_1() { Click_moregames(1); }
    void Click_moregames_2() { Click_moregames(2); }
    void Click_moregames_3() { Click_moregames(3); }
    void Click_moregames_4() { Click_moregames(4); }
    void Click_moregames_5() { Click_moregames(5); }
    void Click_moregames_6() { Click_moregames(6); }
    // Buttons the home screen keeps a place for, with nothing to do on this device.
    void Click_Tutorial_For_Setting() {}
    void Click_Review() {}
    void Click_OtherGames() {}
    void Click_Facebook() {}
    void Click_Leaderboard() {}
    void Click_Leaderboard_Best_Levels() {}
    void LoadLeaderboardUsersData() {}
    void ClickPlay_Journey() {}
    void Check_GameScreenBG(int /*gameMode*/) {}
    void CheckUnlock_NewChallenge_Home() {}
    void CheckMyRank() {}
    void SetData() {}
    void Test_Button_Test_Level_Plus();
    void Test_Button_Test_Level_Minus();
    void Test_Button_Test_Level_Set();
    void CheckLevelMap_Jonuery();
    // The journey map's first showing in the controller's life: it opens on the player's level, once.
    void ShowJourney_Initial();
    Routine Async_DrawerCommandPanel_Journey_BottomMenu(float delayTime);
    Routine Async_Show_Screen_NoWiFi();
    Routine Async_Set_ScrollToLevelCurrent(float delayTime);
    void PopupClosedMethod(const std::string& option);

    // --- Launches (home_launches.cpp) ---
    void Play_GameMode(int gameMode);
    void Click_Play_GameMode(int gameMode);
    void ClickTutorial(int tutorialType);
    void ClickPlay();
    void ClickPlay_SwipyMenu();
    void Load_Ranking();
    void Play_Challenge_Journey(int level);
    void OnLevelListItemClicked_Journey_Level(int levelIndex);
    void Click_Joureny_Level() { OnLevelListItemClicked_Journey_Level(0); }
    void OnLevelListItemClicked_Lyrics_Master(const std::string& saveID);
    void Click_Challenge_Level(int level);
    void Play_Challenge_Level();
    void Click_Song_Challenge_Level(int level);
    void Play_Song_Challenge_Level();
    void Click_DailyChallenge();
    void Click_DailyChallenge_SwipyMenu();
    void Play_DailyChallenge();
    void ChangeGamePlayBG(int levelIndex);
    void ChangeGamePlayBG_Category(int levelIndex);
    void Click_Challenge_Level_Show_Ads();
    void Click_Daily_Challenge_PreviousDays();
    void Click_DailyChallenge_Show_Ads() { Click_Daily_Challenge_PreviousDays(); }
    void Click_Journey_Show_Ads();
    void RewardClosed_Challenge_Level_NoCooldownTimes_Ads(bool completed);
    void RewardClosed_DailyChallenge_NoCooldownTimes_Ads(bool completed);
    void RewardClosed_Journey_NoCooldownTimes_Ads(bool completed);
    void CompleteMethod(bool completed);

    // --- Daily challenge (home_daily.cpp) ---
    void ShowAllSelectedDates();
    void Show_Button_Localization() { ShowAllSelectedDates(); }
    void OnSelectionChanged() { ShowAllSelectedDates_SelectionChanged(); }
    void ShowAllSelectedDates_SelectionChanged();
    void ShowAllSelectedDates_Completed();
    void DailyChallenge_Data_Win_a_day();
    void CheckDatePicker_DailyChallenge();
    Routine Async_CheckDatePicker_DailyChallenge();
    void UpdatePreviousMenu();
    Routine Async_UpdatePreviousMenu(float delayTime);
    void Check_DailyChallenge_After_Level_Complete();
    Routine Async_Go_DailyChallenge(int goYear, int goMonth, float delayTime);
    void Async_Go_DailyChallenge();
    Routine Async_Go_DailyChallenge_For_Collection();
    void SelectSingleDate() {}
    Routine Async_DrawerCommandPanel_DailyChallenge_BottomMenu(float delayTime);
    void SelectDateRange();
    void OnDisplayChanged();
    // Whether a day can be started: from the calendar's first month up to today, never after it.
    bool DayPlayable(Date day) const;

    // --- Records (home_records.cpp) ---
    void Set_Record_Category_1();
    void Set_Record_Category_2();
    void Set_Record_Category_3();
    void Close_Record_Category_1() {}
    void Close_Record_Category_2() {}
    void Close_Record_Category_3();
    void Click_Record_Category_1();
    void Click_Record_Category_2();
    void Click_Record_Category_3();
    void Async_Go_CurrentYear_For_Collection();
    Routine Async_DrawerCommandPanel_Collection_BottomMenu(float delayTime);
    Routine Async_DrawerCommandPanel_Leaderboard_BottomMenu(float delayTime);
    void CheckNumberOfThropy();
    void CheckMyHighStarScores();
    void CheckMyRank_Best_Levels();
    Routine Async_CheckMyRank_Best_Levels(float /*delayTime*/) { co_return; }
    void SubmitComplete(bool success);

    // --- Chests and rewards (home_chests.cpp) ---
    void Check_Slider_Progress_Chest_Challenge();
    void Check_Slider_Progress_Chest_Journey();
    void Show_Reward_Progress_Chest_Journey();
    void Show_Reward_Progress_Chest_Challenge();
    void SetIndexReward_Journey(int indexReward_Journey);
    void SetIndexReward_Trophy(int indexReward);
    void SetDiceImages_Goal(int stageLevel);
    void Check_DailyReward();
    Routine Async_Check_DailyReward(float delayTime);
    void ShowCalendar();
    void ResetCalendar();
    void CheckDaily();

    // The local date today.
    Date Today() const;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    // What the home shows afresh whenever it opens: the menu's marks, the panels, the skin, the chests' progress and
    // the daily reward.
    void RefreshHome(GameManager* hub);
    Preferences* Prefs() const;
    // The end of a video that pays for a replay: once watched to the end it opens the day when asked, tells the
    // hub (`tellHub`) and starts the board (`play`); a video closed early only disarms the replay.
    void FinishVideoReplay(bool completed, const char* placement, bool opensDay,
                           const std::function<void(GameManager&)>& tellHub, const std::function<void()>& play);
    void Pulse();
    void Report();
    void StatusPlay();
    void ShowPopup(const char* id);
    void ShowTopBarHideBackground(bool home);
    void UnlockSteps();
    void DailyCaption(bool assignHub);
    void DailyIcon(bool full);
    void MonthCompletedCheck(int form);
    void MonthCompletedStep();
    void ShowChest(const char* key, const Ref<Slider>& slider, const Ref<Text>& label, const Ref<Node>& button,
                   const Ref<Text>& count);
    Routine Flip(Date around, double wait);
    Routine AfterLevelComplete();
    Routine UpdateCheckDaily();
    Routine ProgressBarTask();
    void ShowDailyReward();
};

}  // namespace zirra::home
