#pragma once

// The rules of one level on the game screen: when the board must be made or re-dealt, how a selected word is
// judged and what finding one changes, and where the hints go. The game screen's controller plays the outcomes
// on the tiles, the word list and the speaker; these rules only decide them.
//
// While a board is being made the level takes no selection: the arriving board is made of the words unfound
// when it was asked for, and must match the tiles on screen.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "wordblocks/level_data.h"
#include "wordblocks/level_save_data.h"
#include "wordblocks/selectable_words.h"

namespace zirra::wordblocks {

using WordSet = std::unordered_set<std::string>;

// A board to ask the generator for (with seed 0).
struct BoardRequest {
    std::vector<std::string> words;
    int rows = 0;
    int cols = 0;
    bool redeal = false;  // the level's tiles are re-dealt; false for a first board
};

enum class WordVerdict {
    Ignored,  // no selection is taken now
    LevelWord,
    ExtraWord,
    AlreadyFound,       // a level word found before, or an extra word found as a level word
    ExtraAlreadyFound,  // an extra word found before in this level
    Invalid,
};

// What a selection did.
struct SelectionOutcome {
    WordVerdict verdict = WordVerdict::Ignored;
    std::vector<TileMove> drops;         // the tiles above the found word fall
    std::vector<TileMove> shift;         // then the columns close up, once the drops have landed
    bool levelComplete = false;          // every level word is found
    std::optional<BoardRequest> redeal;  // no unfound word can be read: the tiles are re-dealt, free of charge
};

class LevelPlay {
public:
    LevelPlay(std::shared_ptr<const LevelData> level, std::shared_ptr<LevelSaveData> record);

    const LevelData& level() const { return *level_; }
    LevelSaveData& record() const { return *record_; }
    const std::vector<SelectableWord>& selectableWords() const { return selectableWords_; }
    bool IsComplete() const { return activeLevelComplete_; }
    bool IsBoardPending() const { return boardPending_; }
    // Selections count only with a board in place, no board pending and the level not complete.
    bool AcceptsInput() const { return !activeLevelComplete_ && !boardPending_ && record_->boardData.has_value(); }

    // A level without words cannot start: the screen tells the player and goes back.
    bool IsPlayable() const { return level_->IsPlayable(); }
    // The board the level needs before play, if any: a first board when the record has none, or one that is
    // malformed or does not hold the unfound words' letters (dropped here); a re-deal when the saved board has no
    // readable word left, as when the level was left while one was being made.
    std::optional<BoardRequest> Start();
    // Stores the board asked for. False, and the level cannot go on, when the generator found none.
    bool BoardArrived(std::optional<BoardData> board);

    // Judges a selection, in drag order, and carries out a found level word on the record's board.
    SelectionOutcome WordSelected(std::string_view word, const std::vector<CellPos>& positions,
                                  const WordSet& extraWords);

    // The shuffle hint: a re-deal of the unfound words on a board of the current size. None, and nothing to
    // charge, when the level is complete or a board is already being made.
    std::optional<BoardRequest> ShuffleBoard();
    // The letter and tile hints' targets, recorded in the record; none when there is nothing to reveal.
    std::optional<HintTarget> ShowLetterHint();
    std::optional<HintTarget> ShowTileHint();

private:
    BoardRequest Request(bool redeal);
    void UpdateSelectableWords();

    std::shared_ptr<const LevelData> level_;
    std::shared_ptr<LevelSaveData> record_;
    std::vector<SelectableWord> selectableWords_;
    bool activeLevelComplete_ = false;
    bool boardPending_ = false;
};

}  // namespace zirra::wordblocks
