/*
 * Decides when a daily gift is due, asks for its popup, and draws and grants the gift. The day of
 * the last gift is held as an eight-digit UTC date, which the save block carries between runs.
 * Start compares it with the clock, and PickGift renews it after handing coins or hints to the
 * game manager, when one is set.
 */
#include "wordblocks/gift/daily_gift_manager.h"

#include <fmt/format.h>

#include <cctype>
#include <chrono>

#include "engine/world.h"
#include "framework/ui/popup_manager.h"
#include "platform/log.h"
#include "platform/system_info.h"
#include "wordblocks/word_blocks_game_manager.h"

namespace zirra::wordblocks {
namespace {

using namespace std::chrono;

std::optional<sys_days> ParseStamp(const std::string& stamp) {
    if (stamp.size() != 8) return std::nullopt;
    for (char c : stamp)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    // Splits by position, so 20240131 is year 2024, month 1, day 31. The digit check above keeps
    // stoi from throwing, and ok() below refuses dates such as 20230230.
    const year_month_day date{year(std::stoi(stamp.substr(0, 4))), month(unsigned(std::stoi(stamp.substr(4, 2)))),
                              day(unsigned(std::stoi(stamp.substr(6, 2))))};
    if (!date.ok()) return std::nullopt;
    return sys_days(date);
}

}  // namespace

std::string GiftStamp(WallTime now) {
    const year_month_day date{floor<days>(now)};
    return fmt::format("{:04}{:02}{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

bool IsGiftStamp(const std::string& stamp) {
    return ParseStamp(stamp).has_value();
}

bool GiftDue(const std::string& stamp, WallTime now) {
    const auto date = ParseStamp(stamp);
    if (!date) return false;
    // Counts from midnight of the stamped day, not from the moment of the gift: after one taken at
    // 23:50 on the 5th, the next is due ten minutes later. A stamp in the future gives a negative
    // count, so nothing is due.
    return duration<double, days::period>(now - WallTime(*date)).count() >= 1.0;
}

DailyGiftManager::DailyGiftManager(std::vector<GiftInfo> gifts, std::string id) : giftInfos(std::move(gifts)) {
    saveId = std::move(id);
}

void DailyGiftManager::Awake() {
    SaveableManager<DailyGiftManager>::Awake();
    if (!IsDevelopmentBuild()) debugShowPopup = false;
    InitSave();
}

void DailyGiftManager::LoadSaveData(bool exists, const JsonValue& saveData) {
    if (exists) lastGiftTimestamp = saveData["timestamp"].AsString();
    if (exists && IsGiftStamp(lastGiftTimestamp)) return;
    // A first run, or a stamp that cannot be read: the first gift comes tomorrow.
    if (exists)
        LogWarning("[DailyGiftManager] The gift stamp \"{}\" is not a date; it counts as a first run",
                   lastGiftTimestamp);
    SetTimestamp();
}

void DailyGiftManager::SetTimestamp() {
    lastGiftTimestamp = GiftStamp(world().clock().Now());
}

bool DailyGiftManager::CheckTimestamp() const {
    return GiftDue(lastGiftTimestamp, world().clock().Now());
}

void DailyGiftManager::Start() {
    if (!CheckTimestamp() && !debugShowPopup) return;
    if (PopupManager* popups = PopupManager::Instance()) popups->Show(kPopupId);
}

const GiftInfo* DailyGiftManager::PickGift() {
    // Leaves before the stamp is renewed, so with an empty list the gift stays due.
    if (giftInfos.empty()) {
        LogError("[DailyGiftManager] There are no gifts to draw from");
        return nullptr;
    }
    const GiftInfo& gift = giftInfos[size_t(world().random().Range(0, int(giftInfos.size())))];
    if (WordBlocksGameManager* game = manager.get()) {
        if (gift.giftId == "coin")
            game->AddCoins(gift.giftAmount);
        else
            game->AddHint(gift.giftId, gift.giftAmount);
    }
    SetTimestamp();
    // Points into giftInfos, so the result holds only until that list is changed.
    return &gift;
}

}  // namespace zirra::wordblocks
