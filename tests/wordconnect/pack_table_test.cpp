/*
 * Checks the reading of the pack table: nested packs and categories come out with their level
 * ranges turned into file entries, and a broken table is refused as a whole. The caller's list is
 * replaced only by a good table, and a failure is told through the return value and an optional
 * error text.
 */
#include "wordconnect/pack_table.h"

#include <gtest/gtest.h>

namespace zirra::wordconnect {
namespace {

TEST(PackTable, ReadsPacksAndTheirLevelRanges) {
    PackList packs;
    ASSERT_TRUE(ParsePackTable(R"({"packs":[{"name":"Meadow","color":"#3FBF5A","background":"m.svg","categories":[
        {"name":"Seedling","coins":20,"from":1,"to":2},{"name":"Sprout","coins":0,"from":3,"to":3}]}]})",
                               packs));
    ASSERT_EQ(packs.size(), 1u);
    EXPECT_EQ(packs[0]->packName, "Meadow");
    EXPECT_EQ(packs[0]->color, Color::Hex(0x3FBF5A));
    EXPECT_EQ(packs[0]->background, "m.svg");
    ASSERT_EQ(packs[0]->categoryInfos.size(), 2u);
    EXPECT_EQ(packs[0]->categoryInfos[0]->coinsAwarded, 20);
    // The range 3 to 3 includes both ends, so it gives one file, whose name is the level number
    // padded to three digits.
    ASSERT_EQ(packs[0]->categoryInfos[1]->levelFiles.size(), 1u);
    EXPECT_EQ(packs[0]->categoryInfos[1]->levelFiles[0].name, "003.json");
}

TEST(PackTable, RefusesABrokenTableAndKeepsWhatItHad) {
    const char* broken[] = {
        "",
        R"({"packs":{}})",
        R"({"packs":[{"color":"#3FBF5A","categories":[]}]})",
        R"({"packs":[{"name":"A","color":5,"categories":[]}]})",
        R"({"packs":[{"name":"A","color":"#3FBF5","categories":[]}]})",
        R"({"packs":[{"name":"A","color":"#3FBF5A"}]})",
        R"({"packs":[{"name":"A","color":"#3FBF5A","categories":[{"name":"c","coins":1,"from":2,"to":3}]}]})",
        R"({"packs":[{"name":"A","color":"#3FBF5A","categories":[{"name":"c","coins":1,"from":1,"to":0}]}]})",
        R"({"packs":[{"name":"A","color":"#3FBF5A","categories":[{"name":"c","from":1,"to":1}]}]})",
    };
    for (const char* text : broken) {
        // The list starts with one pack, so a size of 1 afterwards shows that a failed parse
        // neither cleared the list nor added to it.
        PackList packs{std::make_shared<PackInfo>()};
        std::string error;
        EXPECT_FALSE(ParsePackTable(text, packs, &error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(packs.size(), 1u);
    }
}

}  // namespace
}  // namespace zirra::wordconnect
