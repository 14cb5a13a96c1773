/*
 * Plays single levels through LevelPlay without a screen. Start either finds the saved board
 * usable or returns a request for a new one; the test then answers with BoardArrived, as a board
 * generator would, and goes on with WordSelected. The level and the screen's side share one
 * LevelSaveData, so tests prepare and inspect progress through the fixture's record. Between a
 * request and its board, input is refused, and several tests depend on that order.
 */
#include "wordblocks/level_play.h"

#include <gtest/gtest.h>

#include "boards.h"
#include "platform/log.h"

namespace zirra::wordblocks {
namespace {

struct Play : ::testing::Test {
    LogCapture log;
    WordSet extra = {"ACT", "TAO"};

    // A level of these words and a fresh record of it with the board, if any.
    LevelPlay Level(const std::string& words, const std::vector<std::string>& board = {}) {
        auto level = std::make_shared<LevelData>("001", "Hint\n" + words, 1);
        record = std::make_shared<LevelSaveData>();
        record->wordsInLevel = level->Words();
        if (!board.empty()) record->boardData = Board(board);
        return LevelPlay(level, record);
    }
    std::shared_ptr<LevelSaveData> record;
};

TEST_F(Play, ALevelWithoutABoardAsksForOneAndTakesNoInputUntilItComes) {
    LevelPlay play = Level("CAT\nOX\nDOG");
    auto request = play.Start();
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->redeal);
    // The words come in the level's order, shortest first, not in the order they were written.
    EXPECT_EQ(request->words, (std::vector<std::string>{"OX", "CAT", "DOG"}));
    EXPECT_EQ(request->rows, 5);  // the larger of 3 words and 3 + 2
    EXPECT_EQ(request->cols, 3);
    EXPECT_FALSE(play.AcceptsInput());
    EXPECT_EQ(play.WordSelected("OX", {{1, 1}, {1, 2}}, extra).verdict, WordVerdict::Ignored);

    // A failed generation logs an error but does not end the wait: the board that comes next is
    // still accepted.
    EXPECT_FALSE(play.BoardArrived(std::nullopt));  // the screen tells the player and goes back
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
    EXPECT_TRUE(play.BoardArrived(Board({"D..", "O..", "GOX", "CAT"})));
    EXPECT_TRUE(play.AcceptsInput());
}

TEST_F(Play, ALevelWithoutWordsOrAlreadyDoneAsksForNothing) {
    // The text then has only its hint line, so there is nothing to generate a board for.
    LevelPlay empty = Level("");
    EXPECT_FALSE(empty.IsPlayable());
    EXPECT_FALSE(empty.Start());
    EXPECT_FALSE(empty.AcceptsInput());
}

TEST_F(Play, ASavedBoardThatCannotFinishTheLevelIsMadeAnew) {
    BoardData uneven = Board({"X.......", "OCATDOG."});
    uneven.board[1].pop_back();
    // The first board has a second A where the T should be. The second has the right letters, but
    // its O hangs over an empty cell. The third would be playable, but its upper row is one cell
    // short.
    const std::vector<BoardData> bad = {Board({"OXDOGCAA"}), Board({"O.......", ".XCATDOG"}), uneven};
    for (const BoardData& board : bad) {
        LevelPlay play = Level("CAT\nOX\nDOG");
        record->boardData = board;
        auto request = play.Start();
        ASSERT_TRUE(request);
        EXPECT_FALSE(request->redeal);
        // The unusable board is also removed from the record, and the request is for a new board
        // rather than a re-deal.
        EXPECT_FALSE(record->boardData);
    }
    log.Take(LogLevel::Warning);

    LevelPlay kept = Level("CAT\nOX\nDOG", {"OX"});
    // Only the words still to be found need their letters on the board, so OX alone is enough
    // here.
    record->foundLevelWords = {"CAT", "DOG"};
    EXPECT_FALSE(kept.Start());
    EXPECT_TRUE(kept.AcceptsInput());
}

TEST_F(Play, FoundWordsDropTheTilesAboveAndAnUnreadableLastWordIsReDealtWhileInputWaits) {
    LevelPlay play = Level("CAT\nOX\nDOG", {"D..", "O..", "GOX", "CAT"});
    ASSERT_FALSE(play.Start());
    auto ox = play.WordSelected("OX", {{1, 1}, {1, 2}}, extra);
    EXPECT_EQ(ox.verdict, WordVerdict::LevelWord);
    EXPECT_TRUE(ox.drops.empty());
    auto cat = play.WordSelected("CAT", {{0, 0}, {0, 1}, {0, 2}}, extra);
    // G, O and D each fall one row in column 0. DOG can still be read from the top down, so no
    // re-deal follows.
    EXPECT_EQ(cat.drops, (std::vector<TileMove>{{{1, 0}, {0, 0}}, {{2, 0}, {1, 0}}, {{3, 0}, {2, 0}}}));
    EXPECT_EQ(*record->boardData, Board({"...", "D..", "O..", "G.."}));
    EXPECT_FALSE(cat.redeal);

    // CAT stands in a column that reads neither way once OX is gone.
    LevelPlay stuck = Level("CAT\nOX", {"C..", "T..", "AOX"});
    ASSERT_FALSE(stuck.Start());
    auto found = stuck.WordSelected("OX", {{0, 1}, {0, 2}}, extra);
    ASSERT_TRUE(found.redeal);
    EXPECT_TRUE(found.redeal->redeal);
    EXPECT_EQ(found.redeal->words, std::vector<std::string>{"CAT"});
    // The re-deal asks for the size of the board in play, 3 by 3, although CAT would fit in less.
    EXPECT_EQ(found.redeal->rows, 3);
    EXPECT_EQ(found.redeal->cols, 3);
    EXPECT_FALSE(stuck.AcceptsInput());
    EXPECT_FALSE(stuck.ShuffleBoard()) << "one re-deal at a time";
    EXPECT_EQ(stuck.WordSelected("ACT", {{0, 0}}, extra).verdict, WordVerdict::Ignored);
    EXPECT_TRUE(stuck.BoardArrived(Board({"TAC"})));
    // The new board is searched on arrival: CAT is found reversed, with its position given by the
    // leftmost tile.
    EXPECT_EQ(stuck.selectableWords(), (std::vector<SelectableWord>{{"CAT", 0, 0, false, true}}));
}

TEST_F(Play, ALevelLeftDuringAReDealIsReDealtWhenOpenedAgain) {
    // The saved board is the one the level was left on: no word left on it reads.
    LevelPlay play = Level("CAT\nOX", {"C..", "T..", "A.."});
    // With OX already found, only CAT is left, and it cannot be read in this column. The missing
    // OX tiles are therefore no fault of the board, and Start asks for a re-deal instead of a new
    // board.
    record->foundLevelWords = {"OX"};
    auto request = play.Start();
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->redeal);
    EXPECT_TRUE(play.BoardArrived(Board({"CAT"})));
    EXPECT_TRUE(play.ShowLetterHint());
    auto last = play.WordSelected("CAT", {{0, 0}, {0, 1}, {0, 2}}, extra);
    EXPECT_TRUE(last.levelComplete);
    // An empty board has no readable word either, so completion must be decided before a re-deal
    // is considered.
    EXPECT_FALSE(last.redeal);
    EXPECT_TRUE(play.IsComplete());
    EXPECT_FALSE(play.AcceptsInput());
    EXPECT_FALSE(play.ShuffleBoard());
    EXPECT_FALSE(play.ShowLetterHint());
    EXPECT_FALSE(play.ShowTileHint());
}

