/*
 * Holds the state that the hub shares with the screens and declares the operations that work on
 * it. The public fields can be written directly, so nothing checks a new value, and the protected
 * hooks drive the object's life from Awake to OnDestroy. Start-up fills several fields only about
 * 0.2 s after Start, and until then they show the defaults written here. Work that has to wait is
 * a Routine; the short wrappers start one with Detach and return at once. Everything else the hub
 * needs it looks up as a service of its world, which may be absent.
 */
#pragma once

// The app hub: the play state that the home screen, the word games, the screen manager and the reward popups
// share, and the one place that keeps the rewarded-video bookkeeping, sends analytics, schedules reminders,
// checks the daily reward and asks for a rating. Reached everywhere through `Instance()`.
//
// The operations are spread over files by topic: start-up and the frame (game_manager.cpp), rewarded-video pacing
// (game_manager_ads.cpp), analytics (game_manager_analytics.cpp), and the player's return and records
// (game_manager_services.cpp).

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "app/service_singleton.h"
#include "engine/clock.h"
#include "engine/event.h"

namespace zirra {

class Ads;
class CloudAnalytics;
class DailyRewardCalendar;
class GameAnalytics;
class Localization;
class LocalNotifications;
class Preferences;
class RatePrompt;
// A scoped enum named without a type is an int underneath, which is enough to pass it by value
// here. Its definition has to keep that type, or the two declarations clash.
enum class RateResult;

// The values of `game_mode`.
enum class HubGameMode { Category = 0, Challenge = 1, Journey = 2, DailyChallenge = 3, Records = 4, Tutorial = 9 };

// The threshold in seconds that an A/B value selects: 1 420, 2 600, 3 900, anything else 300.
int CooldownForAbValue(int abValue);
// "03/15/2024 14:05:09": month, day, year, then the 24-hour time.
std::string GeneralDateTime(const std::chrono::sys_seconds& localTime);

// The class hands itself to the singleton base so that Instance() returns this type. Instance()
// can give null when there is no hub, so code that may run outside the hub's life tests it first,
// as MyOnRemoteConfigsUpdateFunction does.
class GameManager : public TVM_Singleton<GameManager> {
public:
    // Separate from the GameState of boot_manager.h in the same namespace: inside this class the
    // plain name means this enum, and outside it has to be written GameManager::GameState. The
    // values are numbered by position, so a new entry in the middle shifts all those after it.
    enum class GameState {
        Home_Scene,
        Home_Button_Play,
        Play_Scene,
        Play_StartGame,
        Play_LoadGame,
        Play_SpawnBlocks,
        Play_Check_BlockNumbers,
        Play_TapInput,
        Play_CheckGameOver,
        Play_Popup_Continue,
        Play_Popup_Continue_Button_Continue_Coins,
        Play_Popup_Continue_Button_Continue_Ads,
        Play_Popup_Continue_Button_NoThanks,
        Play_Popup_Continue_Button_Close,
        Play_Popup_Pause,
        Play_Popup_Pause_Button_Home,
        Play_Popup_Pause_Button_Restart,
        Play_Popup_Pause_Button_Resume,
        Result_Scene,
        Result_Button_Home,
        Result_Button_Restart,
        Tournament_Scene,
        Tournament_Button_Join,
        Play_DailyChallenge_PreviousDays,
        Play_DailyChallenge_Today,
        Play_ChallengeLevel,
        Play_Tour
    };

