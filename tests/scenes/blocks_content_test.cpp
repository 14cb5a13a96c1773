/*
 * Loads the shipped block content and checks the hints, gifts and themes against one another, then
 * loads a folder that does not exist and expects empty tables with a single logged error. Both
 * tests start the log capture before loading, so that messages from the loader itself are caught.
 */
#include "scenes/blocks/blocks_content.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/log.h"

namespace zirra {
namespace {

TEST(BlocksContent, TheShippedTableHasEveryHintGiftsAndThemesThatShowEveryDecoration) {
    LogCapture log;
    const BlocksContent content = LoadBlocksContent(std::filesystem::path(ZIRRA_CONTENT_DIR) / "wordblocks");
    std::set<std::string> hints, decorations;
    for (const auto& hint : content.hints) hints.insert(hint.id);
    EXPECT_EQ(hints, (std::set<std::string>{"shuffle", "letter", "tile"}));
    EXPECT_GT(content.extraWordLetters, 0);
    EXPECT_FALSE(content.gifts.empty());
    // A gift is either coins or one of the hints gathered above, which is why the hints are
    // collected first.
    for (const auto& gift : content.gifts)
        EXPECT_TRUE(gift.giftId == "coin" || hints.count(gift.giftId)) << gift.giftId;
    int free = 0, paid = 0;
    for (const auto& skin : content.skins) {
        (skin.price == 0 ? free : paid)++;
        // Merged over all themes, so a decoration needs just one theme to show it, while an
        // unexpected name fails the exact comparison.
        decorations.insert(skin.decorations.begin(), skin.decorations.end());
    }
    EXPECT_EQ(content.skins.front().price, 0);  // a first run starts on a free theme
    EXPECT_GE(free, 1);
    EXPECT_GE(paid, 1);
    EXPECT_EQ(decorations, (std::set<std::string>{"circles", "bubbles", "constellation", "stars", "clouds", "leaves",
                                                  "snow", "rain", "neon"}));
    EXPECT_TRUE(log.Take(LogLevel::Warning).empty());
}

TEST(BlocksContent, AMissingTableGivesEmptyTablesAndSaysWhich) {
    LogCapture log;
    const BlocksContent content = LoadBlocksContent("/nowhere");
    EXPECT_TRUE(content.skins.empty());
    const auto problems = log.Take(LogLevel::Error);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].text.find("/nowhere/game.json"), std::string::npos);
}

}  // namespace
}  // namespace zirra
