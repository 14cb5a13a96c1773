/*
 * Checks the board and the coins it pays, from the size of a cell to the popup that closes a
 * level. The fixture runs a real game manager over two levels with the same crossword; words reach
 * the board either straight through ShowWord or through OnWordSelected, and a coin cell pays into
 * the balance the first time it is shown. The balance changes at once while the counter on screen
 * catches up over some frames, so the two are checked separately.
 */
#include "wordconnect/word_board_grid.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/currency/currency_manager.h"
#include "framework/fixture.h"
#include "framework/save/save_manager.h"
#include "wordconnect/coin_controller.h"
#include "wordconnect/level_complete_popup.h"
#include "wordconnect/level_save_data.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra::wordconnect {
namespace {

using State = WordBoardCell::State;

// E A T .
// . . E .
// . . A T     EAT with a coin on its A, TEA down with a coin on its A, AT across.
constexpr const char* kCrossword = R"({"id":"x","letters":"TEA","rowCount":3,"colCount":4,"words":[
    {"word":"EAT","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[1]},
    {"word":"TEA","vertical":true,"rowIndex":0,"colIndex":2,"coinIndices":[2]},
    {"word":"AT","vertical":false,"rowIndex":2,"colIndex":2}]})";

TEST(WordBoardGrid, CellsTakeTheLargestSideAtWhichTheGridFits) {
    struct Case {
        Vec2 area;
        int rows, cols;
        float side;
    };
    // The side is the smaller of the fits by width and height, capped at 200, with gaps of 10
    // between cells. Five rows in 800 give (800 - 4 * 10) / 5 = 152, less than the 158.33 the
    // columns would allow; three columns in 300 give (300 - 2 * 10) / 3 = 93.33.
    for (const Case& c : {Case{{1000, 800}, 5, 6, 152}, Case{{1000, 800}, 1, 2, 200}, Case{{300, 800}, 2, 3, 93.33f}})
        EXPECT_NEAR(WordBoardGrid::CellSize(c.area, c.rows, c.cols, 200, 10), c.side, 0.01) << c.rows << "x" << c.cols;
}

// Wires game, board and coin counter under an inactive root and switches it on at the end. The
// balance starts at 100 and the multiplier is 2, so a coin cell is worth 2 coins in these tests.
struct Board : FrameworkFixture {
    WordConnectGameManager* game = nullptr;
    WordBoardGrid* board = nullptr;
    CoinController* counter = nullptr;
    std::vector<std::pair<int, int>> taps;

    Board() {
        Node& root = world->activeScene().AddRoot("game");
        root.SetActive(false);
        root.Add<Canvas>();
        root.Add<SaveManager>();
        root.Add<CurrencyManager>(std::vector<CurrencyInfo>{{"coins", 100, {}}});
        auto category = std::make_shared<CategoryInfo>();
        category->displayName = "Seeds";
        category->levelFiles = {{"001", kCrossword}, {"002", kCrossword}};
        auto pack = std::make_shared<PackInfo>();
        pack->categoryInfos = {category};
        game = &root.Add<WordConnectGameManager>(PackList{pack});
        game->coinsMultiplier = 2;
        Node& area = root.AddChild("board");
        area.SetSize({1000, 800});
        board = &area.Add<WordBoardGrid>();
        // The prefab's 200 by 200 is the size a cell keeps when the board has room for it, as it
        // has with this 3 by 4 crossword.
        board->wordBoardCellPrefab = [](Node& cell) {
            cell.SetSize({200, 200});
            auto& c = cell.Add<WordBoardCell>();
            c.letterText = cell.AddChild("text").Add<Text>();
            c.letterBackground = cell.AddChild("background").Add<Image>();
            c.coinObject = cell.AddChild("coin");
        };
        game->wordBoardGrid = *board;
        Node& coins = root.AddChild("counter");
        counter = &coins.Add<CoinController>();
        counter->coinsText = coins.Add<Text>();
        counter->animateTo = coins.AddChild("icon");
        counter->animationContainer = root.AddChild("flying");
        counter->animationDuration = 0.3f;
        game->coinController = *counter;
        root.SetActive(true);
        Frames(1);
        board->OnWordBoardCellClicked.Subscribe([this](int r, int c) { taps.emplace_back(r, c); });
    }
    // For cells that hold a letter only: CellAt gives null for a gap such as (1, 0), and this
    // dereferences it.
    WordBoardCell& Cell(int row, int col) { return *board->CellAt(row, col); }
    // Indexes the words in level order, shortest first and then by alphabet: 0 is AT, 1 is EAT, 2
    // is TEA. It needs a started level.
    const WordData& Word(int i) { return game->CurrentActiveLevel()->levelData->Words()[size_t(i)]; }
    std::string Shown() { return counter->coinsText->text(); }
};

