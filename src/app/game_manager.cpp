/*
 * Brings the hub up, keeps its clock running and takes it down again. Start asks the ads,
 * analytics and notification services to initialise, subscribes to their events and detaches a
 * routine that, 0.2 s later, applies the settings, sets the challenge day, checks the stored
 * records and takes the clock. From then on each Update moves that clock and the pacing counter
 * forward. Calendar dates here are local ones made by LocalNow, while serverTime holds the clock's
 * own time without the offset. A service that is absent is skipped, so the hub also runs in a
 * world without it.
 */
#include "app/game_manager.h"

#include <fmt/core.h>

#include "app/boot_manager.h"
#include "engine/data/preferences.h"
#include "services/ads.h"
#include "services/analytics.h"
#include "services/notifications.h"

namespace zirra {

namespace {

// The local time now, as a time point whose fields read as the local calendar.
std::chrono::sys_seconds LocalNow(const Clock& clock) {
    // Adding the offset before the day is cut off gives the player's own date: 23:30:00 UTC with
    // an offset of two hours reads 01:30:00 on the next day.
    return std::chrono::floor<std::chrono::seconds>(clock.Now()) + clock.UtcOffset();
}

}  // namespace

// The default branch also serves 0, the value passed on when no A/B value has been stored, so such
// a player gets 300 seconds.
int CooldownForAbValue(int abValue) {
    switch (abValue) {
        case 1:
            return 420;
        case 2:
            return 600;
        case 3:
            return 900;
        default:
            return 300;
    }
}

std::string GeneralDateTime(const std::chrono::sys_seconds& localTime) {
    const auto day = std::chrono::floor<std::chrono::days>(localTime);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(localTime - day);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), time.hours().count(), time.minutes().count(), time.seconds().count());
}

Preferences* GameManager::preferences() const {
    return Service<Preferences>();
}

void GameManager::Awake() {
    world().time().targetFrameRate = 60;
}

void GameManager::Start() {
    Initialized();
    if (auto* analytics = Service<GameAnalytics>()) {
        remoteSubscription_ =
            analytics->onRemoteValuesUpdated.Subscribe(*this, [] { MyOnRemoteConfigsUpdateFunction(); });
        // A hub that comes after the remote values arrived hears them now, as a first listener would have.
        if (analytics->RemoteValuesReady()) MyOnRemoteConfigsUpdateFunction();
    }
    if (auto* ads = Service<Ads>())
        initializedSubscription_ = ads->onFacadeInitialized.Subscribe(Bind(*this, &GameManager::OnInitialized));
}

void GameManager::Initialized() {
    if (auto* ads = Service<Ads>()) ads->Initialize();
    TVM_Logger::Log("Ads initialise requested");
    if (auto* analytics = Service<GameAnalytics>()) {
        analytics->Initialize();
        // The callback keeps a plain pointer to the analytics service, so that service has to live
        // for as long as the ads service can report an impression.
        if (auto* ads = Service<Ads>())
            ads->onImpression = [analytics](const std::string& network, const std::string& placement, double revenue) {
                analytics->AdImpression(network, placement, revenue);
            };
    }
    if (auto* notifications = Service<LocalNotifications>()) notifications->Initialize();
    // Detached, so Start goes on to its subscriptions without waiting for the 0.2 s.
    Detach(Async_StartInitialConditions());
}

Routine GameManager::Async_StartInitialConditions() {
    co_await Seconds(0.2);
    SetSystem();
    // This request comes after Start has subscribed to onFacadeInitialized, so the event it raises
    // can reach OnInitialized; the request in Initialized is made before that subscription exists.
    if (auto* ads = Service<Ads>()) ads->Initialize();
    cloudAnalyticsInitialized = false;
    Detach(CheckCloudAnalyticsDependencies_Async());
    ads_rewards_ratio = 2;
    Reset_CooldownTimes_Ads();
    const auto today = std::chrono::floor<std::chrono::days>(LocalNow(world().clock()));
    date_DailyChallenge = std::chrono::year_month_day(today);
    go_date_DailyChallenge = date_DailyChallenge;
    CheckInstallationDate();
    Check_Journey_Levels();
    CheckInternetConnection();
    Reset_CooldownTimes_Ads();
    CheckPermission_PostNotifications_Android13();
    TVM_Logger::Log("Async_StartInitialConditions done");
}

void GameManager::SetSystem() {
    ApplySystemSettings(world());
    TVM_Logger::Log("SetSystem()");
}

void GameManager::CheckInstallationDate() {
    Preferences* store = preferences();
    if (!store) return;
    // The text key alone decides whether this is a first run. The three parts are then read one by
    // one, and a missing part falls back to 2022, 1 or 1.
    if (store->HasKey("InstallationDate")) {
        installationDate_Year = store->GetInt("InstallationDate_Year", 2022);
        installationDate_Month = store->GetInt("InstallationDate_Month", 1);
        installationDate_Day = store->GetInt("InstallationDate_Day", 1);
        return;
    }
    const auto now = LocalNow(world().clock());
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(now));
    // The text and the three parts come from the same reading of the clock, so they cannot
    // disagree when midnight passes between the writes.
    store->SetString("InstallationDate", GeneralDateTime(now));
    store->SetInt("InstallationDate_Year", int(date.year()));
    store->SetInt("InstallationDate_Month", int(unsigned(date.month())));
    store->SetInt("InstallationDate_Day", int(unsigned(date.day())));
    store->Save();
}

