#pragma once

// What the word-connect game manager drives on screen, as the screens implement it: the crossword board, the
// letter wheel, the strip of joined letters above it, the extra-words button, the screens' controller and the
// coin counter. The manager holds each by a weak handle and calls only what is set, so a scene that hosts the
// game without some of them still plays it.

#include <string>

#include "engine/event.h"
#include "engine/geometry.h"
#include "framework/ui/ui_component_base.h"
#include "wordconnect/level.h"

namespace zirra::wordconnect {

// The crossword: a cell per letter of the level's words, hidden until revealed.
class WordBoardView : public UIComponentBase {
public:
    // (row, col) of a tapped cell; the target hint listens.
    Event<int, int> OnWordBoardCellClicked;

    // Once, when the manager is made.
    virtual void Initialize() {}
    // Lays the level out and shows its saved progress.
    virtual void Setup(const ActiveLevel& level) = 0;
    // Reveals every cell of a found word, paying its coin cells.
    virtual void ShowWord(const WordData& word) = 0;
    // Reveals one hinted letter, paying its coin cell.
    virtual void ShowLetterForHint(const WordData& word, int letterIndex) = 0;
    // A word found again.
    virtual void ShakeWord(const WordData& word) = 0;
};

// The circle of letters a drag joins into a word.
class LetterWheelView : public UIComponentBase {
public:
    // The finished word when the finger lifts; never empty.
    Event<const std::string&> OnWordSelected;
    // The letters joined so far, on every change.
    Event<const std::string&> OnSelectedLettersUpdated;

    virtual void Initialize() {}
    virtual void Setup(const ActiveLevel& level) = 0;
};

// The strip above the wheel: it shows the joined letters, then plays what the word turned out to be.
class SelectedLettersView : public UIComponentBase {
public:
    virtual void SetSelectedLetters(const std::string& letters, Color packColor) = 0;
    virtual void SetCorrect() = 0;
    virtual void SetWrong() = 0;
    virtual void SetAlreadyFound() = 0;
    // The letters fly to `animateTo`, the extra-words button.
    virtual void SetExtraWord(Node& animateTo) = 0;
};

// The extra-words button and its count for the level played.
class ExtraWordsView : public UIComponentBase {
public:
    virtual void SetNumExtraWordsFound(int count) = 0;
    // An extra word formed again.
    virtual void Shake() = 0;
};

// The game's own screens: told when a level starts, when the lists must be refreshed and when the target hint
// starts or stops waiting for a cell.
class GameScreensView : public UIComponentBase {
public:
    virtual void OnNewLevelStarted() = 0;
    virtual void UpdateUI() = 0;
    virtual void UpdatePlayerSelectingHint() = 0;
};

// The coin counter of the game's own scene; its presence tells that scene from a host's.
class CoinCounterView : public UIComponentBase {
public:
    virtual void SetCoinsText(int amount) = 0;
};

}  // namespace zirra::wordconnect
