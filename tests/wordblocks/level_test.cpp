/*
 * Checks how level text becomes a word list, how packs share one run of level numbers, and what
 * makes a board well formed. The levels are built from text in memory: the first line is the hint
 * and each later line is a word. Boards are filled in by hand, so that broken ones can be made
 * too.
 */
#include "wordblocks/level_data.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "wordblocks/board_data.h"
#include "wordblocks/pack_info.h"

namespace zirra::wordblocks {
namespace {

TEST(Level, ReadsTheHintAndTheWordsShortestFirstDroppingBlanksAndDuplicates) {
    LogCapture log;
    LevelData level("007", "Animals\r\nCAT\r\n\r\nHORSE\r\nCAT\r\nOX\r\n", 3);
    EXPECT_EQ(level.Hint(), "Animals");
    EXPECT_EQ(level.Words(), (std::vector<std::string>{"OX", "CAT", "HORSE"}));
    // The duplicate CAT no longer counts: 2 + 3 + 5 = 10.
    EXPECT_EQ(level.NumLettersInLevel(), 10);
    EXPECT_EQ(level.MaxWordLength(), 5);
    EXPECT_EQ(level.LevelNumber(), 3);
    auto warnings = log.Take(LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].text,
              "[LevelData] The word \"CAT\" is duplicated in level \"007\", removing one of the duplicates.");

    LevelData cased("x", "Pets\n  DOG \ncat\nCAT", 1);
    // Spaces around a word are trimmed. Words of equal length keep the order of the text, and
    // words that differ only in case are separate words.
    EXPECT_EQ(cased.Words(), (std::vector<std::string>{"DOG", "cat", "CAT"}));
    EXPECT_TRUE(cased.IsWordInLevel("cat"));
    EXPECT_FALSE(cased.IsWordInLevel("Dog"));
}

TEST(Level, AFileWithoutWordsIsNotPlayable) {
    for (const char* text : {"", "Only a hint", "Hint\n\n  \r\n"}) {
        LevelData level("x", text, 1);
        EXPECT_FALSE(level.IsPlayable()) << text;
        EXPECT_EQ(level.MaxWordLength(), 0);
    }
}

TEST(Level, PacksAreNumberedAcrossTheListAndEmptyPacksCoverNothing) {
    std::vector<PackInfo> packs(3);
    packs[0].levelFiles = {{"a", "h\nAB"}, {"b", "h\nAB"}, {"c", "h\nAB"}};
    // The pack between these two stays empty and takes no numbers, so this one goes on at 4.
    packs[2].levelFiles = {{"d", "h\nAB"}, {"e", "h\nAB"}};
    NumberLevels(packs);
    EXPECT_EQ(packs[0].FromLevelNumber, 1);
    EXPECT_EQ(packs[0].ToLevelNumber, 3);
    EXPECT_EQ(packs[1].NumLevelsInPack(), 0);
    EXPECT_EQ(packs[2].FromLevelNumber, 4);
    EXPECT_EQ(packs[2].NumLevelsInPack(), 2);
    EXPECT_EQ(packs[2].LevelDatas[1]->LevelNumber(), 5);
    int pack = -1, index = -1;
    EXPECT_TRUE(GetPackAndLevel(packs, 4, pack, index));
    EXPECT_EQ(pack, 2);
    EXPECT_EQ(index, 0);
    // There are five levels, so 6 is the first number past the end. pack still holds 2 from the
    // lookup above, so the zero shows that a failed lookup resets it.
    for (int beyond : {6, 0, -3}) {
        EXPECT_FALSE(GetPackAndLevel(packs, beyond, pack, index)) << beyond;
        EXPECT_EQ(pack, 0);
        EXPECT_EQ(index, 0);
    }
}

TEST(Level, ABoardRestsOnRowZeroAndCountsItsTiles) {
    BoardData board = EmptyBoard(2, 3);
    // Here the first row listed is row 0, the bottom, unlike the drawn boards of the other tests;
    // 0 marks an empty cell.
    board.board = {{'A', 'B', 0}, {'C', 0, 0}};
    EXPECT_TRUE(board.IsWellFormed());
    EXPECT_EQ(board.At(1, 0), 'C');
    EXPECT_EQ(board.Letters(), "ABC");
    board.board = {{'A', 0, 0}, {'C', 'B', 0}};  // B floats
    EXPECT_FALSE(board.IsWellFormed());
    // Row 0 has two cells on a board three columns wide.
    board.board = {{'A', 'B'}, {'C', 0, 0}};
    EXPECT_FALSE(board.IsWellFormed());
}

}  // namespace
}  // namespace zirra::wordblocks
