#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/fixture.h"
#include "wordblocks/views/game_controller.h"
#include "wordblocks/views/grid_handler.h"
#include "wordblocks/views/letter_tile.h"
#include "wordblocks/views/word_list_handler.h"

namespace zirra::wordblocks {
namespace {

TEST(WordList, TheTileSizeIsTheNearestEntryWithTiesToTheLargerCount) {
    const std::vector<TileSizeInfo> table = {{6, 60}, {3, 80}};
    struct Case {
        int words, size;
    };
    for (Case c : {Case{3, 80}, Case{4, 80}, Case{5, 60}, Case{9, 60}, Case{1, 80}})
        EXPECT_EQ(GetTileSize(table, c.words), c.size) << c.words;
    EXPECT_EQ(GetTileSize({{2, 90}, {4, 70}}, 3), 70);
    EXPECT_EQ(GetTileSize({}, 3), 50);
}

TEST(WordList, WordsFillARowThenOpenTheNextAndAnOversizedWordStillGoesIn) {
    LogCapture log;
    // Tiles of 10 with gaps of 1 between letters and 5 between words, in a list 60 wide.
    const auto placed = PlaceWords({"CAT", "OX", "HORSE", "ELEPHANT"}, 10, 60, 1, 5);
    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(placed[0].row, 0);
    EXPECT_FLOAT_EQ(placed[0].width, 32);
    EXPECT_EQ(placed[1].row, 0);
    EXPECT_FLOAT_EQ(placed[1].x, 37);  // after the gap between words
    EXPECT_EQ(placed[2].row, 1);
    EXPECT_FLOAT_EQ(placed[2].x, 0);
    EXPECT_EQ(placed[3].row, 2);  // wider than the list, on a row of its own
    EXPECT_TRUE(log.Take(LogLevel::Warning).empty());
    EXPECT_EQ(PlaceWords({"ELEPHANT"}, 10, 60, 1, 5)[0].row, 0);
    EXPECT_EQ(log.Take(LogLevel::Warning).size(), 1u);  // said when it opens the list
}

struct Grid : FrameworkFixture {
    GridHandler* grid = nullptr;
    void Start() {
        Node& canvas = world->activeScene().AddRoot("canvas");
        canvas.Add<Canvas>();
        Node& node = canvas.AddChild("grid");
        node.SetSize({600, 600});
        grid = &node.Add<GridHandler>();
        grid->tileSize = {100, 100};
        grid->letterTilePrefab = [](Node& tile) {
            auto& t = tile.Add<GridLetterTile>();
            Node& body = tile.AddChild("tile");
            t.letterTileObj = body;
            t.bkgImage = body.Add<Image>();
            t.letterText = body.AddChild("letter").Add<Text>();
        };
        grid->Initialize();
        Frames(1);
    }
    // The letters the tiles show, by cell, as the board data writes them.
    BoardData Shown() const {
        BoardData shown = EmptyBoard(grid->rows(), grid->cols());
        for (int r = 0; r < grid->rows(); ++r)
            for (int c = 0; c < grid->cols(); ++c)
                if (GridLetterTile* tile = grid->TileAt({r, c})) shown.At(r, c) = tile->letter();
        return shown;
    }
};

BoardData Board(std::vector<std::string> rowsFromBottom) {
    BoardData board = EmptyBoard(int(rowsFromBottom.size()), int(rowsFromBottom[0].size()));
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c)
            if (rowsFromBottom[size_t(r)][size_t(c)] != '.') board.At(r, c) = rowsFromBottom[size_t(r)][size_t(c)];
    return board;
}

TEST_F(Grid, TilesDropInFallAfterAFoundWordAndFollowAReDealEvenOntoALargerBoard) {
    Start();
    auto record = std::make_shared<LevelSaveData>();
    record->boardData = Board({"CAT", "OX.", "D.."});
    grid->Setup(record);
    EXPECT_EQ(grid->rows(), 3) << grid->activeTileSize();
    EXPECT_GT(grid->numTilesMoving(), 0);  // they drop in
    Frames(60);
    EXPECT_EQ(grid->numTilesMoving(), 0);
    EXPECT_EQ(Shown(), *record->boardData);
    // OX is found: the D above it falls, as the rules already moved it on the board.
    record->boardData = Board({"CAT", "D..", "..."});
    grid->NotifyWordFound({{1, 0}, {1, 1}}, {{{2, 0}, {1, 0}}}, {});
    EXPECT_EQ(grid->numTilesMoving(), 1);
    Frames(60);
    EXPECT_EQ(Shown(), *record->boardData);
    // A re-deal of the same letters onto a board larger than the grid builds the grid anew.
    record->boardData = Board({"TC...", "A....", "D....", "....."});
    grid->NotifyNewBoardData();
    Frames(90);
    EXPECT_EQ(grid->rows(), 4);
    EXPECT_EQ(grid->cols(), 5);
    EXPECT_EQ(Shown(), *record->boardData);
    // And onto a narrower one: the grid takes its size, so the tiles stand centred under the pointer.
    record->boardData = Board({"TC", "AD"});
    grid->NotifyNewBoardData();
    Frames(90);
    EXPECT_EQ(grid->rows(), 2);
    EXPECT_EQ(grid->cols(), 2);
    EXPECT_EQ(Shown(), *record->boardData);
    for (auto& t : Texts()) ADD_FAILURE() << t;
}

}  // namespace
}  // namespace zirra::wordblocks

namespace zirra::wordblocks {
namespace {

struct Controller : FrameworkFixture {};

TEST_F(Controller, ALevelWithoutWordsTellsThePlayerAndAsksForNoBoard) {
    auto& controller = world->activeScene().AddRoot("game").Add<GameController>();
    int told = 0;
    controller.onLevelUnplayable = [&] { ++told; };
    controller.Initialize();
    auto level = std::make_shared<const LevelData>("empty", "Nothing to find\n\n", 1);
    controller.SetupGame(std::make_shared<LevelPlay>(level, std::make_shared<LevelSaveData>()));
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(controller.IsBoardPending());
    EXPECT_EQ(Texts().size(), 1u);  // the level is named in the log
}

}  // namespace
}  // namespace zirra::wordblocks