    // --- Shared play state ---
    int ads_rewards_ratio = 0;
    GameState gameStatus() const { return gameStatus_; }
    // Stores the state and nothing more: no order of states is enforced and nobody is told of the
    // change.
    void SetGameStatus(GameState status) { gameStatus_ = status; }
    int myRank_High_Scores = 0, myRank_Best_Levels = 0;
    std::string dayMM_DailyChallenge;
    // This date and the next start as year 0, month 0, day 0, which is no valid calendar date.
    // Start-up sets both to the local day, so code that formats or compares them has to run after
    // that.
    std::chrono::year_month_day date_DailyChallenge{};
    std::chrono::year_month_day go_date_DailyChallenge{};
    // A plain int, while HubGameMode is a scoped enum, so comparing the two needs a cast. The
    // default 0 equals Category.
    int game_mode = 0;
    int game_mode_old = 0;
    int Stage_Level_Max = 0;
    int tutorialType = 0;
    int level_Journery = 0;
    int level_Challenge = 0;
    int skin_theme = 0;
    // Read from the store by CheckInstallationDate when a date was stored before; 0 otherwise.
    // SetInstallationDate_Add writes the store only and leaves these three as they are.
    int installationDate_Year = 0, installationDate_Month = 0, installationDate_Day = 0;
    // A copy of journeyLevels taken by Check_Journey_Levels. When the content sets journeyLevels
    // later, this field follows only once that method runs again.
    int levelForYou_LevelMapMax = 0;
    // The journey's pre-made levels as the content holds them; told by the scene that loads the word search's
    // content, 0 until then.
    int journeyLevels = 0;
    // CheckUnlockDailyChallengeMenu sets this to false whatever level is stored.
    bool switch_Unlock_DailyChallenge = false;
    int indexReward_Granted = 0;
    int levelReward_Granted = 0;
    std::string activeCategoryInfo_displayName = "Ads";

    // --- The hub's own clock and device state ---
    WallTime serverTime{};
    // Stays false even when the clock has been taken, so it does not tell whether serverTime can
    // be used; dateReceived does.
    bool InternetConnection = false;
    bool dateReceived = false;
    // The gate for the clock in Update. While it is false serverTime stands still, so the empty
    // start value is not counted up before CheckInternetConnection has put a real time there.
    bool switchAddTimeUpdate = false;
    // The Android SDK level, or 0 before the permission check has run and on devices that are not
    // Android.
    int sdkVersion = 0;
    // Raised once the clock has been taken.
    inline static Event<> OnDateReceived;

    // --- Rewarded-video pacing and ad bookkeeping ---
    bool switch_Ads_playing = false;
    // The threshold the A/B value selected. It outlives a pacing reset, which copies it into the
    // next field.
    int ab_CooldownTime_Ads = 300;                // seconds
    // The threshold PacingStep really compares with. After A/B value 2 both fields hold 600;
    // changing this one alone lasts until the next reset.
    int cooldownTimes_Ads_Reward_Ad_Coins = 300;  // seconds
    // Grows with game time and stops soon after it has passed the threshold, so it is no measure
    // of the full time since the reset.
    float cooldownTimes_Ads = 0;                  // seconds since the last pacing reset
    // Raised by PacingStep when the counter reaches the threshold, and lowered only by a reset.
    // Whoever acts on it has to call a reset to start the next wait.
    bool switch_Reward_Ads_Reward_Ad_Coins = false;
    // Record_RV_Placement gives this and placement_Reward_Ads the same text; before its first call
    // this one holds a default and the other is empty.
    std::string AD_PLACEMENT_OR_UNIT_ID = "ADplacement";
    std::string placement_Reward_Ads;
    std::string advertiser = "Local";  // the ad network's name, a setting

    // --- Analytics ---
    std::string progression3_Analytics;
    // Set to false by start-up just before it detaches the dependency check.
    bool cloudAnalyticsInitialized = false;
    bool connecting = false;
    bool connected = false;
    CloudAnalytics* cloudApp = nullptr;  // kept once the dependency check passed

    // --- Start-up (game_manager.cpp) ---
    void SetSystem();
    // The first run writes the local date and time to the store; later runs only read it back, so
    // the stored date does not move.
    void CheckInstallationDate();
    // Safe to repeat when the content becomes known: the player's level is left alone and only the
    // map length is brought up to date.
    void Check_Journey_Levels();
    // Takes the device clock into serverTime, opens the gate for Update and raises OnDateReceived.
    // Calling it again sets the clock afresh and raises the event again.
    void CheckInternetConnection();
    void CheckPermission_PostNotifications_Android13();
    void CheckUnlockDailyChallengeMenu();
    void SetInstallationDate_Add(int year, int month, int day);
    // Sets the stored daily results from 2021 up to the current local year to 0. The keys stay in
    // the store, so HasKey still finds them afterwards.
    void DailyChallenge_Data_Remove_all();

