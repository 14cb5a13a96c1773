// The hub's analytics: progression, resource and ad events to game analytics, named events to cloud analytics.
// Event names and fields are spelled as the dashboards expect them.

#include <fmt/core.h>

#include "app/game_manager.h"
#include "services/analytics.h"

namespace zirra {

namespace {

constexpr const char* kRewardedVideo = "RewardedVideo";

// Works on its own copy, so the caller's string keeps its casing. Only A to Z change: "Ad-X1"
// becomes "ad-x1", while digits, signs and bytes outside ASCII pass through as they are, whatever
// the locale.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return text;
}

}  // namespace

// --- Progression ---

void GameManager::SendProgression(int status, const std::string& p1, int level, int score, bool sendScore,
                                  bool onlyWhenInitialised) {
    auto* analytics = Service<GameAnalytics>();
    // An event that cannot go out now is dropped, not queued. Without the service nothing is sent
    // at all; an uninitialised service stops only the callers that pass onlyWhenInitialised.
    if (!analytics || (onlyWhenInitialised && !analytics->initialized())) return;
    // The level is padded to at least four digits: 7 gives "Level0007" and 12345 gives
    // "Level12345". An unsent score goes as nullopt, which keeps "no score" distinct from a real
    // score of 0.
    analytics->Progression(ProgressionStatus(status), p1, fmt::format("Level{:04}", level), progression3_Analytics,
                           sendScore ? std::optional<int>(score) : std::nullopt);
}

// The overloads taking a mode name pass it on unchanged and require an initialised service. Start
// and Fail accept a score so that the three calls look alike, but SendProgression leaves it out.
void GameManager::Event_Analytics_NewProgressionEvent_Start(const std::string& gameMode, int level, int score) {
    SendProgression(int(ProgressionStatus::Start), gameMode, level, score, false, true);
}
// Completion is the one status whose score is sent.
void GameManager::Event_Analytics_NewProgressionEvent_Complete(const std::string& gameMode, int level, int score) {
    SendProgression(int(ProgressionStatus::Complete), gameMode, level, score, true, true);
}
void GameManager::Event_Analytics_NewProgressionEvent_Fail(const std::string& gameMode, int level, int score) {
    SendProgression(int(ProgressionStatus::Fail), gameMode, level, score, false, true);
}
// The overloads taking a mode number build the name themselves, so mode 3 is reported as
// "GameMode03". Unlike the named ones they do not ask whether the service is initialised. The type
// of the first argument alone picks the family, and with it this difference.
void GameManager::Event_Analytics_NewProgressionEvent_Start(int gameMode, int level, int score) {
    SendProgression(int(ProgressionStatus::Start), fmt::format("GameMode{:02}", gameMode), level, score, false, false);
}
void GameManager::Event_Analytics_NewProgressionEvent_Complete(int gameMode, int level, int score) {
    SendProgression(int(ProgressionStatus::Complete), fmt::format("GameMode{:02}", gameMode), level, score, true,
                    false);
}
void GameManager::Event_Analytics_NewProgressionEvent_Fail(int gameMode, int level, int score) {
    SendProgression(int(ProgressionStatus::Fail), fmt::format("GameMode{:02}", gameMode), level, score, false, false);
}

// --- Resources, each sent a second after it was asked for ---

Routine GameManager::DelayedResource(int flow, std::string currency, float amount, std::string itemType,
                                     std::string itemId) {
    // The parameters are taken by value because the routine goes on after its caller has returned;
    // references to the caller's strings could dangle by the time the second is over.
    co_await Seconds(1);
    // The service is looked up after the wait, so one that appears during that second still gets
    // the event. If there is none by then, the event is lost. There is no initialised() check on
    // this path.
    if (auto* analytics = Service<GameAnalytics>())
        analytics->Resource(ResourceFlow(flow), currency, amount, itemType, itemId);
}