TEST_F(Play, SelectionsAreJudgedInDragOrder) {
    LevelPlay play = Level("CAT\nOX", {"OX.", "TAC"});
    ASSERT_FALSE(play.Start());
    record->foundExtraWords = {"TA"};
    record->foundLevelWords = {"OX"};  // as if found before: only the twist and the sound
    EXPECT_EQ(play.WordSelected("OX", {{1, 0}, {1, 1}}, extra).verdict, WordVerdict::AlreadyFound);
    // Cleared again so that OX counts as unfound for the rest of the test.
    record->foundLevelWords.clear();
    const WordSet twoLetters = {"TA", "AC"};
    const std::vector<CellPos> rightward = {{0, 0}, {0, 1}, {0, 2}};
    const std::vector<CellPos> leftward = {{0, 2}, {0, 1}, {0, 0}};
    struct Case {
        const char* word;
        std::vector<CellPos> cells;
        WordVerdict verdict;
    };
    // The order of the rows matters: the first three leave the board as it is, while CAT takes row
    // 0 away and lets OX fall onto it.
    const std::vector<Case> cases = {
        {"TAC", rightward, WordVerdict::Invalid},          // CAT dragged from the wrong end
        {"AC", {{0, 1}, {0, 2}}, WordVerdict::ExtraWord},  // the manager records it
        {"TA", {{0, 0}, {0, 1}}, WordVerdict::ExtraAlreadyFound},
        {"CAT", leftward, WordVerdict::LevelWord},
    };
    for (const Case& c : cases) EXPECT_EQ(play.WordSelected(c.word, c.cells, twoLetters).verdict, c.verdict) << c.word;
    EXPECT_EQ(play.WordSelected("OX", {{1, 0}, {1, 1}}, twoLetters).verdict, WordVerdict::Ignored)
        << "the tiles have fallen";
    log.Take(LogLevel::Error);
    EXPECT_EQ(*record->boardData, Board({"...", "OX."}));

    // Cells that do not hold the word change nothing.
    EXPECT_EQ(play.WordSelected("OX", {{0, 1}, {0, 0}}, extra).verdict, WordVerdict::Ignored);
    // The third cell is empty, so the selection cannot spell the word.
    EXPECT_EQ(play.WordSelected("OX", {{0, 0}, {0, 1}, {0, 2}}, extra).verdict, WordVerdict::Ignored);
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 2u);
    EXPECT_EQ(play.WordSelected("OX", {{0, 0}, {0, 1}}, extra).levelComplete, true);
}

}  // namespace
}  // namespace zirra::wordblocks