    // --- Pacing (game_manager_ads.cpp) ---
    void Set_AB_Test_CooldownTimes_Ads(int ab_key_value);
    // Starts the wait from zero, with the flag down and the selected threshold in force.
    void Reset_CooldownTimes_Ads();
    // Starts the wait with secTime already counted: with a threshold of 300, a value of 120 leaves
    // 180 seconds of game time.
    void Reset_CooldownTimes_Ads_Set(float secTime);
    // Returns at once; the flag drops 2 s later. Each call has its own wait and does not cancel an
    // earlier one.
    void Reset_switch_Ads_playing() { Detach(Async_Reset_switch_Ads_playing(2)); }
    void Delay_Switch_Ads_playing_false() { Detach(Async_Delay_Switch_Ads_playing_false(2)); }
    Routine Async_Reset_switch_Ads_playing(float seconds);
    Routine Async_Delay_Switch_Ads_playing_false(float seconds);
    void Record_RV_Placement(const std::string& placementString);
    // Static, since the remote-values event calls it without an object; it finds the hub through
    // Instance().
    static void MyOnRemoteConfigsUpdateFunction();
    // Works from the stored A/B value, not from the remote service, so it gives a result without a
    // connection too.
    void Set_Analytics_RemoteConfigs();
    // May be called any number of times: it subscribes to the click event once and then does
    // nothing.
    void OnInitialized();
    void OnRewardedVideoClicked();
    // One frame of the pacing counter.
    void PacingStep(float seconds);

    // --- Analytics (game_manager_analytics.cpp) ---
    void Event_Analytics_NewProgressionEvent_Start(const std::string& gameMode, int level, int score);
    void Event_Analytics_NewProgressionEvent_Complete(const std::string& gameMode, int level, int score);
    void Event_Analytics_NewProgressionEvent_Fail(const std::string& gameMode, int level, int score);
    // The overloads with an int take game_mode as it is; a HubGameMode value has to be cast, as a
    // scoped enum does not turn into an int by itself.
    void Event_Analytics_NewProgressionEvent_Start(int gameMode, int level, int score);
    void Event_Analytics_NewProgressionEvent_Complete(int gameMode, int level, int score);
    void Event_Analytics_NewProgressionEvent_Fail(int gameMode, int level, int score);

    void Event_Analytics_Coins_Earned(float amount, const std::string& itemType, const std::string& itemId);
    void Event_Analytics_Coins_Spent(float amount, const std::string& itemType, const std::string& itemId);
    void Event_Analytics_Keys_Earned(float amount, const std::string& itemType, const std::string& itemId);
    void Event_Analytics_Keys_Spent(float amount, const std::string& itemType, const std::string& itemId);
    void Event_Analytics_Boosters_Earned(const std::string& currency, float amount, const std::string& itemType,
                                         const std::string& itemId);
    void Event_Analytics_Boosters_Spent(const std::string& currency, float amount, const std::string& itemType,
                                        const std::string& itemId);
    // The routines take their texts by value because they go on after the caller has returned; a
    // reference to a temporary would be dangling by then.
    Routine Async_Update_Event_Analytics_Coins_Earned(float amount, std::string itemType, std::string itemId);
    Routine Async_Update_Event_Analytics_Coins_Spent(float amount, std::string itemType, std::string itemId);
    Routine Async_Update_Event_Analytics_Keys_Earned(float amount, std::string itemType, std::string itemId);
    Routine Async_Update_Event_Analytics_Keys_Spent(float amount, std::string itemType, std::string itemId);
    Routine Async_Update_Event_Analytics_Boosters_Earned(std::string currency, float amount, std::string itemType,
                                                         std::string itemId);
    Routine Async_Update_Event_Analytics_Boosters_Spent(std::string currency, float amount, std::string itemType,
                                                        std::string itemId);

    void Record_Analytics_ad_rewarded_Show(const std::string& placement);
    void Record_Analytics_ad_rewarded_FailedShow(const std::string& placement);
    void Record_Analytics_ad_rewarded_RewardReceived(const std::string& placement);
    void Record_Analytics_ad_rewarded_shown(const std::string& placement);
    void Record_Analytics_ad_rewarded_shown_failed(const std::string& placement);
    void Record_Analytics_ad_rewarded_earned(const std::string& placement);

