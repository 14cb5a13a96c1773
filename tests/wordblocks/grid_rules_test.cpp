/*
 * Checks the board geometry and tile rules as free functions on small boards drawn as text. The
 * last string of a drawing is row 0, the bottom row, and a dot is an empty cell. Removal, column
 * shifting and re-dealing are checked by comparing whole boards, while selection and screen
 * positions are checked cell by cell.
 */
#include "wordblocks/grid_rules.h"

#include <gtest/gtest.h>

#include "boards.h"

namespace zirra::wordblocks {
namespace {

TEST(GridRules, AFoundWordLetsTheTilesAboveItFallByItsHeight) {
    struct Case {
        const char* name;
        // In the second case the word fills four cells of one column, so X and Y fall by 4, from
        // rows 5 and 4 to rows 1 and 0. In the first each column loses one cell, so the tiles
        // above fall by 1.
        std::vector<std::string> before;
        std::vector<CellPos> word;
        std::vector<std::string> after;
    };
    const std::vector<Case> cases = {
        {"horizontal on row 2, columns 1 to 3",
         {".XY..", ".ABC.", "DEFGH", "IJKLM"},
         {{2, 1}, {2, 2}, {2, 3}},
         {".....", ".XY..", "DEFGH", "IJKLM"}},
        {"vertical on rows 0 to 3 of column 2 with two above",
         {"..X", "..Y", "..D", "..C", "..B", "PQA"},
         {{0, 2}, {1, 2}, {2, 2}, {3, 2}},
         {"...", "...", "...", "...", "..X", "PQY"}},
    };
    for (const Case& c : cases) {
        BoardData board = Board(c.before);
        RemoveFoundWord(board, c.word);
        EXPECT_EQ(board, Board(c.after)) << c.name;
        EXPECT_FALSE(ShiftNeeded(board)) << c.name;
    }
}

TEST(GridRules, AnEmptiedColumnClosesTowardTheSideWithMoreRoom) {
    // Column 2 held a whole vertical word; the block was columns 1 to 5 of 8.
    BoardData board = Board({".AB.CD..", ".EF.GH.."});
    auto span = ShiftNeeded(board);
    ASSERT_TRUE(span);
    // The span runs from the first to the last occupied column and includes the gap between them.
    EXPECT_EQ(span->first, 1);
    EXPECT_EQ(span->last, 5);
    auto moves = ShiftColumns(board, *span);
    EXPECT_EQ(board, Board({"..ABCD..", "..EFGH.."}));  // 8 - 5 = 3 > 1 + 1: the left part moves right
    // Only A, B, E and F move; the tiles right of the gap stay where they are.
    EXPECT_EQ(moves.size(), 4u);

    BoardData leftward = Board({"...AB.C.", "...DE.F."});  // 8 - 6 = 2, not above 3 + 1
    ShiftColumns(leftward, *ShiftNeeded(leftward));
    EXPECT_EQ(leftward, Board({"...ABC..", "...DEF.."}));
    // Empty columns at the edge are no gap, and neither are empty cells above a shorter stack.
    EXPECT_FALSE(ShiftNeeded(Board({"..AB..", "CDEF.."})));
}

TEST(GridRules, ADragSelectsAlongTheStartsRowOrColumnAndStopsAtAGap) {
    EXPECT_EQ(ChooseEndCell({0, 0}, {3, 2}), (CellPos{3, 0}));  // |dr| 3 > |dc| 2: the column
    EXPECT_EQ(ChooseEndCell({0, 0}, {2, 2}), (CellPos{0, 2}));  // a tie goes to the row
    EXPECT_EQ(ChooseEndCell({1, 1}, {1, 4}), (CellPos{1, 4}));

    BoardData board = Board({"AB...", "CDE.F"});
    // The drag aims at F, but the cells end before the empty column 3.
    EXPECT_EQ(LettersAt(board, SelectionCells(board, {0, 0}, {0, 4})), "CDE");
    EXPECT_EQ(LettersAt(board, SelectionCells(board, {0, 2}, {0, 0})), "EDC");
    EXPECT_EQ(LettersAt(board, SelectionCells(board, {0, 1}, {1, 1})), "DB");
    EXPECT_TRUE(SelectionCells(board, {0, 0}, {1, 1}).empty());
}

TEST(GridRules, CellsAreCentredColumnsOnTheBottomEdgeAndPointsFindThem) {
    // Ten rows in a height of 900 allow 90, five columns in a width of 1000 allow 200; the smaller
    // limit wins and is also below the tile's own 160.
    const float tile = ActiveTileSize({160, 160}, {1000, 900}, 10, 5);
    EXPECT_FLOAT_EQ(tile, 90);
    // Three columns of 100 are centred on x 0, so the first has its centre at -100. Row 0 has its
    // centre half a tile above the bottom edge: -500 + 50 = -450.
    EXPECT_EQ(GetCellPosition(0, 0, 100, 3, 1000), (Vec2{-100, -450}));
    EXPECT_EQ(GetCellPosition(2, 2, 100, 3, 1000), (Vec2{100, -250}));
    EXPECT_EQ(CellUnder({-50, -500}, 100, 4, 3, 1000), (CellPos{0, 0}));  // on the shared border: the first
    EXPECT_FALSE(CellUnder({0, -510}, 100, 4, 3, 1000));
    // A point far outside is clamped to the nearest cell, here the top right one of 4 rows and 3
    // columns.
    EXPECT_EQ(ClosestCell({500, 900}, 100, 4, 3, 1000), (CellPos{3, 2}));
}

TEST(GridRules, AReDealMovesEveryTileOntoTheNewBoardAndABoardOfAnotherSizeNeedsANewGrid) {
    BoardData from = Board({"T..", "CAT"});
    BoardData to = Board({"..A", "TTC"});
    auto moves = RedealMoves(from, to);
    ASSERT_TRUE(moves);
    BoardData placed = EmptyBoard(to.rows, to.cols);
    // Playing the moves onto an empty board proves that they fill each target cell with the right
    // letter.
    for (const TileMove& m : *moves) placed.At(m.to.row, m.to.col) = from.At(m.from.row, m.from.col);
    EXPECT_EQ(placed, to);
    // Reading starts at row 0, so the T at the end of CAT comes before the T above it.
    EXPECT_EQ((*moves)[0], (TileMove{{0, 2}, {0, 0}}));  // the first T in reading order goes first
    // The target has three tiles for four letters, so no full set of moves exists.
    EXPECT_FALSE(RedealMoves(from, Board({"CAT"})));
    EXPECT_FALSE(NeedsNewGrid(to, 2, 3));
    EXPECT_TRUE(NeedsNewGrid(Board({"A..", "B..", "CAT"}), 2, 3));
    EXPECT_TRUE(NeedsNewGrid(Board({"ABCD"}), 2, 3));
    EXPECT_TRUE(NeedsNewGrid(Board({"AB", "CA"}), 2, 3));  // narrower: the old columns would centre it wrongly
}

}  // namespace
}  // namespace zirra::wordblocks
