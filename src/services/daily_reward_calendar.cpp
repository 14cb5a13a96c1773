/*
 * Tracks a cycle of daily rewards through two stored preferences, the current day and the time of
 * the last claim. `Initialize` discards progress that is no longer valid, `RemainingTime` derives
 * the wait from the stamp and the clock, and `Claim` moves both values on.
 */
#include "services/daily_reward_calendar.h"

#include <algorithm>

#include "engine/data/preferences.h"

namespace zirra {
namespace {

constexpr const char* kDayKey = "daily_reward_day";
constexpr const char* kClaimKey = "daily_reward_last_claim";  // milliseconds since 1970, as text

}  // namespace

// Negative spans count as zero. For example, 90061 seconds gives 1 day, 1 hour, 1 minute and 1
// second.
SpanParts Split(std::chrono::seconds span) {
    const int64_t total = std::max<int64_t>(0, span.count());
    return {int(total / 86400), int(total / 3600 % 24), int(total / 60 % 60), int(total % 60)};
}

int64_t DailyRewardCalendar::LastClaim() const {
    const std::string text = preferences_.GetString(kClaimKey);
    char* end = nullptr;
    // The whole text must be a number: `!*end` rejects trailing characters, so "12x" yields 0.
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // A stamp that cannot be read counts as never claimed.
    return end != text.c_str() && !*end ? value : 0;
}

void DailyRewardCalendar::Initialize() {
    initialized_ = true;
    const int64_t last = LastClaim();
    const int day = preferences_.GetInt(kDayKey, 0);
    const bool lapsed = last > 0 && clock_.NowMilliseconds() - last >
                                        std::chrono::duration_cast<std::chrono::milliseconds>(kWindow).count();
    // A stamp up to 60,000 ms ahead is tolerated, so a clock set back by under a minute does not
    // cost the player the streak.
    const bool fromTheFuture = last > clock_.NowMilliseconds() + 60'000;  // the clock went back past the claim
    if (day < 0 || day >= kDays || lapsed || fromTheFuture) Reset();
}

bool DailyRewardCalendar::TimeExpired() const {
    return RemainingTime().count() == 0;
}

std::chrono::seconds DailyRewardCalendar::RemainingTime() const {
    const int64_t last = LastClaim();
    if (last <= 0) return std::chrono::seconds{0};
    const int64_t due = last + std::chrono::duration_cast<std::chrono::milliseconds>(kTimer).count();
    const int64_t left = due - clock_.NowMilliseconds();
    // Rounds up, so 1 ms left still counts as 1 second and `TimeExpired` turns true only once the
    // full time has passed.
    return std::chrono::seconds{std::max<int64_t>(0, (left + 999) / 1000)};
}

int DailyRewardCalendar::CurrentDay() const {
    return std::clamp(preferences_.GetInt(kDayKey, 0), 0, kDays - 1);
}

// Changes nothing and returns false while time remains. The stored day moves on at once, wrapping
// from the last day to 0, so a caller that needs the day being claimed must read `CurrentDay`
// first.
bool DailyRewardCalendar::Claim() {
    if (!TimeExpired()) return false;
    preferences_.SetInt(kDayKey, (CurrentDay() + 1) % kDays);
    preferences_.SetString(kClaimKey, std::to_string(clock_.NowMilliseconds()));
    preferences_.Save();
    return true;
}

void DailyRewardCalendar::Show() {
    if (onShow) onShow();
}

void DailyRewardCalendar::Reset() {
    preferences_.SetInt(kDayKey, 0);
    preferences_.DeleteKey(kClaimKey);
    preferences_.Save();
}

}  // namespace zirra