    void LogEvent_CloudAnalytics_first_game_play();
    void LogEvent_CloudAnalytics_click_home_play_mode();
    void LogEvent_CloudAnalytics_click_home_menu_bottom(int indexMenu);
    void LogEvent_CloudAnalytics_click_home_play_mode_menu();
    void LogEvent_CloudAnalytics_click_more_games(int index);
    void LogEvent_CloudAnalytics_EventViewItemList();
    void LogEvent_CloudAnalytics_EventSelect_menu(int menu_no);
    void LogEvent_CloudAnalytics_EventLevelUp(int indexCharacter, int levelCharacter);
    void LogEvent_CloudAnalytics_EventEarnVirtualCurrency(int value, const std::string& currencyName);
    void LogEvent_CloudAnalytics_EventSpendVirtualCurrency(const std::string& itemName, int value,
                                                           const std::string& currencyName);
    void LogEvent_CloudAnalytics_EventPlay_n_Score(int play_n, int score);
    void LogEvent_CloudAnalytics_EventDailyReward_day_n(int day_n);
    void LogEvent_CloudAnalytics_EventUseItem(int indexItem);
    void LogEvent_CloudAnalytics_EventGetItem_Coins(int indexItem);
    void LogEvent_CloudAnalytics_EventGetItem_Ads(int indexItem);
    void LogEvent_CloudAnalytics_EventContinueGame(int countNo);
    void LogEvent_CloudAnalytics_EventContinueGame_Coins();
    void LogEvent_CloudAnalytics_EventContinueGame_Ads();
    void LogEvent_CloudAnalytics_EventRestartGame_Ads();
    void LogEvent_CloudAnalytics_EventPlayDailyMode();
    void LogEvent_CloudAnalytics_EventPlayDailyMode_Ads();
    void LogEvent_CloudAnalytics_EventPlayChallengeMode();
    void LogEvent_CloudAnalytics_EventPlayChallengeMode_Ads();
    void LogEvent_CloudAnalytics_EventGetDailyReward(int day);
    void LogEvent_CloudAnalytics_EventGetDailySpin(int spin);
    void LogEvent_CloudAnalytics_EventCountPlayGame(int no);
    void LogEvent_CloudAnalytics_EventStageLevel(int no);
    void LogEvent_CloudAnalytics_EventAppOpen();
    void LogEvent_CloudAnalytics_privacy_agree();
    void LogEvent_CloudAnalytics_EventLogin();
    void LogEvent_CloudAnalytics_EventConsentBegin();
    void LogEvent_CloudAnalytics_EventConsentComplete();
    void LogEvent_CloudAnalytics_EventTutorialBegin();
    void LogEvent_CloudAnalytics_EventTutorial_step(int step_no);
    void LogEvent_CloudAnalytics_EventTutorial_skip_step(int step_no);
    void LogEvent_CloudAnalytics_EventTutorial_skip_total();
    void LogEvent_CloudAnalytics_EventTutorialComplete();

    void Record_Analytics_level_play(int level_type, int level_no, int playtime, const std::string& clear_result,
                                     int clear_grade, int clear_point, int continue_no, int theme_no);
    void Record_Analytics_item_earn(const std::string& itemname, int itemcount, int itemown,
                                    const std::string& placement);
    void Record_Analytics_item_earn_ad(const std::string& itemname, int itemcount, int itemown,
                                       const std::string& placement);
    void Record_Analytics_item_earn_buy(const std::string& itemname, int itemcount, int itemown,
                                        const std::string& placement);
    void Record_Analytics_item_use(const std::string& itemname, int itemcount, int itemown,
                                   const std::string& placement);

    // Reports that send nothing.
    void Event_Analytics_Continue_Used(const std::string&, const std::string&) {}
    void Event_Analytics_Booster_Used(const std::string& boosterType, const std::string& mode,
                                      const std::string& level);
    void Event_Analytics_ResultStart(int, int, int) {}
    void Event_Analytics_ResultComplete(int, int, int) {}
    void Event_Analytics_Tutorial_Button_Ok() {}
    void Event_Analytics_Tutorial_Button_Replay() {}
    void Event_Analytics_Tutorial_Button_Skip() {}
    void Record_Analytics_worldquest_completed(int, int, int) {}
    void Record_Analytics_dailymission_completed(int, int, int) {}
    void Record_Analytics_ad_rewarded_earned_Calssic_Stage_Continue(int) {}
    void Record_Analytics_ad_rewarded_earned_Calssic_Stage_Complete(int) {}
    void Record_Analytics_ad_rewarded_earned_DailyChallenge_Stage_Continue(int) {}
    void Record_Analytics_ad_rewarded_earned_DailyChallenge_Complete(int) {}
    void Record_Analytics_ad_rewarded_earned_DailyChallenge_Result(int) {}
    void Record_Analytics_ad_rewarded_earned_Journey_Stage_Continue(int) {}
    void Record_Analytics_ad_rewarded_earned_Journey_Stage_Complete(int) {}
    void Record_Analytics_ad_rewarded_earned_Journey_Stage_Result(int) {}

