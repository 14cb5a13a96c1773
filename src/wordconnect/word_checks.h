#pragma once

// How a formed word is judged and what finding one changes in a level's progress. The manager plays the
// outcome on the board, the strip and the speaker; these rules only decide it.

#include <string_view>
#include <vector>

#include "wordconnect/dictionary.h"
#include "wordconnect/level_save_data.h"

namespace zirra::wordconnect {

enum class WordVerdict {
    AlreadyFound,  // a level word or an extra word found before
    LevelWord,
    ExtraWord,
    Invalid,
};

// The verdict on a word formed on the wheel. `dictionary` is none until the extra words are loaded, or when the
// game has no extra-words view: then only level words count.
WordVerdict JudgeWord(const LevelData& level, const LevelSaveData& record, std::string_view word,
                      const WordSet* dictionary);

// Records a found level word: added to the found words, its letters written into the grid. Gives the crossing
// words that this completed, in reading order of the word's cells, each now counted found too.
std::vector<const WordData*> FoundWord(const LevelData& level, LevelSaveData& record, const WordData& word);

// The words of the other direction through the word's cells that are complete on the grid and not yet found;
// each is added to the found words.
std::vector<const WordData*> CheckForFoundWords(const LevelData& level, LevelSaveData& record, const WordData& word);

// Records an extra word as the player formed it, so forming it again counts as found before.
void FoundExtraWord(LevelSaveData& record, std::string_view word);

// Whether no cell of the word is hidden; the word is then also counted found.
bool CheckIsFoundWord(LevelSaveData& record, const WordData& word);

bool AllWordsFound(const LevelData& level, const LevelSaveData& record);

}  // namespace zirra::wordconnect
