/*
 * Checks on which days a gift is due and what taking one changes. A taken gift leaves a stamp of
 * its UTC day, and a later day makes the next one due; the manager takes up the saved stamp when
 * it starts. The fixture builds the managers on one node, and the test sets the clock and writes
 * the save file before starting them.
 */
#include "wordblocks/gift/daily_gift_manager.h"

#include <gtest/gtest.h>

#include "framework/currency/currency_manager.h"
#include "framework/fixture.h"
#include "framework/save/save_manager.h"
#include "framework/ui/popup_manager.h"
#include "wordblocks/word_blocks_game_manager.h"

namespace zirra::wordblocks {
namespace {

using namespace std::chrono;

WallTime At(int y, unsigned m, unsigned d, int hour, int minute = 0) {
    return sys_days(year(y) / month(m) / day(d)) + hours(hour) + minutes(minute);
}

TEST(DailyGift, AGiftIsDueFromMidnightUtcOfTheNextDay) {
    struct Case {
        WallTime taken, now;
        bool due;
    };
    // The day decides, not the time passed: one hour across midnight is enough, while 23 hours and
    // 58 minutes within one day are not.
    const Case cases[] = {
        {At(2027, 3, 17, 23), At(2027, 3, 17, 23, 59), false},
        {At(2027, 3, 17, 23), At(2027, 3, 18, 0), true},
        {At(2027, 3, 17, 0, 1), At(2027, 3, 17, 23, 59), false},  // not 24 hours later
        {At(2027, 12, 31, 12), At(2028, 1, 1, 0), true},
    };
    for (const Case& c : cases) EXPECT_EQ(GiftDue(GiftStamp(c.taken), c.now), c.due) << GiftStamp(c.taken);
    EXPECT_EQ(GiftStamp(At(2027, 3, 7, 5)), "20270307");
    // Length alone does not make a stamp: "2027-3-1" and "abcdefgh" have eight characters, and
    // "20271340" has eight digits but a month 13.
    for (const char* bad : {"", "2027031", "20271340", "2027-3-1", "abcdefgh"}) EXPECT_FALSE(IsGiftStamp(bad)) << bad;
}

struct Gift : FrameworkFixture {
    const std::string file = "/data/SaveFiles/wordblocks_gift.json";
    WordBlocksGameManager* game = nullptr;

    DailyGiftManager& Start(std::vector<GiftInfo> gifts) {
        Node& root = world->activeScene().AddRoot("managers");
        root.Add<SaveManager>();
        root.Add<PopupManager>();
        root.Add<CurrencyManager>(std::vector<CurrencyInfo>{{"coins", 10, {}}});
        WordBlocksGameManager::Settings settings;
        settings.hintInfos = {{"letter", 1, 10}};
        game = &root.Add<WordBlocksGameManager>(std::move(settings));
        auto& gift = root.Add<DailyGiftManager>(std::move(gifts));
        gift.manager = *game;
        return gift;
    }
};

TEST_F(Gift, AStampThatCannotBeReadCountsAsAFirstRunAndAHintGiftFillsTheStock) {
    clock.Set(At(2027, 3, 17, 10));
    storage.Write(file, R"({"timestamp": "yesterday"})");
    DailyGiftManager& gift = Start({{"letter", 2, "💡"}});
    EXPECT_EQ(gift.lastGiftTimestamp, "20270317");
    EXPECT_FALSE(gift.CheckTimestamp());
    // Only 14 hours on, but a new day.
    clock.Set(At(2027, 3, 18, 0));
    EXPECT_TRUE(gift.CheckTimestamp());
    std::vector<std::string> updated;
    game->OnHintAmountUpdated.Subscribe([&](const std::string& id) { updated.push_back(id); });
    ASSERT_TRUE(gift.PickGift());
    // One hint in stock from the settings plus two from the gift.
    EXPECT_EQ(game->state.HintAmount("letter"), 3);
    EXPECT_EQ(updated, std::vector<std::string>{"letter"});
    EXPECT_EQ(CurrencyManager::Instance()->GetAmount("coins"), 10);
    EXPECT_FALSE(gift.CheckTimestamp());  // taken today
    EXPECT_EQ(Texts().size(), 1u);        // the unreadable stamp
}

}  // namespace
}  // namespace zirra::wordblocks
