/*
 * Checks the shipped battle tables against the counts and texts the battle relies on, then damages
 * them one at a time to see that the parser refuses them. The intact tables come from
 * ShippedBattle, which parses them once and shares the result, while the damaged ones are read
 * again from disk for each case.
 */
#include "idle/battle/battle_content.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "idle/battle/inventory.h"
#include "platform/log.h"

namespace zirra::idle {
namespace {

TEST(BattleContentTest, ShippedTablesHoldWhatTheBattleNeeds) {
    const BattleContent& content = ShippedBattle();
    ASSERT_EQ(content.heroes.size(), size_t(kHeroCount));
    // Counted by the rarity's enum value; the four expected counts add up to the fifty heroes.
    std::array<int, kRarityCount> rarities{};
    std::set<std::string> pictures;
    for (const HeroInfo& hero : content.heroes) {
        ++rarities[size_t(hero.rarity)];
        pictures.insert(hero.emoji);
    }
    EXPECT_EQ(rarities, (std::array<int, kRarityCount>{10, 16, 16, 8}));
    // A set drops duplicates, so its size equals the hero count only if no two heroes share a
    // picture.
    EXPECT_EQ(pictures.size(), size_t(kHeroCount));
    EXPECT_EQ(content.heroes[8].attack, "Crossbow");
    EXPECT_EQ(content.heroes[8].rarity, SubHeroType::Legendary);
    EXPECT_EQ(content.heroes[1].flavour, "Fearless warrior!");
    EXPECT_EQ(content.heroes[49].flavour, "Silent and deadly.");
    EXPECT_EQ(content.biomes.size(), size_t(kBiomeCount));
    EXPECT_GE(content.enemies.size(), 20u);
    EXPECT_EQ(content.talents.size(), size_t(kTalentPageCount));
    EXPECT_EQ(content.artifacts.size(), 9u);
    std::set<std::pair<ItemSlot, ItemClass>> kinds;
    for (const ItemInfo& item : content.items) kinds.insert({item.slot, item.itemClass});
    EXPECT_EQ(kinds.size(), 36u);  // every class in every slot
}

// An item's description gives the same percentage as its stat line, unrounded.
TEST(BattleContentTest, ItemDescriptionsSayWhatTheStatLineShows) {
    BattleFixture f;
    for (int item = 0; item < f.battle.inventory.itemCount(); ++item) {
        const std::string stat = ItemStatText(f.battle.inventory, item);
        // The percentage is the last word of the stat line, so everything after the final space is
        // taken.
        const std::string percent = stat.substr(stat.rfind(' ') + 1);
        EXPECT_NE(ShippedBattle().items[size_t(item)].description.find(percent), std::string::npos)
            << item << ": " << stat << " / " << ShippedBattle().items[size_t(item)].description;
    }
}

// A table that breaks a rule is refused whole, and the log names its file.
TEST(BattleContentTest, BrokenTablesAreRefused) {
    struct Row {
        const char* what;
        std::string_view file;
        std::function<void(std::string&)> edit;
    };
    auto replace = [](std::string from, std::string to) {
        // Changes only the first match. If the text is not found, replace throws
        // std::out_of_range, so an edit that no longer fits the table fails the test instead of
        // passing the table unchanged.
        return [=](std::string& text) { text.replace(text.find(from), from.size(), to); };
    };
    // Each row damages one file in one way, so a refusal can be put down to that file alone.
    std::vector<Row> rows{
        {"a fifty-first hero", "heroes.json",
         replace("{\"name\": \"Mira the Seer\"", "7, {\"name\": \"Mira the Seer\"")},
        {"an unknown rarity", "heroes.json", replace("\"rarity\": \"Rare\"", "\"rarity\": \"Mythic\"")},
        {"an item range beyond the items", "biomes.json", replace("\"endItem\": 8", "\"endItem\": 800")},
        {"two pictures", "enemies.json", replace("[\"💧\", \"🫧\", \"🦠\"]", "[\"💧\", \"🫧\"]")},
        {"an unlock that is not a flag", "talents.json", replace("\"unlocked\": true", "\"unlocked\": 1")},
        {"not JSON", "artifacts.json", [](std::string& text) { text.resize(text.size() / 2); }},
    };
    for (const Row& row : rows) {
        std::array<std::string, 6> texts;
        for (size_t i = 0; i < texts.size(); ++i) {
            // Read anew for each row, so the damage of one row does not carry over into the next.
            // The texts keep the order of kBattleContentFiles, which the parser's argument
            // follows.
            texts[i] = ReadContent(kBattleContentFiles[i]);
            if (kBattleContentFiles[i] == row.file) row.edit(texts[i]);
        }
        // Must exist before the parse so that it catches the errors logged there.
        LogCapture log;
        EXPECT_FALSE(ParseBattleContent({texts[0], texts[1], texts[2], texts[3], texts[4], texts[5]})) << row.what;
        auto entries = log.Take(LogLevel::Error);
        // Stops here when nothing was logged, because the next line reads the first entry.
        ASSERT_FALSE(entries.empty()) << row.what;
        EXPECT_NE(entries[0].text.find(row.file), std::string::npos) << row.what;
    }
}

}  // namespace
}  // namespace zirra::idle
