#pragma once

// The word-blocks daily gift: once per UTC day, when the scene starts, the player picks one of several boxes and
// receives a gift drawn from a list, coins or hints. The stamp of the last gift is kept in a save file; a first
// run stamps today, so that the first gift comes on the next UTC day.

#include <string>
#include <vector>

#include "engine/clock.h"
#include "framework/save/saveable_manager.h"

namespace zirra::wordblocks {

class WordBlocksGameManager;

struct GiftInfo {
    std::string giftId;  // "coin" for coins, else a hint id
    int giftAmount = 0;
    std::string giftImage;  // the emoji shown in the opened box
};

// The UTC date as "yyyyMMdd".
std::string GiftStamp(WallTime now);
// Whether a whole day has passed since midnight UTC of the stamp's date. False for a stamp that is not a date.
bool GiftDue(const std::string& stamp, WallTime now);
bool IsGiftStamp(const std::string& stamp);

class DailyGiftManager final : public SaveableManager<DailyGiftManager> {
public:
    static constexpr const char* kDefaultSaveId = "wordblocks_gift";
    static constexpr const char* kPopupId = "daily_gift";

    DailyGiftManager(std::vector<GiftInfo> gifts, std::string saveId = kDefaultSaveId);

    // Development switch: the popup shows on every start. Honoured only in a development build.
    bool debugShowPopup = false;
    std::vector<GiftInfo> giftInfos;
    std::string lastGiftTimestamp;
    Ref<WordBlocksGameManager> manager;

    bool CheckTimestamp() const;
    // Draws a gift, grants it and stamps today. None without gifts.
    const GiftInfo* PickGift();
    void SetTimestamp();

    SaveMap Save() override { return SaveMap{{"timestamp", lastGiftTimestamp}}; }
    void LoadSaveData(bool exists, const JsonValue& saveData) override;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace zirra::wordblocks