// Not a coroutine itself: it hands back the routine made by DelayedResource, which is why the
// strings can be moved on without another copy. Earning is reported as Source and spending as
// Sink, and the amount keeps the sign it came with.
Routine GameManager::Async_Update_Event_Analytics_Coins_Earned(float amount, std::string itemType, std::string itemId) {
    return DelayedResource(int(ResourceFlow::Source), "Coins", amount, std::move(itemType), std::move(itemId));
}
Routine GameManager::Async_Update_Event_Analytics_Coins_Spent(float amount, std::string itemType, std::string itemId) {
    return DelayedResource(int(ResourceFlow::Sink), "Coins", amount, std::move(itemType), std::move(itemId));
}
Routine GameManager::Async_Update_Event_Analytics_Keys_Earned(float amount, std::string itemType, std::string itemId) {
    return DelayedResource(int(ResourceFlow::Source), "Keys", amount, std::move(itemType), std::move(itemId));
}
Routine GameManager::Async_Update_Event_Analytics_Keys_Spent(float amount, std::string itemType, std::string itemId) {
    return DelayedResource(int(ResourceFlow::Sink), "Keys", amount, std::move(itemType), std::move(itemId));
}
// Boosters have no fixed currency name, so the caller supplies it; otherwise the path is the one
// used for coins and keys.
Routine GameManager::Async_Update_Event_Analytics_Boosters_Earned(std::string currency, float amount,
                                                                  std::string itemType, std::string itemId) {
    return DelayedResource(int(ResourceFlow::Source), std::move(currency), amount, std::move(itemType),
                           std::move(itemId));
}
Routine GameManager::Async_Update_Event_Analytics_Boosters_Spent(std::string currency, float amount,
                                                                 std::string itemType, std::string itemId) {
    return DelayedResource(int(ResourceFlow::Sink), std::move(currency), amount, std::move(itemType),
                           std::move(itemId));
}

// The plain methods are for callers that cannot await. The strings are copied into the routine's
// by-value parameters during this call, so the caller's own may go away at once.
void GameManager::Event_Analytics_Coins_Earned(float amount, const std::string& itemType, const std::string& itemId) {
    Detach(Async_Update_Event_Analytics_Coins_Earned(amount, itemType, itemId));
}
void GameManager::Event_Analytics_Coins_Spent(float amount, const std::string& itemType, const std::string& itemId) {
    Detach(Async_Update_Event_Analytics_Coins_Spent(amount, itemType, itemId));
}
void GameManager::Event_Analytics_Keys_Earned(float amount, const std::string& itemType, const std::string& itemId) {
    Detach(Async_Update_Event_Analytics_Keys_Earned(amount, itemType, itemId));
}
void GameManager::Event_Analytics_Keys_Spent(float amount, const std::string& itemType, const std::string& itemId) {
    Detach(Async_Update_Event_Analytics_Keys_Spent(amount, itemType, itemId));
}
void GameManager::Event_Analytics_Boosters_Earned(const std::string& currency, float amount,
                                                  const std::string& itemType, const std::string& itemId) {
    Detach(Async_Update_Event_Analytics_Boosters_Earned(currency, amount, itemType, itemId));
}
void GameManager::Event_Analytics_Boosters_Spent(const std::string& currency, float amount, const std::string& itemType,
                                                 const std::string& itemId) {
    Detach(Async_Update_Event_Analytics_Boosters_Spent(currency, amount, itemType, itemId));
}

void GameManager::Event_Analytics_Booster_Used(const std::string&, const std::string&, const std::string&) {
    Detach([]() -> Routine { co_await Seconds(1); }());
}

// --- Rewarded-video events ---

void GameManager::SendAd(int action, const std::string& placement, bool onlyWhenInitialised) {
    // Stored before the checks below, so the placement is remembered even when this event is
    // dropped. OnRewardedVideoClicked takes no placement and reads it from here.
    AD_PLACEMENT_OR_UNIT_ID = placement;
    auto* analytics = Service<GameAnalytics>();
    if (!analytics || (onlyWhenInitialised && !analytics->initialized())) return;
    // The advertiser is lowered for the event only; the member keeps its own spelling.
    analytics->Ad(AdAction(action), AdType::RewardedVideo, Lower(advertiser), AD_PLACEMENT_OR_UNIT_ID);
}

// Two families report the same three actions. Show, FailedShow and RewardReceived are dropped
// until the service is initialised; shown, shown_failed and earned are handed over as soon as the
// service exists. Switching a caller from one to the other changes which early events are sent.
void GameManager::Record_Analytics_ad_rewarded_Show(const std::string& placement) {
    SendAd(int(AdAction::Show), placement, true);
}
void GameManager::Record_Analytics_ad_rewarded_FailedShow(const std::string& placement) {
    SendAd(int(AdAction::FailedShow), placement, true);
}
void GameManager::Record_Analytics_ad_rewarded_RewardReceived(const std::string& placement) {
    SendAd(int(AdAction::RewardReceived), placement, true);
}
void GameManager::Record_Analytics_ad_rewarded_shown(const std::string& placement) {
    SendAd(int(AdAction::Show), placement, false);
}
void GameManager::Record_Analytics_ad_rewarded_shown_failed(const std::string& placement) {
    SendAd(int(AdAction::FailedShow), placement, false);
}
void GameManager::Record_Analytics_ad_rewarded_earned(const std::string& placement) {
    SendAd(int(AdAction::RewardReceived), placement, false);
    // Runs whether or not the event was sent, since SendAd returns quietly when it has no service.
    Reset_CooldownTimes_Ads();
}

