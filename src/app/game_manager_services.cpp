// The hub's services around the player's return and records: reminders while the game is away, the daily-reward
// check, the rate prompt, the consent answers, the leaderboard ranks and the word-search fly-ins.

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "framework/currency/currency_manager.h"
#include "framework/owed.h"
#include "services/ads.h"
#include "services/daily_reward_calendar.h"
#include "services/localization.h"
#include "services/notifications.h"
#include "services/rate_prompt.h"
#include "services/social.h"

namespace zirra {

using namespace std::chrono_literals;

// Reminders are scheduled on leaving and cancelled on return, so they reach only a player who is
// away.
void GameManager::OnPause(bool paused) {
    if (paused) {
        RefreshNotifications();
    } else if (auto* notifications = Service<LocalNotifications>()) {
        notifications->CancelAll();
    }
}

void GameManager::RefreshNotifications() {
    if (!IsAlive()) return;
    auto* notifications = Service<LocalNotifications>();
    auto* texts = Service<Localization>();
    if (!notifications || !texts) return;
    // Cancelling first keeps repeated pauses from piling up reminders. It comes before the
    // permission check, so old ones go even when no new ones may be sent.
    notifications->CancelAll();
    // Up to SDK level 32 no permission is asked about; above it, reminders are scheduled only once
    // it is granted.
    if (sdkVersion > 32 && !notifications->PermissionGranted()) return;
    notifications->SendRepeating(texts->Text(116) + " : " + texts->Text(117), texts->Text(118), 23h, 71h,
                                 kRepeatingData);
    if (auto* calendar = Service<DailyRewardCalendar>()) {
        const SpanParts left = Split(calendar->RemainingTime());
        // A reward due within about ten minutes gets no reminder: 0 h 10 min 59 s is skipped, 0 h
        // 11 min 0 s is scheduled.
        if (left.hours > 0 || left.minutes > 10)
            notifications->Send(texts->Text(119), texts->Text(120),
                                std::chrono::hours(left.hours) + std::chrono::minutes(left.minutes) +
                                    std::chrono::seconds(left.seconds),
                                kOneShotData);
    }
    // A draw of 0 swaps the usual body, text 120, for text 118, the one the repeating reminder
    // uses. The title stays the same.
    const bool rareBody = world().random().Range(0, 13) == 0;
    notifications->Send(texts->Text(119), texts->Text(rareBody ? 118 : 120), 1h, kOneShotData);
}

void GameManager::Check_DailyReward() {
    Preferences* store = preferences();
    // "npa" is missing until the player answers the consent question, which stores 0 or 1. Until
    // then the calendar is not even initialised, so it cannot open before that answer.
    if (!store || store->GetInt("npa", -1) == -1) return;
    auto* calendar = Service<DailyRewardCalendar>();
    if (!calendar) return;
    calendar->Initialize();
    if (!calendar->TimeExpired()) return;
    if (Split(calendar->RemainingTime()).seconds <= 2) Detach(Async_Check_DailyReward(0.5f));
}

Routine GameManager::Async_Check_DailyReward(float delayTime) {
    co_await Seconds(0.01);
    co_await Seconds(delayTime);
    auto* calendar = Service<DailyRewardCalendar>();
    // The state may have changed during the wait, so the service and both conditions are checked
    // again before the calendar opens.
    if (calendar && calendar->TimeExpired() && Split(calendar->RemainingTime()).seconds <= 2) calendar->Show();
}

void GameManager::ShowCalendar() {
    if (auto* calendar = Service<DailyRewardCalendar>()) calendar->Show();
}

void GameManager::ResetCalendar() {
    if (auto* calendar = Service<DailyRewardCalendar>()) calendar->Reset();
}

Routine GameManager::Async_RateGamePopup(float delayTime) {
    co_await Seconds(delayTime);
    if (auto* prompt = Service<RatePrompt>())
        prompt->ForceShow([self = Ref<GameManager>(this)](RateResult result, const std::string& message) {
            if (GameManager* hub = self.get()) hub->PopupClosedMethod(result, message);
        });
    co_await Seconds(0.01);
}

void GameManager::PopupClosedMethod(RateResult result, const std::string& message) {
    TVM_Logger::Log(std::string("Popup Closed-> ButtonPresed: ") + ToString(result) + " -> Resume Game");
    Preferences* store = preferences();
    if (!store) return;
    // The stored codes are 1 for later, 2 for never and 3 for rated. The two native results leave
    // the stored code as it was, as they only tell whether the popup was displayed.
    switch (result) {
        case RateResult::Rated:
            store->SetInt("RateUsPopup", 3);
            TVM_Logger::Log("Send/Yes button was press from in game popup");
            break;
        case RateResult::NotNow:
            store->SetInt("RateUsPopup", 1);
            TVM_Logger::Log("Later button was press from in game popup");
            break;
        case RateResult::Never:
            store->SetInt("RateUsPopup", 2);
            TVM_Logger::Log("Never button was press from in game popup");
            break;
        case RateResult::NativeSuccess:
            TVM_Logger::Log("Native popup displayed");
            break;
        case RateResult::NativeFailed:
            TVM_Logger::Log("Native popup failed to display. Reason " + message);
            break;
    }
    store->Save();
}

void GameManager::OnUserClickAccept() {
    // Records the answer as 0, where a refusal records 1. This is not saved here;
    // SetConsentStatus_True saves it along with its own values.
    if (Preferences* store = preferences()) store->SetInt("npa", 0);
    if (auto* ads = Service<Ads>()) {
        ads->SetConsent(true);
        ads->SetDoNotSell(true);
    }
}

void GameManager::OnUserClickCancel() {
    if (Preferences* store = preferences()) store->SetInt("npa", 1);
    if (auto* ads = Service<Ads>()) {
        ads->SetConsent(false);
        ads->SetDoNotSell(false);
    }
}

void GameManager::SetConsentStatus_True() {
    OnUserClickAccept();
    if (Preferences* store = preferences()) {
        // Set to 1 for a refusal too: it tells that the question was answered, and consentAllowed
        // holds the answer.
        store->SetInt("consentVerified", 1);
        store->SetInt("consentAllowed", 1);
        store->Save();
    }
}

void GameManager::SetConsentStatus_False() {
    OnUserClickCancel();
    if (Preferences* store = preferences()) {
        store->SetInt("consentVerified", 1);
        store->SetInt("consentAllowed", 0);
        store->Save();
    }
}

// The message is logged only when permission was refused.
void GameManager::PermissionGranted(bool hasPermission, const std::string& message) {
    TVM_Logger::Log(hasPermission ? std::string("Permission Granted") : message);
}

void GameManager::Check_MyRank_Leaderboard_High_Scores() {
    Preferences* store = preferences();
    if (!store) return;
    // Restores the rank last stored by RankLoaded_High_Scores, or 0 if there has been none.
    myRank_High_Scores = store->GetInt("myRank_High_Scores", 0);
    if (store->HasKey("GPGS_auto_login") && store->GetInt("GPGS_auto_login") == 1) {
        store->SetInt("GPGS_auto_login", 1);
        store->Save();
    }
}

void GameManager::Check_MyRank_Leaderboard_Best_Levels() {
    Preferences* store = preferences();
    if (!store) return;
    myRank_Best_Levels = store->GetInt("myRank_Best_Levels", 0);
    if (store->HasKey("GPGS_auto_login") && store->GetInt("GPGS_auto_login") == 1) {
        store->SetInt("GPGS_auto_login", 1);
        store->Save();
    }
}

void GameManager::LogIN() {
    auto* social = Service<SocialPlatform>();
    if (!social) return;
    // An existing session is kept, so calling this again does not start a second sign-in.
    if (social->signedIn()) {
        TVM_Logger::Log("Success to true");
        return;
    }
    social->SignIn([](bool success) {
        if (success) TVM_Logger::Log("Success to authenticate");
    });
}

void GameManager::LoginComplete(bool success) {
    if (!success) {
        TVM_Logger::Log(" GameServices Login was failed!! ");
        return;
    }
    TVM_Logger::Log(" GameServices Login was successful! ");
    if (Preferences* store = preferences()) {
        store->SetInt("GPGS_auto_login", 1);
        store->Save();
    }
    // This reads the stored rank and does not ask the game service for a new one.
    Check_MyRank_Leaderboard_Best_Levels();
}

void GameManager::RankLoaded_High_Scores(int64_t rank) {
    TVM_Logger::Log("Rank_High_Scores: " + std::to_string(rank));
    // Keeps the low 32 bits of the rank: values that fit an int are unchanged, while 4294967297
    // would become 1.
    myRank_High_Scores = int(uint32_t(uint64_t(rank)));
    if (Preferences* store = preferences()) {
        store->SetInt("myRank_High_Scores", myRank_High_Scores);
        store->Save();
    }
}

void GameManager::RankLoaded_Best_Levels(int64_t rank) {
    TVM_Logger::Log("Rank_Best_Levels: " + std::to_string(rank));
    myRank_Best_Levels = int(uint32_t(uint64_t(rank)));
    if (Preferences* store = preferences()) {
        store->SetInt("myRank_Best_Levels", myRank_Best_Levels);
        store->Save();
    }
}

void GameManager::ScoreLoaded_High_Scores(int64_t score) {
    TVM_Logger::Log("Score: " + std::to_string(score));
}

void GameManager::ScoreLoaded_Best_Levels(int64_t bestLevel) {
    TVM_Logger::Log("Score: " + std::to_string(bestLevel));
}

Routine GameManager::Async_GetPlayerRank_High_Scores(float delayTime) {
    co_await Seconds(delayTime);
}

void GameManager::CheckDataLeaderboard() {
    if (Preferences* store = preferences()) (void)store->HasKey("Leaderboard_scoreForYou");
}

void GameManager::OweFlyIn(const char* currency, int amount, const std::function<void()>& restartEffect) {
    if (restartEffect) restartEffect();
    // The amount is owed from the tap: a pause, a change of scene or quitting before it lands pays it then,
    // and the landing pays nothing twice.
    OwedLedger& ledger = OwedLedger::Of(world());
    // The currency name is copied into the debt, which may be settled after the caller's pointer
    // has gone. The currency manager is looked up only at payment.
    const OwedId id = ledger.Owe(std::string(currency) + " fly-in", [currency = std::string(currency), amount] {
        if (CurrencyManager* store = CurrencyManager::Instance()) store->Give(currency, amount);
    });
    // The ledger and id are passed as parameters, not captured: a coroutine keeps its parameters,
    // but captures live in the lambda object, which is destroyed at the end of this statement.
    ledger.Detach([](OwedLedger& owner, OwedId debt) -> Routine {
        co_await Seconds(2);
        owner.Settle(debt);
    }(ledger, id));
}

void GameManager::Show_EffectCoinsAttraction(int coins) {
    OweFlyIn("coins", coins, restartCoinEffect);
}

void GameManager::Show_EffectKeysAttraction(int keys) {
    OweFlyIn("keys", keys, restartKeyEffect);
}

}  // namespace zirra