TEST_F(Board, AFoundWordPaysItsCoinCellsOnceThroughTheCounter) {
    game->StartLevel(1);
    EXPECT_EQ(board->gridCellSize(), 200);
    EXPECT_EQ(board->CellAt(1, 0), nullptr);
    EXPECT_TRUE(Cell(0, 1).HasCoin);
    EXPECT_TRUE(Cell(0, 1).coinObject->activeSelf());

    board->ShowWord(Word(1));  // EAT, in level order after AT
    EXPECT_EQ(game->Coins(), 102);
    // Gives the counter time to finish its animation; the balance itself was already right on the
    // line before.
    Frames(30);
    EXPECT_EQ(Shown(), "102");
    EXPECT_EQ(Cell(0, 0).CurrentState, State::Found);
    EXPECT_FALSE(Cell(0, 1).coinObject->activeSelf());
    // Showing the word again pays nothing, because its coin has been collected.
    board->ShowWord(Word(1));
    EXPECT_EQ(game->Coins(), 102);

    // TEA's coin cell shown by a hint first: finding TEA then pays nothing more for it.
    board->ShowLetterForHint(Word(2), 2);
    // Letter 2 of TEA, which runs down column 2 from row 0, lies at (2, 2) and carries the coin,
    // so the hint itself raises 102 to 104.
    EXPECT_EQ(game->Coins(), 104);
    EXPECT_EQ(Cell(2, 2).CurrentState, State::Hint);
    board->ShowWord(Word(2));
    EXPECT_EQ(game->Coins(), 104);
    EXPECT_EQ(Cell(2, 2).CurrentState, State::Found);
    // A cell found stays found when a crossing word is revealed.
    board->ShowLetterForHint(Word(0), 0);
    EXPECT_EQ(Cell(2, 2).CurrentState, State::Found);
}

TEST_F(Board, ACompletedLevelShowsNoCoinsAndSavedProgressReturnsAtOnce) {
    game->StartLevel(1);
    for (int i : {0, 1, 2}) game->OnWordSelected(Word(i).Word);
    ASSERT_EQ(game->LastCompletedLevelNumber(), 1);
    // Remembered after the level is complete, so whatever finishing it paid is included and the
    // replay must add nothing.
    const int coins = game->Coins();
    game->StartLevel(1);
    EXPECT_FALSE(Cell(0, 1).HasCoin);
    EXPECT_FALSE(Cell(0, 1).coinObject->activeSelf());
    board->ShowWord(Word(1));
    EXPECT_EQ(game->Coins(), coins);

    // Level 2 half played, then set up again: its found word and hinted letter show, nothing is paid.
    game->StartLevel(2);
    // Leaves one word found and one letter hinted before the level is set up anew, so both kinds
    // of progress have to come back from the saved record.
    game->OnWordSelected("EAT");
    game->ShowHint();
    const int paid = game->Coins();
    game->StartLevel(2);
    EXPECT_EQ(Cell(0, 0).CurrentState, State::Found);
    int hinted = 0;
    // Visits the whole 3 by 4 board. CellAt is asked first because the gaps have no cell that
    // could be read.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            if (board->CellAt(r, c) && Cell(r, c).CurrentState == State::Hint) ++hinted;
    EXPECT_EQ(hinted, 1);
    EXPECT_EQ(game->Coins(), paid);

    // Taps arrive as row and column in the order they were made, and a cell already found still
    // reports its tap.
    Cell(1, 2).OnClick();
    Cell(0, 0).OnClick();
    EXPECT_EQ(taps, (std::vector<std::pair<int, int>>{{1, 2}, {0, 0}}));
}