// Reports the placement left by the latest SendAd call, so a click belongs to the right ad only if
// that ad's event was recorded first. It does not wait for initialisation.
void GameManager::OnRewardedVideoClicked() {
    if (auto* analytics = Service<GameAnalytics>())
        analytics->Ad(AdAction::Clicked, AdType::RewardedVideo, Lower(advertiser), AD_PLACEMENT_OR_UNIT_ID);
}

// --- Cloud events ---

void GameManager::Cloud(const std::string& name) {
    // Events logged before CheckCloudAnalyticsDependencies_Async has succeeded are dropped, not
    // kept for later.
    if (!cloudAnalyticsInitialized || !cloudApp) return;
    cloudApp->LogEvent(name);
}

// Each use defines one method without arguments: ZIRRA_CLOUD(EventLogin, "login") makes
// LogEvent_CloudAnalytics_EventLogin(), which sends "login". The method must also be declared in
// the class.
#define ZIRRA_CLOUD(suffix, name)                          \
    void GameManager::LogEvent_CloudAnalytics_##suffix() { \
        Cloud(name);                                       \
    }
// The number becomes part of the event name, so each value is an event of its own: with
// "use_item_{:03}", 7 sends "use_item_007". The width is a minimum, and 1234 sends
// "use_item_1234". Keep the pattern a literal, as fmt may check it at compile time.
#define ZIRRA_CLOUD_N(suffix, pattern)                          \
    void GameManager::LogEvent_CloudAnalytics_##suffix(int n) { \
        Cloud(fmt::format(pattern, n));                         \
    }

// The first argument is what the code calls and the second is what is sent. They can differ, so
// renaming a method leaves its event name alone.
ZIRRA_CLOUD(first_game_play, "first_game_play")
ZIRRA_CLOUD(EventViewItemList, "view_item_list")
ZIRRA_CLOUD(EventContinueGame_Coins, "continue_game_coins")
ZIRRA_CLOUD(EventContinueGame_Ads, "continue_game_ads")
ZIRRA_CLOUD(EventRestartGame_Ads, "restart_game_ads")
ZIRRA_CLOUD(EventPlayDailyMode, "play_daily_mode")
ZIRRA_CLOUD(EventPlayDailyMode_Ads, "play_daily_mode_ads")
ZIRRA_CLOUD(EventPlayChallengeMode, "play_challenge_mode")
ZIRRA_CLOUD(EventPlayChallengeMode_Ads, "play_challenge_mode_ads")
ZIRRA_CLOUD(EventAppOpen, "app_open")
ZIRRA_CLOUD(privacy_agree, "privacy_agree")
ZIRRA_CLOUD(EventLogin, "login")
ZIRRA_CLOUD(EventConsentBegin, "consent_begin")
ZIRRA_CLOUD(EventConsentComplete, "consent_complete")
ZIRRA_CLOUD(EventTutorialBegin, "tutorial_begin")
ZIRRA_CLOUD(EventTutorial_skip_total, "tutorial_skip_total")
ZIRRA_CLOUD(EventTutorialComplete, "tutorial_complete")
ZIRRA_CLOUD_N(click_home_menu_bottom, "click_home_menu_bottom_{:02}")
ZIRRA_CLOUD_N(click_more_games, "click_more_games{:02}")
ZIRRA_CLOUD_N(EventSelect_menu, "select_menu_{:02}")
ZIRRA_CLOUD_N(EventDailyReward_day_n, "daily_reward_day_{:05}")
ZIRRA_CLOUD_N(EventUseItem, "use_item_{:03}")
ZIRRA_CLOUD_N(EventGetItem_Coins, "get_item_{:03}_coins")
ZIRRA_CLOUD_N(EventGetItem_Ads, "get_item_{:03}_ads")
ZIRRA_CLOUD_N(EventContinueGame, "continue_game_{:04}")
ZIRRA_CLOUD_N(EventGetDailyReward, "get_dayilyreward_{:04}")
ZIRRA_CLOUD_N(EventGetDailySpin, "get_dayilyspin_{:02}")
ZIRRA_CLOUD_N(EventCountPlayGame, "count_playgame_{:04}")
ZIRRA_CLOUD_N(EventStageLevel, "stagelevel_{:04}")
ZIRRA_CLOUD_N(EventTutorial_step, "tutorial_step_{:02}")

#undef ZIRRA_CLOUD
#undef ZIRRA_CLOUD_N

void GameManager::LogEvent_CloudAnalytics_click_home_play_mode() {
    // Reads the hub's current game_mode, so the mode has to be set before this is called.
    Cloud(fmt::format("click_home_play_mode_{:02}", game_mode));
}

void GameManager::LogEvent_CloudAnalytics_click_home_play_mode_menu() {
    Cloud(fmt::format("click_home_play_mode_menu{:02}", game_mode));
}

