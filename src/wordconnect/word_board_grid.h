#pragma once

// The crossword: a grid sized to the board's area with a cell wherever a word has a letter. Cells start blank,
// show a hinted letter, and fill in with their pack's colour when their word is found, with a pop. Coin cells pay
// as they are revealed; a word found again shakes; a tap on a cell is reported for the target hint.

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "wordconnect/game_views.h"
#include "wordconnect/helpers/object_pool.h"

namespace zirra {
class Image;
class Text;
}  // namespace zirra

namespace zirra::wordconnect {

class WordBoardCell final : public UIComponentBase {
public:
    enum class State { Blank, Hint, Found };

    Ref<Text> letterText;
    Ref<Image> letterBackground;
    Ref<Node> coinObject;
    Color normalTextColor = colors::White;
    Color foundTextColor = colors::White;
    int Row = 0, Col = 0;
    bool HasCoin = false;
    State CurrentState = State::Blank;
    std::function<void(int, int)> OnCellClicked;

    // Shows the state at once: the background only when found, the letter unless blank, no coin once shown.
    void SetState(State state);
    // The cell's button.
    void OnClick() {
        if (OnCellClicked) OnCellClicked(Row, Col);
    }
};

class WordBoardGrid final : public WordBoardView {
public:
    bool animateInCells = true;
    float animationDuration = 0.5f;   // seconds a cell tween
    float delayBetweenCells = 0.01f;  // seconds between the cells of a word
    Curve animationCurve = Curve::Linear(0, 0, 1, 1);
    float maxCellSize = 200;  // canvas units
    float cellSpacing = 10;
    // Builds a cell: a node with a WordBoardCell and its parts, at its design size.
    PoolTemplate wordBoardCellPrefab;

    void Initialize() override;
    void Setup(const ActiveLevel& level) override;
    void Clear();
    // The word's cells from its first letter to its last.
    std::vector<Ref<WordBoardCell>> GetWordGridCells(const WordData& word) const;
    void ShowWord(const WordData& word) override { ShowWord(word, true, true); }
    void ShowWord(const WordData& word, bool animate, bool awardCoins);
    void ShowLetterForHint(const WordData& word, int letterIndex) override {
        ShowLetterForHint(word, letterIndex, true, true);
    }
    void ShowLetterForHint(const WordData& word, int letterIndex, bool animate, bool awardCoins);
    void ShakeWord(const WordData& word) override;
    void ShowFoundWords(const ActiveLevel& level);

    float gridCellSize() const { return gridCellSize_; }
    WordBoardCell* CellAt(int row, int col) const;
    // min(maxCellSize, the side at which `rows` x `cols` cells and their gaps fit `area`).
    static float CellSize(Vec2 area, int rows, int cols, float maxCellSize, float cellSpacing);

private:
    void SetWordBoardState(WordBoardCell& cell, WordBoardCell::State state, bool animate, float delay);
    void AnimateCell(WordBoardCell& cell, WordBoardCell::State from, WordBoardCell::State to, float delay);
    // Grows the balance by the manager's multiplier for each coin and flies them to the counter.
    void AwardCoins(const std::vector<Ref<Node>>& coins);
    Routine ShakeCells(std::vector<Ref<WordBoardCell>> cells, bool vertical);

    std::unique_ptr<ObjectPool> cellPlacementPool_;
    std::unique_ptr<ObjectPool> wordBoardCellPool_;
    Ref<Node> boardContainer_;
    float gridCellSize_ = 0;
    int rows_ = 0, cols_ = 0;
    std::vector<Ref<Node>> cellPlacements_;
    std::vector<Ref<WordBoardCell>> wordBoardCells_;
};

}  // namespace zirra::wordconnect
