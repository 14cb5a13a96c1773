/*
 * Parses the shipped building table and checks its balance, then feeds the parser broken tables
 * and reads the error log. The good text comes from the content folder, and one bad table is made
 * from it by changing a single value, so only that value can be the cause of the refusal.
 */
#include "idle/economy/building_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "idle/economy/large_value.h"
#include "idle/economy/wallet.h"
#include "platform/log.h"

namespace zirra::idle {
namespace {

std::string ReadContent(const std::string& name) {
    std::ifstream file(std::string(ZIRRA_CONTENT_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(BuildingTable, TheShippedVillageOpensAtOnceAndEndsInsideTheCap) {
    auto buildings = ParseBuildingTable(ReadContent("idle/buildings.json"), "buildings.json");
    ASSERT_TRUE(buildings);
    EXPECT_LE(buildings->front().price, kFirstRunGold);
    float lastTen = 0;
    // Adds up ten levels, each 3% dearer than the last, which comes to about 11.46 times the
    // building's price.
    for (float price = buildings->back().price; float i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})
        lastTen += price * std::pow(1.03f, i);
    EXPECT_LT(lastTen, kAmountCap) << "the last building can be taken to automatic income";
    for (size_t b = 1; b < buildings->size(); ++b) {
        const BuildingInfo& before = (*buildings)[b - 1];
        const BuildingInfo& info = (*buildings)[b];
        // Each new building is within a few minutes of the one before it, and repays itself more slowly.
        EXPECT_LT(info.price, before.price * 3) << info.name;
        // Price divided by income per second is the payback time: a price of 100 with 10 income
        // every 2 seconds takes 20 seconds.
        EXPECT_GT(info.price / (info.income / info.cycle), before.price / (before.income / before.cycle)) << info.name;
    }
}

TEST(BuildingTable, ABrokenTableIsRefusedWithItsEntryNamed) {
    LogCapture log;
    std::string good = ReadContent("idle/buildings.json");
    std::string noCycle = good;
    // The 10 is the length of the text searched for. If the shipped file no longer contains it in
    // this exact spelling, find returns npos and replace throws.
    noCycle.replace(noCycle.find("\"cycle\": 3"), 10, "\"cycle\": 0");
    for (const std::string& text : {std::string("{}"), std::string(R"({"buildings":[]})"), noCycle}) {
        EXPECT_FALSE(ParseBuildingTable(text, "buildings.json"));
        auto entries = log.Take(LogLevel::Error);
        // One error per table, in every round, which also relies on Take emptying the log.
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_NE(entries[0].text.find("buildings.json"), std::string::npos);
    }
    ParseBuildingTable(noCycle, "buildings.json");
    EXPECT_NE(log.Take(LogLevel::Error)[0].text.find("TownHall"), std::string::npos);
}

}  // namespace
}  // namespace zirra::idle
