#include "wordblocks/drag_selection.h"

#include <gtest/gtest.h>

#include "boards.h"

namespace zirra::wordblocks {
namespace {

struct Drag : ::testing::Test {
    // Cells of 100 units, three columns centred in an area 400 high: cell (r, c) stands at
    // x = 100c - 100, y = 100r - 150.
    GridGeometry grid{100, 4, 3, 400};
    BoardData board = Board({"...", "D..", "OX.", "CAT"});
    DragSelection drag;

    static Vec2 At(int row, int col) { return {100.f * col - 100, 100.f * row - 150}; }
};

TEST_F(Drag, APressOnAnEmptyCellStartsAtTheFirstTileTheDragReaches) {
    EXPECT_FALSE(drag.Update(board, grid, At(1, 2)).selecting);
    EXPECT_FALSE(drag.Update(board, grid, {500, 500}).selecting);
    auto step = drag.Update(board, grid, At(1, 1));
    EXPECT_TRUE(step.selecting);
    EXPECT_EQ(drag.word(), "X");
    step = drag.Update(board, grid, At(1, 0));
    EXPECT_EQ(drag.word(), "XO");
    EXPECT_EQ(step.justSelected, (std::vector<CellPos>{{1, 0}}));
    EXPECT_EQ(step.after, 2);
}

TEST_F(Drag, TheSelectionFollowsTheStartsColumnOrRowStopsAtAGapAndShrinksBack) {
    drag.Update(board, grid, At(0, 0));
    drag.Update(board, grid, At(2, 1) + Vec2{10, 40});  // nearest (2, 1): two rows up, one across
    EXPECT_EQ(drag.word(), "COD");
    auto step = drag.Update(board, grid, At(3, 0));  // past the top: the column stops before its empty cell
    EXPECT_EQ(drag.word(), "COD");
    step = drag.Update(board, grid, At(0, 0));
    EXPECT_EQ(step.before, 3);
    EXPECT_EQ(step.after, 1);  // "tile-deselected"
    auto selected = drag.Release(board, grid, At(0, 2));
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->word, "CAT");
    EXPECT_EQ(selected->cells, (std::vector<CellPos>{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_FALSE(drag.selecting());
    EXPECT_FALSE(drag.Release(board, grid, At(3, 2)));  // nothing selected: only cleared
}

}  // namespace
}  // namespace zirra::wordblocks