TEST_F(Board, ThePopupCountsThePointsAndANextTapStopsItsPrizesAtOnce) {
    Node& node = world->activeScene().AddRoot("popup");
    node.Add<Canvas>();
    auto& popup = node.Add<LevelCompletePopup>();
    popup.gamePointsText = node.AddChild("points").Add<Text>();
    popup.categoryCoinPrizeIcon = node.AddChild("prize");
    popup.categoryProgressBar = node.AddChild("bar").Add<Image>();
    game->StartLevel(1);
    const ActiveLevel level = *game->CurrentActiveLevel();
    // The balance already includes the prize of 30; the popup merely plays the way from 100 to
    // 130. Its values are passed by position in std::any, which gives a value back only as the
    // type it was stored with.
    game->SetCoins(130);
    // Not a replay: 7 points on 40, a prize of 30 from 100 to 130, no extra words.
    popup.Show({std::any(level), std::any(false), std::any(40), std::any(7), std::any(30), std::any(100), std::any(130),
                std::any(0), std::any(130), std::any(130), std::any(false)},
               {});
    EXPECT_TRUE(popup.rewardRunning());
    EXPECT_FLOAT_EQ(popup.sliderValue(), 0.095f);
    Frames(60);  // the show, the pause and into the count
    // Midway the text must lie above the old 40 and no higher than 40 + 7 = 47, which shows that
    // the points count up instead of jumping.
    const int counted = std::stoi(popup.gamePointsText->text());
    EXPECT_GT(counted, 40);
    EXPECT_LE(counted, 47);
    // The tap breaks the reward off, and the counter must show the final balance without waiting.
    // The frames after it would reveal a leftover animation that still changes the text.
    popup.OnPlayNextClicked();
    EXPECT_FALSE(popup.rewardRunning());
    EXPECT_EQ(Shown(), "130");
    Frames(120);
    EXPECT_EQ(Shown(), "130");
    EXPECT_TRUE(popup.categoryCoinPrizeIcon->activeSelf());  // it never flew
}

TEST(CoinController, TheBalanceShownStepsUpAsEachCoinLands) {
    struct Case {
        int from, to, n;
        std::vector<int> shown;
    };
    for (const Case& c : {Case{100, 105, 5, {101, 102, 103, 104, 105}}, Case{100, 106, 3, {102, 104, 106}}}) {
        std::vector<int> shown;
        // Coins are numbered from 0, and coin i brings the display to the start plus (i + 1)
        // shares. From 100 to 106 with 3 coins a share is 2, giving 102, 104, 106, so the last
        // coin lands on the exact balance.
        for (int i = 0; i < c.n; ++i) shown.push_back(CoinController::AmountAt(c.from, c.to, i, c.n));
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(LevelCompletePopup, TheCategoryBarStartsAtATenthAndEndsFull) {
    // The bar keeps 0.095 as its start and spreads the other 0.905 over the levels: one of ten
    // gives 0.095 + 0.0905 = 0.1855. A count beyond the total, such as 12 of 10, is held at 1.
    EXPECT_FLOAT_EQ(LevelCompletePopup::CategoryProgress(0, 10), 0.095f);
    EXPECT_FLOAT_EQ(LevelCompletePopup::CategoryProgress(1, 10), 0.1855f);
    EXPECT_FLOAT_EQ(LevelCompletePopup::CategoryProgress(10, 10), 1);
    EXPECT_FLOAT_EQ(LevelCompletePopup::CategoryProgress(12, 10), 1);
}

}  // namespace
}  // namespace zirra::wordconnect
