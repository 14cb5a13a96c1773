#include "wordsearch/level_check.h"

#include <gtest/gtest.h>

#include <fstream>

#include "wordsearch/category_info.h"

namespace zirra::wordsearch {
namespace {

Board Grid(std::vector<std::string> rows, std::vector<std::string> words) {
    Board board;
    board.rows = int(rows.size());
    board.cols = int(rows[0].size());
    for (const std::string& row : rows) board.boardCharacters.emplace_back(row.begin(), row.end());
    board.words = std::move(words);
    return board;
}

TEST(LevelCheck, CountsEachRunOnceInEveryDirection) {
    const Board board = Grid({"CATX", "XAXX", "XXTX", "TACX"}, {"CAT"});
    EXPECT_EQ(CountOccurrences(board, "CAT"), 3);  // across, down the diagonal and backwards on the last row
    EXPECT_EQ(CountOccurrences(Grid({"POP"}, {}), "POP"), 1);  // a palindrome read both ways is one run
    EXPECT_EQ(CheckLevel(board, {}), "CAT lies in the grid 3 times");
}

TEST(LevelCheck, EachWordNeedsItsOnePlacement) {
    Board board = Grid({"DOGX"}, {"DOG"});
    EXPECT_EQ(CheckLevel(board, {"CAT"}), "DOG has 0 placements");
    board.wordPlacements.push_back({"DOG", {0, 0}, 0, 1});
    EXPECT_EQ(CheckLevel(board, {"CAT"}), "");
    EXPECT_EQ(CheckLevel(board, {"GOD"}), "the grid spells GOD");
    board.wordPlacements.push_back({"DOG", {0, 0}, 0, 1});
    EXPECT_EQ(CheckLevel(board, {}), "DOG has 2 placements");
}

TEST(LevelCheck, FindsABlockedWordInEachOfTheEightDirections) {
    for (int d = 0; d < kDirections; ++d) {
        Board board = Grid({".....", ".....", ".....", ".....", "....."}, {});
        for (int i = 0; i < 3; ++i)
            board.boardCharacters[size_t(2 + i * kRowStep[d])][size_t(2 + i * kColStep[d])] = "ZQX"[i];
        EXPECT_EQ(BlockedWordsIn(board, {"QQQ", "ZQX"}), std::vector<std::string>{"ZQX"}) << "direction " << d;
    }
}

// A blocked run wholly inside a longer word of the list is that word's own spelling, not filler; one that takes
// a single filler letter, or a listed word that is itself blocked, is refused.
TEST(LevelCheck, ExcusesOnlyRunsInsideALongerPlacedWord) {
    Board board = Grid({"PLANET", "XXXXXO", "XXXXXP"}, {"PLANET"});
    board.wordPlacements.push_back({"PLANET", {0, 0}, 0, 1});
    EXPECT_TRUE(BlockedWordsIn(board, {"LAN", "TEN"}).empty());  // TEN reads backwards within the word
    // TOP runs down from the word's last letter into the filler.
    EXPECT_EQ(BlockedWordsIn(board, {"TEN", "TOP", "PLANET"}), (std::vector<std::string>{"TOP", "PLANET"}));
}

// Every level the game loads, read as the game reads it, holds each of its words once and spells nothing blocked.
TEST(LevelCheck, EveryShippedLevelPasses) {
    const std::filesystem::path root = std::filesystem::path(ZIRRA_CONTENT_DIR) / "wordsearch";
    std::vector<std::string> blocked;
    std::ifstream in(root / "blocked.txt");
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) blocked.push_back(line);
    ASSERT_FALSE(blocked.empty());
    int levels = 0;
    for (const CategoryInfo& category : LoadCategories(root))
        for (size_t i = 0; i < category.levelFiles.size(); ++i, ++levels) {
            std::string error;
            const auto board = Board::FromJson(category.levelFiles[i].text, &error);
            ASSERT_TRUE(board) << category.saveId << " level " << i + 1 << ": " << error;
            EXPECT_EQ(CheckLevel(*board, blocked), "") << category.saveId << " level " << i + 1;
        }
    EXPECT_EQ(levels, 18 * 20 + 250);
}

}  // namespace
}  // namespace zirra::wordsearch

#include "wordsearch/category_info.h"

namespace zirra::wordsearch {
namespace {

TEST(ShippedCategories, LoadWithTheirWordsAndLevels) {
    const auto categories = LoadCategories(std::filesystem::path(ZIRRA_CONTENT_DIR) / "wordsearch");
    ASSERT_EQ(categories.size(), 39u);
    int themed = 0;
    for (const CategoryInfo& c : categories) {
        EXPECT_FALSE(c.wordFile.text.empty()) << c.saveId;
        if (c.saveId == "zirra_Journey_001") {
            // Long enough for the player level that the last pet needs.
            EXPECT_EQ(c.levelFiles.size(), 250u);
        }
        if (c.levelFiles.size() == 20) ++themed;
    }
    EXPECT_EQ(themed, 18);
}

}  // namespace
}  // namespace zirra::wordsearch
