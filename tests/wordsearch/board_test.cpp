/*
 * Checks word search boards and the generator that makes them. The board tests read a level from
 * JSON text, compare its fields, write it out and read it again, and feed in texts that have to be
 * refused with a message. The generator tests hand a config and a stop flag to one call, then look
 * at the board or the error text in its result. Fixed seeds pick the layouts, and a shared helper
 * walks placements over the grid.
 */
#include "wordsearch/board.h"

#include <gtest/gtest.h>

#include "platform/log.h"
#include "wordsearch/board_generator.h"

namespace zirra::wordsearch {
namespace {

// Every placement reads its word letter by letter from the grid.
void ExpectPlacementsRead(const Board& board) {
    for (const auto& p : board.wordPlacements) {
        int i = 0;
        for (char c : p.word) {
            // Letter i lies i steps from the start: "go" at row 1, column 0 with h 1 and v 0 reads
            // (1,0), then (1,1). The compare is exact in case, so a board parsed with lower-case
            // placement words would fail here, its cells being capitals.
            EXPECT_EQ(board.At(p.startingPosition.row + i * p.verticalDirection,
                               p.startingPosition.col + i * p.horizontalDirection),
                      c)
                << p.word;
            ++i;
        }
    }
}

TEST(Board, RoundTripsThroughItsJsonForm) {
    const char* level = R"({"rows":2,"cols":3,"words":["cat","go"],
        "boardCharacters":[["c","a","t"],["g","o","x"]],
        "wordPlacements":[{"word":"cat","row":0,"col":0,"h":1,"v":0},{"word":"go","row":1,"col":0,"h":1,"v":0}]})";
    std::string error;
    auto board = Board::FromJson(level, &error);
    ASSERT_TRUE(board) << error;
    EXPECT_EQ(board->words, (std::vector<std::string>{"CAT", "GO"}));
    EXPECT_EQ(board->At(0, 0), 'C');
    EXPECT_EQ(board->wordPlacements[0].word, "cat");  // placement words keep their case
    // The level has no such key, which reads as -1, and -1 is left out again on writing.
    EXPECT_EQ(board->difficultyIndex, -1);
    EXPECT_EQ(board->ToJson().find("difficultyIndex"), std::string::npos);

    // Zero is a real index and must survive the trip, unlike the unset -1.
    board->difficultyIndex = 0;
    // Has to be a word of the list, since reading drops found words that are not on it.
    board->foundWords = {"CAT"};
    board->letterHintsUsed = {'G'};
    auto again = Board::FromJson(board->ToJson());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->difficultyIndex, 0);
    EXPECT_EQ(again->foundWords, board->foundWords);
    EXPECT_EQ(again->letterHintsUsed, board->letterHintsUsed);
    EXPECT_EQ(again->boardCharacters, board->boardCharacters);
    EXPECT_EQ(again->wordPlacements, board->wordPlacements);
}

