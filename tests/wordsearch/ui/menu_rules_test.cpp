// The rules under the word-search menus and popups: category progress, card shading, the bar's title, the
// letters a letter hint offers and the difficulty table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/log.h"
#include "wordsearch/difficulties.h"
#include "wordsearch/ui/category_card.h"
#include "wordsearch/ui/highlight_letter_popup.h"
#include "wordsearch/ui/top_bar.h"

namespace zirra::wordsearch {
namespace {

// Only the number of level files counts for the progress rule, so they stay empty. The save ID
// must be the key that the test writes into its map of completed levels.
CategoryInfo WithLevels(int count) {
    CategoryInfo category;
    category.saveId = "zirra_Test_001";
    category.levelFiles.resize(size_t(count));
    return category;
}

// The record holds a zero-based level index: 2 means three levels done, and 3 / 20 = 0.15. The
// slider alone has a floor of 0.065, while the fraction stays 0. With no levels, a recorded index
// of 4 still counts as 0 completed, which also avoids a division by zero.
TEST(CategoryProgressRule, CountsTheCompletedLevelsAndKeepsASliverOfBar) {
    struct Case {
        int levels;
        std::optional<int> lastCompleted;
        int completed;
        float fraction, slider;
    };
    for (const Case& c : {Case{20, std::nullopt, 0, 0, 0.065f}, Case{20, 2, 3, 0.15f, 0.15f}, Case{20, 19, 20, 1, 1},
                          Case{0, std::nullopt, 0, 0, 0.065f}, Case{0, 4, 0, 0, 0.065f}}) {
        std::map<std::string, int> last;
        if (c.lastCompleted) last["zirra_Test_001"] = *c.lastCompleted;
        const CategoryProgress p = ReadCategoryProgress(last, WithLevels(c.levels));
        EXPECT_EQ(p.completed, c.completed) << c.levels;
        EXPECT_EQ(p.total, c.levels);
        EXPECT_FLOAT_EQ(p.fraction, c.fraction) << c.levels;
        EXPECT_FLOAT_EQ(p.slider, c.slider) << c.levels;
    }
}

// Each colour channel loses 0.1 and stops at 0: 0.5 becomes 0.4, 1 becomes 0.9 and 0.05 becomes 0
// rather than -0.05. The alpha of 0.4 is replaced by 1.
TEST(CategoryCardLook, ShadingIsATenthDarkerAndOpaque) {
    const Color shade = FrontShading({0.05f, 0.5f, 1, 0.4f});
    EXPECT_FLOAT_EQ(shade.r, 0);
    EXPECT_FLOAT_EQ(shade.g, 0.4f);
    EXPECT_FLOAT_EQ(shade.b, 0.9f);
    EXPECT_FLOAT_EQ(shade.a, 1);
}

TEST(TopBarRule, TheNumberOfASeriesIsDropped) {
    EXPECT_EQ(TopBarTitle("Animals 2"), "Animals");
    EXPECT_EQ(TopBarTitle("Love Songs 1"), "Love Songs");
    EXPECT_EQ(TopBarTitle("On Stage"), "On Stage");
}

// The result is sorted and free of repeats: the grid C, B, A, A with B already shown gives A, C.
TEST(LetterHintRule, OffersEachLetterNotYetShownOnceInOrder) {
    Board board;
    board.rows = 2;
    board.cols = 2;
    board.boardCharacters = {{'C', 'B'}, {'A', 'A'}};
    board.letterHintsUsed = {'B'};
    EXPECT_EQ(LettersToReveal(board), (std::vector<char>{'A', 'C'}));
    board.letterHintsUsed = {'A', 'B', 'C'};
    EXPECT_TRUE(LettersToReveal(board).empty());
}

// One bad entry discards the good ones beside it: a row size of 0 in the second row, or a digit
// among the characters, leaves both rows and characters empty.
TEST(DifficultyTable, TheShippedTableLoadsAndABadOneIsRefusedWhole) {
    const Difficulties shipped = LoadDifficulties(std::filesystem::path(ZIRRA_CONTENT_DIR) / "wordsearch");
    EXPECT_GE(shipped.rows.size(), 12u);
    EXPECT_EQ(shipped.characters, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");

    LogCapture log;
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "zirra_difficulties_test";
    std::filesystem::create_directories(folder);
    for (const char* text : {R"({"difficulties":[{"boardRowSize":5,"boardColumnSize":5,"maxWords":3,"maxWordLength":5},
                              {"boardRowSize":0,"boardColumnSize":5,"maxWords":3,"maxWordLength":5}]})",
                             R"({"difficulties":[{"boardRowSize":5,"boardColumnSize":5,"maxWords":3,"maxWordLength":5}],
              "characters":"AB1"})",
                             "not json"}) {
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the load below reads it.
        std::ofstream(folder / "difficulties.json") << text;
        const Difficulties loaded = LoadDifficulties(folder);
        EXPECT_TRUE(loaded.rows.empty()) << text;
        EXPECT_TRUE(loaded.characters.empty()) << text;
        EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u) << text;
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zirra::wordsearch