void GameManager::Check_Journey_Levels() {
    Preferences* store = preferences();
    if (!store) return;
    // Only an absent level is set to 0; writing it on every start would wipe the player's
    // progress.
    if (!store->HasKey("LevelMap_levelForYou")) store->SetInt("LevelMap_levelForYou", 0);
    // Until the content is known the stored length stays as the last run found it.
    levelForYou_LevelMapMax = journeyLevels;
    if (journeyLevels > 0) store->SetInt("LevelMap_levelMax", journeyLevels);
    store->Save();
}

void GameManager::CheckInternetConnection() {
    // This build opens no connection; the device has none to report.
    InternetConnection = false;
    // The time and both flags are set before the event is raised, so a listener that reads them
    // finds the new values.
    serverTime = world().clock().Now();
    dateReceived = true;
    switchAddTimeUpdate = true;
    if (OnDateReceived.count() > 0) OnDateReceived.Invoke();
}

void GameManager::CheckPermission_PostNotifications_Android13() {
    const DeviceInfo* device = Service<DeviceInfo>();
    // Level 0 stands for a device that is not running Android; sdkVersion then keeps its 0 and no
    // permission is asked for.
    if (!device || device->androidSdkLevel == 0) return;
    sdkVersion = device->androidSdkLevel;
    TVM_Logger::Log("Android SDK Version: " + std::to_string(sdkVersion));
    auto* notifications = Service<LocalNotifications>();
    // Android asks for the notification permission at run time from SDK level 33 (Android 13) on;
    // below that there is nothing to request.
    if (sdkVersion > 32 && notifications && !notifications->PermissionGranted()) notifications->RequestPermission();
}

void GameManager::CheckUnlockDailyChallengeMenu() {
    if (Preferences* store = preferences(); store && store->HasKey("LevelMap_levelForYou"))
        (void)store->GetInt("LevelMap_levelForYou");
    switch_Unlock_DailyChallenge = false;
}

void GameManager::SetInstallationDate_Add(int year, int month, int day) {
    Preferences* store = preferences();
    if (!store) return;
    const auto now = LocalNow(world().clock());
    const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(now));
    store->SetString("InstallationDate", GeneralDateTime(now));
    // Each part is that of now moved by its own amount on the calendar: December and one month is January.
    using namespace std::chrono;
    const year_month_day monthOn = year_month_day(date.year() / date.month() / 1) + months(month);
    const year_month_day dayOn(sys_days(date) + days(day));
    // No part carries into another. On 31 December 2024 the amounts 0, 1 and 1 store year 2024,
    // month 1 and day 1, while the text above keeps the unmoved time.
    store->SetInt("InstallationDate_Year", int(date.year() + years(year)));
    store->SetInt("InstallationDate_Month", int(unsigned(monthOn.month())));
    store->SetInt("InstallationDate_Day", int(unsigned(dayOn.day())));
    store->Save();
}

void GameManager::DailyChallenge_Data_Remove_all() {
    Preferences* store = preferences();
    if (!store) return;
    const int thisYear =
        int(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(LocalNow(world().clock()))).year());
    // Every month is walked to day 31, so keys such as 20240231 are tried too; they cost one
    // lookup and change nothing, and no month lengths are needed.
    for (int year = 2021; year <= thisYear; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day) {
                const std::string key = fmt::format("DailyChallenge_{:04}{:02}{:02}", year, month, day);
                // Only keys that exist are set to 0. Without the test the loop would create 372
                // entries for each year.
                if (store->HasKey(key)) store->SetInt(key, 0);
            }
    store->Save();
}

void GameManager::Update() {
    // The clock follows real time: a rewarded video stops scaled time, and the estimate would fall behind by
    // every video watched. The pacing counter keeps to game time.
    if (switchAddTimeUpdate)
        serverTime +=
            std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(time().unscaledDeltaTime));
    PacingStep(time().deltaTime);
}

void GameManager::OnQuit() {
    MarkShuttingDown();
}

void GameManager::OnDestroy() {
    // The hub's own destroy step: it leaves the shutting-down flag to the quit hook.
    if (auto* analytics = Service<GameAnalytics>()) analytics->onRemoteValuesUpdated.Unsubscribe(remoteSubscription_);
    if (auto* ads = Service<Ads>()) {
        ads->onFacadeInitialized.Unsubscribe(initializedSubscription_);
        for (SubscriptionId id : clickSubscriptions_) ads->onRewardedVideoClicked.Unsubscribe(id);
    }
}

}  // namespace zirra
