/*
 * Checks how level text in JSON becomes playable words: the parse with its sorting and computed
 * end cells, the lookups by text and by board cell, and the refusal of text that cannot make a
 * level. Parsing waits until content is first read, so the tests build a level from a string and
 * let the first getter set off the work. A refused level answers with no words and a board of zero
 * rows, and the reason goes to the log with the name the level was built with.
 */
#include "wordconnect/level.h"

#include <gtest/gtest.h>

#include "platform/log.h"

namespace zirra::wordconnect {
namespace {

// Copies the texts in the level's own order, so one comparison checks both which words were read
// and how they were sorted.
std::vector<std::string> WordsOf(const LevelData& level) {
    std::vector<std::string> words;
    for (const WordData& w : level.Words()) words.push_back(w.Word);
    return words;
}

TEST(LevelData, ReadsWordsWithTheirEndsAndHoldsThemInLevelOrder) {
    LevelData level(R"({"id":"l1","letters":"TEA","rowCount":5,"colCount":4,"extra":1,"words":[
        {"word":"TEA","vertical":false,"rowIndex":0,"colIndex":1},
        {"word":"AT","vertical":true,"rowIndex":3,"colIndex":0,"coinIndices":[1],"awardCoins":true},
        {"word":"EAT","vertical":true,"rowIndex":0,"colIndex":2},
        {"word":"ATE","vertical":false,"rowIndex":2,"colIndex":1.0}]})");
    // Shorter words come first and equal lengths go by alphabet, so AT leads although the text
    // lists TEA first.
    EXPECT_EQ(WordsOf(level), (std::vector<std::string>{"AT", "ATE", "EAT", "TEA"}));
    EXPECT_EQ(level.Id(), "l1");
    EXPECT_EQ(level.BoardRows(), 5);
    EXPECT_EQ(level.BoardCols(), 4);

    const WordData& at = level.Words()[0];
    EXPECT_TRUE(at.IsVerticalOnBoard);
    EXPECT_TRUE(at.AwardCoins);
    EXPECT_EQ(at.CoinIndices, std::vector<int>{1});
    // The end cell is the start plus the length minus one along the word's direction: AT starts at
    // row 3 and runs down two cells, to (4, 0).
    EXPECT_EQ(std::pair(at.BoardRowEndIndex, at.BoardColEndIndex), std::pair(4, 0));
    const WordData& ate = level.Words()[1];
    EXPECT_FALSE(ate.AwardCoins);
    EXPECT_TRUE(ate.CoinIndices.empty());
    EXPECT_EQ(std::pair(ate.BoardRowEndIndex, ate.BoardColEndIndex), std::pair(2, 3));
}

TEST(LevelData, ParsesOnTheFirstReadOfItsContentOnly) {
    LevelData level(R"({"id":"x","letters":"CAT","rowCount":3,"colCount":3,
        "words":[{"word":"CAT","vertical":false,"rowIndex":2,"colIndex":0}]})");
    // Setting the level number does not count as reading content, so the level must still be
    // unloaded after it; Letters() is what sets off the parse.
    level.GameLevelNumber = 4;
    EXPECT_EQ(level.GameLevelNumber, 4);
    EXPECT_FALSE(level.IsLoaded());
    EXPECT_EQ(level.Letters(), "CAT");
    EXPECT_TRUE(level.IsLoaded());
}

TEST(LevelData, FindsWordsByTextAndByCell) {
    LevelData level(R"({"letters":"CATS","rowCount":4,"colCount":4,"words":[
        {"word":"CATS","vertical":false,"rowIndex":0,"colIndex":0},
        {"word":"ACT","vertical":true,"rowIndex":0,"colIndex":1},
        {"word":"SAT","vertical":true,"rowIndex":0,"colIndex":3}]})");
    ASSERT_TRUE(level.GetLevelWordData("cats"));
    EXPECT_EQ(level.GetLevelWordData("cats")->Word, "CATS");
    EXPECT_EQ(level.GetLevelWordData("TAC"), nullptr);

    // (0, 1) lies on CATS across and ACT down.
    EXPECT_EQ(level.GetLevelWordData(true, 0, 1)->Word, "ACT");
    EXPECT_EQ(level.GetLevelWordData(false, 0, 1)->Word, "CATS");
    // (2, 1) holds the T of ACT, but no word runs across it: the direction has to match as well as
    // the cell.
    EXPECT_EQ(level.GetLevelWordData(false, 2, 1), nullptr);

    int letter = -1;
    // Without a direction the lookup also reports the letter's index in the word: SAT runs down
    // column 3 from row 0, so row 2 is its letter 2.
    EXPECT_EQ(level.GetLevelWordData(2, 3, letter)->Word, "SAT");
    EXPECT_EQ(letter, 2);
    EXPECT_EQ(level.GetLevelWordData(0, 1, letter)->Word, "ACT");  // shorter first in level order
    EXPECT_EQ(letter, 0);
    // A miss leaves the index argument as it was, so test the returned pointer before using the
    // index.
    EXPECT_EQ(level.GetLevelWordData(3, 0, letter), nullptr);
    EXPECT_EQ(letter, 0);
}

TEST(LevelData, RefusesFilesThatCannotBePlayedAndSaysWhy) {
    struct Case {
        const char* text;
        const char* why;
    } cases[] = {
        {"", "empty"},
        {" \n", "empty"},
        {"{\"letters\": \"CAT\",", "not a JSON object"},
        {"[1, 2]", "not a JSON object"},
        {R"({"letters":"","rowCount":1,"colCount":3,"words":[{"word":"CAT"}]})", "no letters"},
        {R"({"letters":"CAT","rowCount":1,"colCount":3,"words":[]})", "no words"},
        {R"({"letters":"CAT","rowCount":0,"colCount":3,"words":[{"word":"CAT"}]})", "cannot be laid out"},
        {R"({"letters":"CAT","rowCount":1,"colCount":3,"words":[{"word":""}]})", "empty"},
        {R"({"letters":"CAT","rowCount":1,"colCount":2,"words":[{"word":"CAT"}]})", "leaves"},
        {R"({"letters":"CAT","rowCount":2,"colCount":3,"words":[{"word":"CAT","vertical":true}]})", "leaves"},
        {R"({"letters":"CAT","rowCount":3,"colCount":3,"words":[{"word":"CAT","rowIndex":-1}]})", "leaves"},
        {R"({"letters":"CAT","rowCount":3,"colCount":3,"words":[{"word":"CAT"},
            {"word":"TAC","vertical":true}]})",
         "disagrees"},
    };
    for (const Case& c : cases) {
        // The capture has to exist before the first read below, since that is when the text is
        // parsed and refused.
        LogCapture log;
        LevelData level(c.text, "levels/007.json");
        EXPECT_FALSE(level.IsPlayable()) << c.text;
        EXPECT_TRUE(level.Words().empty()) << c.text;
        EXPECT_EQ(level.BoardRows(), 0) << c.text;
        auto entries = log.Take();
        ASSERT_EQ(entries.size(), 1u) << c.text;  // refused once, however often it is read
        EXPECT_NE(entries[0].text.find("levels/007.json"), std::string::npos);
        EXPECT_NE(entries[0].text.find(c.why), std::string::npos) << entries[0].text;
    }
}

}  // namespace
}  // namespace zirra::wordconnect