    // Waits until no check runs, then checks the cloud service once; `result` is whether it is available.
    Routine CheckConnectionAsync(bool& result);
    // Detached by start-up, which does not wait for the outcome, so the cloud service may still be
    // unchecked when start-up logs that it is done.
    Routine CheckCloudAnalyticsDependencies_Async();

    // --- The player's return and records (game_manager_services.cpp) ---
    void RefreshNotifications();
    void Check_DailyReward();
    Routine Async_Check_DailyReward(float delayTime);
    void ShowCalendar();
    void ResetCalendar();
    // Returns at once; the delay and the popup belong to the detached routine.
    void ForceShowRateGamePopup(float delayTime) { Detach(Async_RateGamePopup(delayTime)); }
    Routine Async_RateGamePopup(float delayTime);
    void PopupClosedMethod(RateResult result, const std::string& message);
    void SetConsentStatus_True();
    void SetConsentStatus_False();
    void OnUserClickAccept();
    void OnUserClickCancel();
    void PermissionGranted(bool hasPermission, const std::string& message);
    void Check_MyRank_Leaderboard_High_Scores();
    void Check_MyRank_Leaderboard_Best_Levels();
    void LogIN();
    void LoginComplete(bool success);
    void RankLoaded_High_Scores(int64_t rank);
    void RankLoaded_Best_Levels(int64_t rank);
    void ScoreLoaded_High_Scores(int64_t score);
    void ScoreLoaded_Best_Levels(int64_t bestLevel);
    // The word-search screen restarts its coin or key fly-in; the amount is owed until it lands, 2 s later.
    void Show_EffectCoinsAttraction(int coins);
    void Show_EffectKeysAttraction(int keys);
    void LoadLeaderboardUsersData() {}
    void LogIn_GameService() {}
    void Get_Initial_Rewards() {}
    Routine Async_GetPlayerRank_High_Scores(float delayTime);
    void CheckDataLeaderboard();
    // The word-search screen's fly-in effects, connected by its scene.
    std::function<void()> restartCoinEffect, restartKeyEffect;

    // The notification data texts, which the game never reads back.
    static constexpr const char* kRepeatingData = "zirra_reminder_repeating";
    static constexpr const char* kOneShotData = "zirra_reminder_once";

protected:
    // Sets the frame rate here already, since ApplySystemSettings follows only 0.2 s after Start.
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

private:
    // Looks the service up at each call and gives null when the world has none, so the result is
    // tested before use. Being const does not protect the service: the pointer allows changes.
    template <class T>
    T* Service() const {
        return world().services().template Get<T>();
    }
    Preferences* preferences() const;
    void Initialized();
    Routine Async_StartInitialConditions();
    void SendAd(int action, const std::string& placement, bool onlyWhenInitialised);
    void SendProgression(int status, const std::string& p1, int level, int score, bool sendScore,
                         bool onlyWhenInitialised);
    void Cloud(const std::string& name);
    Routine DelayedResource(int flow, std::string currency, float amount, std::string itemType, std::string itemId);
    void OweFlyIn(const char* currency, int amount, const std::function<void()>& restartEffect);

    GameState gameStatus_ = GameState::Home_Scene;
    // Kept so that OnDestroy can take back exactly the handlers that Start added.
    SubscriptionId remoteSubscription_ = 0, initializedSubscription_ = 0;
    // Being empty is also the sign that OnInitialized has not subscribed yet; clearing it without
    // unsubscribing would lead to clicks being reported twice.
    std::vector<SubscriptionId> clickSubscriptions_;
};

}  // namespace zirra
