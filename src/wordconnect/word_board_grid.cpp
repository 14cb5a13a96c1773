/*
 * Lays a level's words out as a grid of pooled cells and moves those cells through blank, hinted
 * and found. Setup clears the last board, computes the cell size, puts a placement node at each
 * grid position and a letter cell where a word passes, then replays the saved progress without
 * tweens or pay. Later reveals go through ShowWord and ShowLetterForHint, which collect coins
 * first and then change the state through SetWordBoardState, where a found cell is final. Cells
 * are stored row by row, with an empty Ref where no word has a letter.
 */
#include "wordconnect/word_board_grid.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "wordconnect/coin_controller.h"
#include "wordconnect/helpers/ui_animation.h"
#include "wordconnect/level_save_data.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra::wordconnect {

// --- A cell ---

void WordBoardCell::SetState(State state) {
    CurrentState = state;
    if (letterBackground) letterBackground->node().SetActive(state == State::Found);
    if (Text* text = letterText.get()) {
        const Color c = state == State::Found ? foundTextColor : normalTextColor;
        // A blank letter is made transparent and its node stays active, which lets AnimateCell
        // fade it in by alpha.
        text->SetColor(c.WithAlpha(state == State::Blank ? 0.f : 1.f));
    }
    // HasCoin stays true after the coin is hidden, so code that pays for coins must also check
    // that the cell is still blank.
    if (state != State::Blank && HasCoin && coinObject) coinObject->SetActive(false);
}

// --- The grid ---

float WordBoardGrid::CellSize(Vec2 area, int rows, int cols, float maxCellSize, float cellSpacing) {
    if (rows < 1 || cols < 1) return maxCellSize;
    // With an area of 500 x 400, 4 rows, 5 columns, a gap of 10 and a maximum of 200, the height
    // allows (400 - 30) / 4 = 92.5 and the width (500 - 40) / 5 = 92, so the cell is 92.
    return std::min({maxCellSize, (area.y - cellSpacing * float(rows - 1)) / float(rows),
                     (area.x - cellSpacing * float(cols - 1)) / float(cols)});
}

void WordBoardGrid::Initialize() {
    Node& cellTemplate = node().AddChild("cell_template");
    cellTemplate.SetActive(false);
    Node& container = ObjectPool::CreatePoolContainer(node(), "pool_container");
    cellPlacementPool_ = std::make_unique<ObjectPool>(PoolTemplate{}, 9, container, "cell");
    wordBoardCellPool_ = std::make_unique<ObjectPool>(wordBoardCellPrefab, 9, container, "word_board_cell");
    boardContainer_ = node().AddChild("board_container");
}

void WordBoardGrid::Clear() {
    // The cells are children of the placements, so they go back first; otherwise a placement would
    // return to its pool with a cell still inside.
    if (wordBoardCellPool_) wordBoardCellPool_->ReturnAllObjectsToPool();
    if (cellPlacementPool_) cellPlacementPool_->ReturnAllObjectsToPool();
    cellPlacements_.clear();
    wordBoardCells_.clear();
    // Zero sizes make CellAt answer null for any position until the next Setup.
    rows_ = cols_ = 0;
}

WordBoardCell* WordBoardGrid::CellAt(int row, int col) const {
    if (row < 0 || col < 0 || row >= rows_ || col >= cols_) return nullptr;
    // Row by row: on a board of 5 columns, row 2, column 3 is index 13.
    return wordBoardCells_[size_t(row * cols_ + col)].get();
}

