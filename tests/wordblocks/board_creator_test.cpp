#include "wordblocks/board_creator.h"

#include <gtest/gtest.h>

#include <chrono>

#include "boards.h"
#include "platform/log.h"
#include "wordblocks/pack_info.h"

namespace zirra::wordblocks {
namespace {

std::string SortedLetters(const std::vector<std::string>& words) {
    std::string letters;
    for (const auto& w : words) letters += w;
    std::sort(letters.begin(), letters.end());
    return letters;
}

// The smallest box: no empty column, no empty top row, every column resting on row 0.
void ExpectTight(const BoardData& board) {
    ASSERT_TRUE(board.IsWellFormed());
    for (int c = 0; c < board.cols; ++c) EXPECT_NE(board.At(0, c), BoardData::Empty) << "column " << c;
    const auto& top = board.board.back();
    EXPECT_TRUE(std::any_of(top.begin(), top.end(), [](char l) { return l != 0; }));
}

TEST(BoardCreator, EveryShippedLevelGivesATightBoardThatCanBeCleared) {
    LogCapture log;
    auto packs = LoadPacks(ZIRRA_CONTENT_DIR "/wordblocks");
    NumberLevels(packs);
    int levels = 0;
    for (const PackInfo& pack : packs) {
        for (const auto& level : pack.LevelDatas) {
            ++levels;
            const BoardSize size = NewLevelBoardSize(level->Words());
            EXPECT_EQ(size.cols, level->MaxWordLength());
            for (unsigned seed : {1u, 2u, 3u}) {
                auto board = CreateBoard(level->Words(), size.rows, size.cols, seed);
                ASSERT_TRUE(board) << level->Name();
                ExpectTight(*board);
                EXPECT_EQ(board->Letters(), SortedLetters(level->Words())) << level->Name();
                EXPECT_TRUE(Clearable(*board, level->Words())) << level->Name() << " seed " << seed;
            }
        }
    }
    EXPECT_EQ(levels, 100);
    log.Take(LogLevel::Warning);  // a larger size now and then is fine
}

TEST(BoardCreator, ReDealsAndOneLetterWordsAreClearableToo) {
    // A re-deal asks for the current board's size, often larger than the words need.
    const std::vector<std::vector<std::string>> lists = {
        {"A", "CAT", "I"}, {"OX", "DOG", "BIRD", "HORSE"}, {"TO", "BE", "OR", "NOT"}, {"QUIZ"}};
    for (const auto& words : lists) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            auto board = CreateBoard(words, 8, 6, seed);
            ASSERT_TRUE(board);
            ExpectTight(*board);
            EXPECT_TRUE(Clearable(*board, words)) << words[0] << " seed " << seed;
        }
    }
}

TEST(BoardCreator, NoWordsOrAnEmptyWordGiveNoBoardAndSaySo) {
    LogCapture log;
    EXPECT_FALSE(CreateBoard({}, 5, 5, 1));
    EXPECT_FALSE(CreateBoard({"CAT", ""}, 5, 5, 1));
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 2u);
}

TEST(BoardCreator, AStopEndsEvenAHopelessSearchAtOnce) {
    LogCapture log;
    // Twelve long words on a tiny board: the search would try size after size for a long time.
    const std::vector<std::string> words(12, "ABCDEFGHIJ");
    int asked = 0;
    const auto start = std::chrono::steady_clock::now();
    auto board = CreateBoard(words, 1, 1, 1, [&] { return ++asked > 3; });
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_FALSE(board);
    EXPECT_EQ(asked, 4);
    EXPECT_LT(took, std::chrono::milliseconds(200));
}

}  // namespace
}  // namespace zirra::wordblocks
