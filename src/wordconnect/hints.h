#pragma once

// Which letters the three coin hints reveal, and what revealing one changes in a level's progress. A hint is
// paid only when it has a letter to reveal.

#include <optional>
#include <vector>

#include "engine/clock.h"
#include "wordconnect/level_save_data.h"

namespace zirra::wordconnect {

struct LetterHint {
    const WordData* word = nullptr;
    int letterIndex = 0;
};

// The position of the word's first hidden letter not revealed by a hint yet; -1 when the word is found or has
// none left.
int GetHintIndex(const LevelSaveData& record, const WordData& word);

// The letter hint's letter: of the words not found, the one whose next hidden letter comes earliest in the word,
// the earlier word in level order on ties. None when nothing is left to reveal.
std::optional<LetterHint> NextLetterHint(const LevelData& level, const LevelSaveData& record);

// The multi hint's letters: up to `count` hidden cells drawn at random, each as the letter of the first word in
// level order through it. Fewer hidden cells than `count` give them all.
std::vector<LetterHint> MultiHintLetters(const LevelData& level, const LevelSaveData& record, int count,
                                         Random& random);

// The target hint's letter at a tapped cell; none when the cell holds no hidden letter.
std::optional<LetterHint> TargetHintLetter(const LevelData& level, const LevelSaveData& record, int row, int col);

// What revealing a hinted letter completed.
struct HintReveal {
    bool wordCompleted = false;                  // the hinted word is now whole on the grid, and counted found
    std::vector<const WordData*> crossingWords;  // crossing words now whole, and counted found
};

// Flags the letter as hinted and writes it into the grid.
HintReveal RevealLetterForHint(const LevelData& level, LevelSaveData& record, const LetterHint& hint);

}  // namespace zirra::wordconnect