void WordBoardGrid::Setup(const ActiveLevel& level) {
    if (!boardContainer_) Initialize();
    Clear();
    const LevelData& data = *level.levelData;
    data.ParseLevelFile();
    rows_ = data.BoardRows();
    cols_ = data.BoardCols();
    gridCellSize_ = CellSize(node().size(), rows_, cols_, maxCellSize, cellSpacing);

    // Row 0 is the top row; the grid stands in the middle of the board.
    const float step = gridCellSize_ + cellSpacing;
    // One gap fewer than there are cells: 5 columns of 92 with a gap of 10 step by 102 and span
    // 510 - 10 = 500.
    const Vec2 gridSize{step * float(cols_) - cellSpacing, step * float(rows_) - cellSpacing};
    boardContainer_->SetSize(gridSize);
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < cols_; ++c) {
            Node& placement = cellPlacementPool_->GetObject(*boardContainer_);
            placement.SetName(fmt::format("cell_{0}_{1}", r, c));
            placement.SetAnchors({0, 1}, {0, 1});
            placement.SetPivot({0, 1});
            placement.SetSize({gridCellSize_, gridCellSize_});
            // Measured from the top left corner with y pointing up, so lower rows get a negative
            // y: row 1, column 2 at a step of 102 stands at (204, -102).
            placement.SetAnchoredPosition({step * float(c), -step * float(r)});
            cellPlacements_.emplace_back(placement);
        }
    wordBoardCells_.assign(size_t(rows_ * cols_), Ref<WordBoardCell>());

    const int lastCompleted =
        WordConnectGameManager::Exists() ? WordConnectGameManager::Instance()->LastCompletedLevelNumber() : 0;
    // A level finished earlier gets no coins, so replaying it pays nothing.
    const bool completed = data.GameLevelNumber <= lastCompleted;
    const Color packColor = level.packInfo ? level.packInfo->color : colors::White;
    Ref<WordBoardGrid> self(this);
    for (const WordData& word : data.Words())
        for (int i = 0; i < word.Length(); ++i) {
            const int r = word.RowOf(i), c = word.ColOf(i);
            if (r < 0 || c < 0 || r >= rows_ || c >= cols_) continue;
            Ref<WordBoardCell>& slot = wordBoardCells_[size_t(r * cols_ + c)];
            // Crossing words share a cell: the first one to reach it takes it from the pool and
            // resets it, and later ones reuse it.
            if (!slot) {
                Node& placement = *cellPlacements_[size_t(r * cols_ + c)];
                WordBoardCell* cell = wordBoardCellPool_->GetObject<WordBoardCell>(placement);
                if (!cell) continue;
                cell->Row = r;
                cell->Col = c;
                cell->HasCoin = false;
                cell->OnCellClicked = [self](int row, int col) {
                    if (self) self->OnWordBoardCellClicked.Invoke(row, col);
                };
                cell->node().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
                cell->node().SetAnchoredPosition({0, 0});
                const Vec2 own = cell->node().size();
                // The prefab keeps its design size and is scaled to the grid: a cell designed at
                // 184 shrinks to 0.5 for a size of 92. The floor of 1 prevents a division by zero.
                cell->node().SetScale(gridCellSize_ / std::max({own.x, own.y, 1.f}));
                // A pooled cell may still carry tweens from the last board; left running, they
                // would overwrite the colour and scale set here.
                if (cell->letterText) UIAnimation::DestroyAllAnimations(cell->letterText->node());
                if (cell->letterBackground) UIAnimation::DestroyAllAnimations(cell->letterBackground->node());
                if (cell->letterText) cell->letterText->node().SetScale(1);
                cell->SetState(WordBoardCell::State::Blank);
                slot = Ref<WordBoardCell>(cell);
            }
            WordBoardCell& cell = *slot;
            if (cell.letterText) cell.letterText->SetText(std::string(1, word.Word[size_t(i)]));
            if (cell.letterBackground) cell.letterBackground->SetColor(packColor);
            // A coin from either crossing word is enough, and a later word without one cannot take
            // it away.
            if (!cell.HasCoin) {
                cell.HasCoin = !completed &&
                               std::find(word.CoinIndices.begin(), word.CoinIndices.end(), i) != word.CoinIndices.end();
                if (cell.coinObject) cell.coinObject->SetActive(cell.HasCoin);
            }
        }
    // Runs last, since it needs the finished cells and hides the coins of letters that are already
    // revealed.
    ShowFoundWords(level);
}

std::vector<Ref<WordBoardCell>> WordBoardGrid::GetWordGridCells(const WordData& word) const {
    std::vector<Ref<WordBoardCell>> cells;
    for (int i = 0; i < word.Length(); ++i)
        if (WordBoardCell* cell = CellAt(word.RowOf(i), word.ColOf(i))) cells.emplace_back(*cell);
    // Positions outside the board are left out, so the result can be shorter than the word.
    return cells;
}

void WordBoardGrid::ShowFoundWords(const ActiveLevel& level) {
    const LevelSaveData* record = level.levelSaveData.get();
    if (!record) return;
    for (const WordData& word : level.levelData->Words()) {
        if (record->IsFound(word.Word)) {
            // Saved progress is shown without tweens and without pay, so opening a level again
            // does not add to the balance.
            ShowWord(word, false, false);
            continue;
        }
        const auto flags = record->hintIndicesUsed.find(word.Word);
        if (flags == record->hintIndicesUsed.end()) continue;
        for (size_t i = 0; i < flags->second.size(); ++i)
            if (flags->second[i]) ShowLetterForHint(word, int(i), false, false);
    }
}

void WordBoardGrid::ShowWord(const WordData& word, bool animate, bool awardCoins) {
    std::vector<Ref<Node>> coins;
    const auto cells = GetWordGridCells(word);
    for (size_t i = 0; i < cells.size(); ++i) {
        WordBoardCell& cell = *cells[i];
        // Coins are collected before the state changes below, while a blank cell can still be told
        // apart. A crossing letter that was already revealed is not paid for again.
        if (awardCoins && cell.HasCoin && cell.CurrentState == WordBoardCell::State::Blank && cell.coinObject)
            coins.push_back(cell.coinObject);
        SetWordBoardState(cell, WordBoardCell::State::Found, animate, delayBetweenCells * float(i));
    }
    if (!coins.empty()) AwardCoins(coins);
}

