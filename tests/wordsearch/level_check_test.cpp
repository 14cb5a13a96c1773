#include "wordsearch/level_check.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(CheckLevel(Grid({"DOGX"}, {"DOG"}), {"GOD"}), "the grid spells a blocked word");
    EXPECT_EQ(CheckLevel(Grid({"DOGX"}, {"DOG"}), {"CAT"}), "");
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
            EXPECT_EQ(c.levelFiles.size(), 50u);
        }
        if (c.levelFiles.size() == 20) ++themed;
    }
    EXPECT_EQ(themed, 18);
}

}  // namespace
}  // namespace zirra::wordsearch
