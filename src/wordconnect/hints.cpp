/*
 * Chooses hint letters from the hidden cells of the saved grid and applies a chosen one to the
 * record. The choosing functions only read the record; the reveal changes it, and its result tells
 * the caller which words became whole. A hint holds a plain pointer to its word, so it must not
 * outlive the level's words.
 */
#include "wordconnect/hints.h"

#include "wordconnect/word_checks.h"

namespace zirra::wordconnect {

int GetHintIndex(const LevelSaveData& record, const WordData& word) {
    if (record.IsFound(word.Word)) return -1;
    int start = 0;
    if (auto flags = record.hintIndicesUsed.find(word.Word); flags != record.hintIndicesUsed.end()) {
        // Skips only the leading run of hinted letters: flags 1, 1, 0, 1 start the search at 2.
        const auto& used = flags->second;
        while (start < int(used.size()) && used[size_t(start)]) ++start;
        if (start == int(used.size()) && !used.empty()) return -1;
    }
    // The grid has the last say, as a letter may already show through a crossing word or a later
    // hint.
    for (int i = start; i < word.Length(); ++i)
        if (record.IsHidden(word.RowOf(i), word.ColOf(i))) return i;
    return -1;
}

std::optional<LetterHint> NextLetterHint(const LevelData& level, const LevelSaveData& record) {
    std::optional<LetterHint> best;
    for (const WordData& word : level.Words()) {
        int index = GetHintIndex(record, word);
        // Strictly less keeps the earlier word on a tie: next letters at 2, 1 and 1 pick the
        // second word.
        if (index >= 0 && (!best || index < best->letterIndex)) best = LetterHint{&word, index};
    }
    return best;
}

std::vector<LetterHint> MultiHintLetters(const LevelData& level, const LevelSaveData& record, int count,
                                         Random& random) {
    std::vector<std::pair<int, int>> hidden;
    for (int r = 0; r < int(record.characterGrid.size()); ++r)
        for (int c = 0; c < int(record.characterGrid[size_t(r)].size()); ++c)
            if (record.IsHidden(r, c)) hidden.push_back({r, c});
    std::vector<LetterHint> letters;
    while (int(letters.size()) < count && !hidden.empty()) {
        size_t pick = size_t(random.Range(0, int(hidden.size())));
        auto [r, c] = hidden[pick];
        // Removing the drawn cell prevents a repeat and also ends the loop when a cell yields no
        // word.
        hidden.erase(hidden.begin() + std::ptrdiff_t(pick));
        int index = 0;
        if (const WordData* word = level.GetLevelWordData(r, c, index)) letters.push_back({word, index});
    }
    return letters;
}

std::optional<LetterHint> TargetHintLetter(const LevelData& level, const LevelSaveData& record, int row, int col) {
    if (!record.IsHidden(row, col)) return std::nullopt;
    int index = 0;
    const WordData* word = level.GetLevelWordData(row, col, index);
    if (!word) return std::nullopt;
    return LetterHint{word, index};
}

HintReveal RevealLetterForHint(const LevelData& level, LevelSaveData& record, const LetterHint& hint) {
    auto& flags = record.hintIndicesUsed[hint.word->Word];
    // A first hint finds an empty entry here, which must reach the word's length before the
    // letter's flag is set.
    if (flags.size() < size_t(hint.word->Length())) flags.resize(size_t(hint.word->Length()), false);
    flags[size_t(hint.letterIndex)] = true;
    // The letter must be in the grid before the checks below, which look for words now whole.
    record.WriteLetter(*hint.word, hint.letterIndex);
    HintReveal reveal;
    // A word found earlier is not reported as completed again.
    reveal.wordCompleted = !record.IsFound(hint.word->Word) && CheckIsFoundWord(record, *hint.word);
    reveal.crossingWords = CheckForFoundWords(level, record, *hint.word);
    return reveal;
}

}  // namespace zirra::wordconnect