void WordBoardGrid::ShowLetterForHint(const WordData& word, int letterIndex, bool animate, bool awardCoins) {
    WordBoardCell* cell = CellAt(word.RowOf(letterIndex), word.ColOf(letterIndex));
    if (!cell) return;
    if (awardCoins && cell->HasCoin && cell->CurrentState == WordBoardCell::State::Blank && cell->coinObject &&
        CoinController::Exists())
        AwardCoins({cell->coinObject});
    SetWordBoardState(*cell, WordBoardCell::State::Hint, animate, 0);
}

void WordBoardGrid::AwardCoins(const std::vector<Ref<Node>>& coins) {
    if (!WordConnectGameManager::Exists()) return;
    WordConnectGameManager& game = *WordConnectGameManager::Instance();
    const int before = game.Coins();
    const int after = before + game.coinsMultiplier * int(coins.size());
    // The balance is set before the flight starts, so the animation is display alone. With a
    // balance of 50, a multiplier of 2 and 3 coins it goes to 56.
    game.SetCoins(after);
    if (CoinController* counter = CoinController::Instance()) counter->AnimateCoins(before, after, coins);
}

void WordBoardGrid::SetWordBoardState(WordBoardCell& cell, WordBoardCell::State state, bool animate, float delay) {
    // Found is final: a crossing word does not replay the cell's tweens, and a hint cannot turn it
    // back.
    if (cell.CurrentState == WordBoardCell::State::Found) return;
    const WordBoardCell::State from = cell.CurrentState;
    // The end state is applied at once and the tweens run on top of it, so the cell is also right
    // when animation is off.
    cell.SetState(state);
    if (animateInCells && animate) AnimateCell(cell, from, state, delay);
}

void WordBoardGrid::AnimateCell(WordBoardCell& cell, WordBoardCell::State from, WordBoardCell::State to, float delay) {
    using S = WordBoardCell::State;
    std::vector<zirra::UIAnimation*> tweens;
    Text* text = cell.letterText.get();
    Image* background = cell.letterBackground.get();
    // From blank the letter fades in and grows, and if the word was found the background fades in
    // too. From hint to found the letter is already visible, so it changes colour while the
    // background fades in.
    if (from == S::Blank && text) {
        const Color c = text->color();
        tweens.push_back(&UIAnimation::Color(*text, c.WithAlpha(0), c.WithAlpha(1), animationDuration));
        tweens.push_back(&UIAnimation::ScaleX(text->node(), 0, 1, animationDuration));
        tweens.push_back(&UIAnimation::ScaleY(text->node(), 0, 1, animationDuration));
    }
    if (to == S::Found && background) {
        const Color c = background->color();
        tweens.push_back(&UIAnimation::Color(*background, c.WithAlpha(0), c.WithAlpha(1), animationDuration));
    }
    if (from == S::Hint && to == S::Found && text)
        tweens.push_back(&UIAnimation::Color(*text, cell.normalTextColor, cell.foundTextColor, animationDuration));
    if (from == to || (from == S::Hint && to == S::Hint)) tweens.clear();
    for (zirra::UIAnimation* tween : tweens) {
        tween->style = UIAnimation::Style::Custom;
        tween->animationCurve = animationCurve;
        tween->startDelay = delay;
        tween->startOnFirstFrame = true;
        tween->Play();
    }
}

void WordBoardGrid::ShakeWord(const WordData& word) {
    StartRoutine(ShakeCells(GetWordGridCells(word), word.IsVerticalOnBoard));
}

// The cells are taken by value because the routine goes on after ShakeWord has returned, and each
// Ref is tested again after every wait.
Routine WordBoardGrid::ShakeCells(std::vector<Ref<WordBoardCell>> cells, bool vertical) {
    constexpr int kSteps = 5;
    constexpr float kAmount = 10, kStep = 0.05f;
    float direction = 1;
    for (int step = 0; step < kSteps; ++step) {
        for (size_t j = 0; j < cells.size(); ++j) {
            if (!cells[j]) continue;
            // Neighbours move in opposite directions and swap each step: +10, -10, +10, then -10,
            // +10, -10. The fifth step brings them to 0, their resting place in the placement,
            // after 0.25 seconds in all.
            const float to = step == kSteps - 1 ? 0 : (j % 2 == 0 ? direction : -direction) * kAmount;
            Node& cell = cells[j]->node();
            // A vertical word moves its cells across, a horizontal one up and down.
            (vertical ? UIAnimation::PositionX(cell, to, kStep) : UIAnimation::PositionY(cell, to, kStep)).Play();
        }
        direction = -direction;
        co_await Seconds(kStep);
    }
}

}  // namespace zirra::wordconnect