TEST(Board, RefusesBoardsThatDisagreeWithThemselves) {
    const char* damaged[] = {
        "not json",
        "[1, 2]",
        R"({"rows":2,"cols":2,"boardCharacters":[["a","b"]]})",                // too few rows
        R"({"rows":1,"cols":2,"boardCharacters":[["a","b","c"]]})",            // too many columns
        R"({"rows":1,"cols":2,"boardCharacters":[["a",""]]})",                 // an empty cell
        R"({"rows":1,"cols":2,"boardCharacters":[["a","b"]],
            "wordPlacements":[{"word":"abc","row":0,"col":0,"h":1,"v":0}]})",  // leaves the grid
        R"({"rows":1,"cols":2,"boardCharacters":[["a","b"]],
            "wordPlacements":[{"word":"ba","row":0,"col":0,"h":1,"v":0}]})",   // other letters
    };
    for (const char* text : damaged) {
        // Fresh for each text, so a message left by the one before cannot pass the check.
        std::string error;
        EXPECT_FALSE(Board::FromJson(text, &error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

// A saved board that says it found words not on its list keeps only those on it, and is not complete.
TEST(Board, CountsOnlyFoundWordsOfItsList) {
    LogCapture log;
    const auto board = Board::FromJson(R"({"rows":1,"cols":3,"words":["ab","bc"],"boardCharacters":[["a","b","c"]],
        "foundWords":["AB","XY",7]})");
    ASSERT_TRUE(board);
    EXPECT_EQ(board->foundWords, (std::set<std::string>{"AB"}));
    // AB is found and BC is not. Counting XY as well would make two found of two listed.
    EXPECT_FALSE(board->Complete());
    EXPECT_EQ(log.Take(LogLevel::Warning).size(), 2u);
}

TEST(WordFile, DropsLineEndsRepeatsAndLongWords) {
    // The limit counts the blank: "nine lett" has 9 characters and stays, "nineletter" has 10 and
    // goes. "Cat" repeats "cat" once both are capitals, and the empty line gives no entry.
    EXPECT_EQ(ParseWordFile("cat\r\ndog\r\nCat\r\n\r\nnine lett\r\nnineletter\n", 9),
              (std::vector<std::string>{"CAT", "DOG", "NINE LETT"}));
}

TEST(BoardGenerator, PlacesWordsThatReadFromTheGrid) {
    BoardConfig config;
    config.rows = config.cols = 5;
    config.words = {"CAT", "DOG", "BIRD"};
    config.random.seed(7);
    std::atomic<bool> stop{false};
    BoardResult result = GenerateBoard(config, stop);
    ASSERT_TRUE(result.board) << result.error;
    EXPECT_EQ(result.board->words.front(), "BIRD");  // longest first
    EXPECT_EQ(result.board->words.size(), 3u);
    ExpectPlacementsRead(*result.board);
    // The filler is of the words' own case: a stray lower-case letter would never match a drag.
    for (const auto& row : result.board->boardCharacters)
        for (char c : row) EXPECT_TRUE(c >= 'A' && c <= 'Z') << c;

    BoardConfig trimmed;
    trimmed.rows = trimmed.cols = 8;
    // Blanks are taken out, so the first word becomes six letters. The second has 12, and no line
    // of an 8 by 8 board is longer than 8.
    trimmed.words = {" RED CAR ", "TOOLONGFORIT"};
    trimmed.algoTimeoutInMilliseconds = 50;  // the long word never fits: the search spends its budget
    BoardResult partial = GenerateBoard(trimmed, stop);
    ASSERT_TRUE(partial.board);
    EXPECT_EQ(partial.board->words, std::vector<std::string>{"REDCAR"});
}

TEST(BoardGenerator, ExhaustiveSearchSaysWhenWordsDoNotFit) {
    BoardConfig config;
    config.rows = config.cols = 2;
    // No two words share a letter, so four cells hold two of them at most.
    config.words = {"AB", "CD", "EF", "GH", "IJ"};
    // With a budget of 0 the outcome is an error and no board, where the timed search above
    // returns what it could place.
    config.algoTimeoutInMilliseconds = 0;
    std::atomic<bool> stop{false};
    BoardResult result = GenerateBoard(config, stop);
    EXPECT_FALSE(result.board);
    EXPECT_EQ(result.error, "Could not place all the words on the board");
}

TEST(BoardGenerator, AStoppedSearchEndsAtOnce) {
    BoardConfig config;
    config.rows = config.cols = 5;
    config.words = {};  // would search the whole budget
    config.algoTimeoutInMilliseconds = 60'000;
    // Set before the call, so the search has to look at the flag itself to end ahead of its
    // minute.
    std::atomic<bool> stop{true};
    const auto start = std::chrono::steady_clock::now();
    BoardResult result = GenerateBoard(config, stop);
    EXPECT_FALSE(result.board);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// On a tight board a partial layout can score higher on its mix of directions than a whole one; the whole one
// must still be taken, and soon.
TEST(BoardGenerator, AWholeLayoutIsTakenSoonWhateverItsScore) {
    for (int seed = 0; seed < 200; ++seed) {
        BoardConfig config;
        config.rows = config.cols = 6;
        // Six letters on a side of six: a word fits only along a whole row, column or main
        // diagonal, which leaves few layouts that hold all four.
        config.words = {"MELODY", "RHYTHM", "CHORUS", "ENCORE"};
        config.random.seed(seed);
        std::atomic<bool> stop{false};
        const auto start = std::chrono::steady_clock::now();
        BoardResult result = GenerateBoard(config, stop);
        ASSERT_TRUE(result.board);
        ASSERT_EQ(result.board->words.size(), 4u) << "seed " << seed;
        ASSERT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500)) << "seed " << seed;
    }
}

TEST(BoardGenerator, FillsBigBoardsQuicklyInAllDirections) {
    const std::vector<std::string> words = {"MELODY", "RHYTHM", "CHORUS", "TEMPO", "STAGE", "ENCORE", "SOLO",
                                            "BASS",   "DRUMS",  "VOICE",  "PIANO", "LYRIC", "TUNE"};
    // Summed over all the seeds, as a single board of 13 words need not use each direction.
    int directions[kDirections] = {};
    for (int seed = 0; seed < 20; ++seed) {
        BoardConfig config;
        config.rows = config.cols = 10;
        config.words = words;
        config.random.seed(seed);
        std::atomic<bool> stop{false};
        BoardResult result = GenerateBoard(config, stop);
        ASSERT_TRUE(result.board);
        EXPECT_EQ(result.board->words.size(), words.size()) << "seed " << seed;
        ExpectPlacementsRead(*result.board);
        for (const auto& p : result.board->wordPlacements)
            ++directions[int(DirectionOf(p.verticalDirection, p.horizontalDirection))];
    }
    for (int d = 0; d < kDirections; ++d) EXPECT_GT(directions[d], 0) << "direction " << d;
}

}  // namespace
}  // namespace zirra::wordsearch
