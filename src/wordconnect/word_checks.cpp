/*
 * Decides what a formed word is and keeps a level's record in step with the finds. Judging only
 * reads the record, so a word is judged first and recorded afterwards. A recorded level word is
 * followed into the words crossing it, whose state is read from the grid.
 */
#include "wordconnect/word_checks.h"

namespace zirra::wordconnect {

WordVerdict JudgeWord(const LevelData& level, const LevelSaveData& record, std::string_view word,
                      const WordSet* dictionary) {
    // Tested before the level's own words: a found level word is still in the level and would
    // otherwise be judged a new find again.
    if (record.IsFound(word)) return WordVerdict::AlreadyFound;
    if (level.GetLevelWordData(word)) return WordVerdict::LevelWord;
    if (dictionary && IsExtraWord(*dictionary, word)) return WordVerdict::ExtraWord;
    return WordVerdict::Invalid;
}

std::vector<const WordData*> FoundWord(const LevelData& level, LevelSaveData& record, const WordData& word) {
    record.AddFound(word.Word);
    // Has to come before the crossing check, which reads the grid: a crossing word whose last
    // hidden cell is shared with this word would otherwise be missed.
    record.WriteWord(word);
    return CheckForFoundWords(level, record, word);
}

std::vector<const WordData*> CheckForFoundWords(const LevelData& level, LevelSaveData& record, const WordData& word) {
    std::vector<const WordData*> completed;
    for (int i = 0; i < word.Length(); ++i) {
        const WordData* crossing = level.GetLevelWordData(!word.IsVerticalOnBoard, word.RowOf(i), word.ColOf(i));
        if (!crossing || record.IsFound(crossing->Word) || !record.IsCompleteOnGrid(*crossing)) continue;
        record.AddFound(crossing->Word);
        completed.push_back(crossing);
    }
    return completed;
}

void FoundExtraWord(LevelSaveData& record, std::string_view word) {
    ++record.extraWords;
    record.AddFound(word);
}

bool CheckIsFoundWord(LevelSaveData& record, const WordData& word) {
    if (!record.IsCompleteOnGrid(word)) return false;
    record.AddFound(word.Word);
    return true;
}

bool AllWordsFound(const LevelData& level, const LevelSaveData& record) {
    for (const WordData& word : level.Words())
        if (!record.IsFound(word.Word)) return false;
    return true;
}

}  // namespace zirra::wordconnect