void GameManager::LogEvent_CloudAnalytics_EventPlay_n_Score(int play_n, int score) {
    // Only the score is padded: play 3 with a score of 1250 sends "play_3_score_00001250".
    Cloud(fmt::format("play_{}_score_{:08}", play_n, score));
}

void GameManager::LogEvent_CloudAnalytics_EventTutorial_skip_step(int step_no) {
    // One skip sends two events: step 2 gives "tutorial_skip_step_02" and then
    // "tutorial_skip_total", which counts skips at any step.
    Cloud(fmt::format("tutorial_skip_step_{:02}", step_no));
    LogEvent_CloudAnalytics_EventTutorial_skip_total();
}

void GameManager::LogEvent_CloudAnalytics_EventLevelUp(int indexCharacter, int levelCharacter) {
    // Repeats the check made in Cloud, because events with parameters go to cloudApp directly.
    if (!cloudAnalyticsInitialized || !cloudApp) return;
    // The character travels as text, 7 as "character_0007", while the level stays an integer.
    cloudApp->LogEvent("level_up", {{"character", fmt::format("character_{:04}", indexCharacter)},
                                    {"level", int64_t(levelCharacter)}});
}

void GameManager::LogEvent_CloudAnalytics_EventEarnVirtualCurrency(int value, const std::string& currencyName) {
    if (!cloudAnalyticsInitialized || !cloudApp) return;
    cloudApp->LogEvent("earn_virtual_currency", {{"value", int64_t(value)}, {"virtual_currency_name", currencyName}});
}

void GameManager::LogEvent_CloudAnalytics_EventSpendVirtualCurrency(const std::string& itemName, int value,
                                                                    const std::string& currencyName) {
    if (!cloudAnalyticsInitialized || !cloudApp) return;
    cloudApp->LogEvent("spend_virtual_currency",
                       {{"item_name", itemName}, {"value", int64_t(value)}, {"virtual_currency_name", currencyName}});
}

void GameManager::Record_Analytics_level_play(int, int level_no, int, const std::string&, int clear_grade, int, int,
                                              int) {
    LogEvent_CloudAnalytics_EventCountPlayGame(clear_grade);
    // Levels from 10000 up send no event of their own, which keeps the level within the pattern's
    // four digits: 9999 sends "count_playgame_9999", 10000 nothing here.
    if (level_no < 10000) LogEvent_CloudAnalytics_EventCountPlayGame(level_no);
}

// Plain, ad and bought earnings all send the same event with the item's name as the currency. The
// unnamed arguments are not reported, so the three sources cannot be told apart in the cloud
// events.
void GameManager::Record_Analytics_item_earn(const std::string& itemname, int itemcount, int, const std::string&) {
    LogEvent_CloudAnalytics_EventEarnVirtualCurrency(itemcount, itemname);
}
void GameManager::Record_Analytics_item_earn_ad(const std::string& itemname, int itemcount, int, const std::string&) {
    LogEvent_CloudAnalytics_EventEarnVirtualCurrency(itemcount, itemname);
}
void GameManager::Record_Analytics_item_earn_buy(const std::string& itemname, int itemcount, int, const std::string&) {
    LogEvent_CloudAnalytics_EventEarnVirtualCurrency(itemcount, itemname);
}
void GameManager::Record_Analytics_item_use(const std::string& itemname, int itemcount, int,
                                            const std::string& placement) {
    // The item is the currency spent, and the placement says what it went on: using 2 of "hammer"
    // at "stage" sends item_name "stage", value 2, virtual_currency_name "hammer".
    LogEvent_CloudAnalytics_EventSpendVirtualCurrency(placement, itemcount, itemname);
}

// --- The cloud service's readiness ---

Routine GameManager::CheckConnectionAsync(bool& result) {
    while (connecting) co_await NextFrame();
    // A positive answer is remembered and the service is not asked again. A negative one is not,
    // so a later call repeats the check.
    if (connected) {
        result = true;
        co_return;
    }
    connecting = true;
    bool available = false;
    if (auto* cloud = Service<CloudAnalytics>()) cloud->CheckDependencies([&](bool answer) { available = answer; });
    connecting = false;
    connected = available;
    result = connected;
}

Routine GameManager::CheckCloudAnalyticsDependencies_Async() {
    bool available = false;
    // The answer is written through a reference to this routine's local, which stays alive because
    // the routine awaits the check to its end.
    co_await CheckConnectionAsync(available);
    if (available) {
        cloudApp = Service<CloudAnalytics>();
        // Cloud events start to flow here. If the check fails, both members keep their former
        // values.
        cloudAnalyticsInitialized = cloudApp != nullptr;
    }
}

}  // namespace zirra
