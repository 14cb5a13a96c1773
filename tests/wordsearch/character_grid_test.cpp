#include "wordsearch/character_grid.h"

#include <gtest/gtest.h>

#include "engine/input/event_system.h"
#include "engine/input/input_queue.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zirra::wordsearch {
namespace {

TEST(CharacterGrid, SnapsARunToTheNearestDirectionAndKeepsItOnTheBoard) {
    struct Case {
        Cell start, hit, end;
    };
    const Case cases[] = {
        {{2, 2}, {3, 7}, {2, 7}},  // mostly across: horizontal
        {{2, 2}, {4, 5}, {4, 4}},  // near a diagonal: the row distance is kept
        {{2, 2}, {5, 3}, {5, 2}},  // mostly down: vertical
        {{5, 1}, {3, 0}, {4, 0}},  // a diagonal that would leave the board is cut short
        {{1, 1}, {1, 1}, {1, 1}},  // one cell
        {{0, 0}, {3, 3}, {3, 3}},  // an exact diagonal stays
    };
    for (const Case& c : cases) {
        const Cell end = CharacterGrid::SnapEnd(c.start, c.hit, 8);
        EXPECT_EQ(end, c.end) << c.start.row << "," << c.start.col << " to " << c.hit.row << "," << c.hit.col;
    }
}

struct Owner : GridOwner {
    std::vector<std::string> selected, sounds;
    std::vector<std::string> words = {"CAT"};
    bool BoardActive() const override { return true; }
    std::optional<std::string> OnWordSelected(const std::string& text) override {
        selected.push_back(text);
        for (const auto& w : words)
            if (w == text || std::string(w.rbegin(), w.rend()) == text) return w;
        return std::nullopt;
    }
    void PlaySound(const std::string& id) override { sounds.push_back(id); }
};

struct GridFixture : ::testing::Test {
    ManualClock clock{WallTime{}};
    Random random{3};
    World world{clock, random};
    Display display;
    InputQueue input;
    std::unique_ptr<EventSystem> events;
    CharacterGrid* grid = nullptr;
    Owner owner;
    Board board;

    void SetUp() override {
        display.Resize(1080, 1920);
        world.services().Provide(&display);
        world.services().Provide(&input);
        events = std::make_unique<EventSystem>(world);
        Node& root = world.activeScene().AddRoot("canvas");
        root.Add<Canvas>();
        Node& node = root.AddChild("grid");
        node.SetSize({600, 600});
        grid = &node.Add<CharacterGrid>();
        grid->owner = &owner;
        grid->highlightColors = {Color::Hex(0xF0559B)};
        board = *Board::FromJson(R"({"rows":3,"cols":3,"words":["CAT"],
            "boardCharacters":[["C","A","T"],["X","Y","Z"],["Q","R","S"]],
            "wordPlacements":[{"word":"CAT","row":0,"col":0,"h":1,"v":0}]})");
        grid->Setup(board);
        world.Frame(1 / 60.0);
    }
    // The window position (from the top left) of a cell's centre.
    std::pair<float, float> Centre(int row, int col) {
        const Vec2 p = grid->characterItems()[size_t(row)][size_t(col)]->node().WorldPosition();
        return {p.x, float(display.height) - p.y};
    }
    void Pointer(InputEvent::Kind kind, std::pair<float, float> at) {
        InputEvent e;
        e.kind = kind;
        e.x = at.first;
        e.y = at.second;
        input.events.push_back(e);
        world.Frame(1 / 60.0);
        input.events.clear();
    }
};

TEST_F(GridFixture, ADragAcrossTheLettersSubmitsTheRunAndPaintsTheWord) {
    EXPECT_FLOAT_EQ(grid->currentCellSize(), 120);  // capped by the largest cell, not the 200 the grid allows
    EXPECT_EQ(grid->HitTest(grid->characterItems()[1][1]->node().WorldPosition()), grid->characterItems()[1][1].get());
    Pointer(InputEvent::Kind::PointerMove, Centre(0, 0));
    Pointer(InputEvent::Kind::PointerDown, Centre(0, 0));
    EXPECT_TRUE(grid->isSelecting());
    Pointer(InputEvent::Kind::PointerMove, Centre(0, 1));
    Pointer(InputEvent::Kind::PointerMove, Centre(0, 2));
    Pointer(InputEvent::Kind::PointerUp, Centre(0, 2));
    EXPECT_FALSE(grid->isSelecting());
    EXPECT_EQ(owner.selected, std::vector<std::string>{"CAT"});
    EXPECT_EQ(owner.sounds.back(), "word-found");
    EXPECT_TRUE(grid->characterItems()[0][1]->IsHighlighted);
    EXPECT_FALSE(grid->characterItems()[1][1]->IsHighlighted);

    // A press and release on one cell submits its one letter.
    Pointer(InputEvent::Kind::PointerMove, Centre(2, 2));
    Pointer(InputEvent::Kind::PointerDown, Centre(2, 2));
    Pointer(InputEvent::Kind::PointerUp, Centre(2, 2));
    EXPECT_EQ(owner.selected.back(), "S");
}

// A found word with a blank is painted over its letters and no further, also when it ends at the grid's edge.
TEST_F(GridFixture, AWordWithABlankIsPaintedOverItsLettersOnly) {
    struct Case {
        const char* word;
        int col;                    // where it starts on the top row
        std::vector<bool> painted;  // the top row's cells afterwards
    };
    for (const Case& c : {Case{"C A", 0, {true, true, false}}, Case{"A T", 1, {false, true, true}}}) {
        board = *Board::FromJson(std::string(R"({"rows":3,"cols":3,"words":[")") + c.word +
                                 R"("],"boardCharacters":[["C","A","T"],["X","Y","Z"],["Q","R","S"]],
            "wordPlacements":[{"word":")" +
                                 c.word + R"(","row":0,"col":)" + std::to_string(c.col) + R"(,"h":1,"v":0}]})");
        grid->Setup(board);
        world.Frame(1 / 60.0);
        grid->SetWordFound(c.word);
        std::vector<bool> painted;
        for (int col = 0; col < 3; ++col) painted.push_back(grid->characterItems()[0][size_t(col)]->IsHighlighted);
        EXPECT_EQ(painted, c.painted) << c.word;
    }
}

}  // namespace
}  // namespace zirra::wordsearch
