/*
 * Works out which words are still to be found from the record's word list and found set, and
 * checks the saved board against that remainder.
 */
#include "wordblocks/level_save_data.h"

#include <algorithm>

namespace zirra::wordblocks {

std::vector<std::string> LevelSaveData::UnfoundWords() const {
    std::vector<std::string> words;
    for (const auto& word : wordsInLevel)
        if (!foundLevelWords.contains(word)) words.push_back(word);
    return words;
}

bool LevelSaveData::BoardFits() const {
    if (!boardData || !boardData->IsWellFormed()) return false;
    // Sorting leaves only the letter counts to compare: unfound CAT and TEA need a board whose
    // letters are AACETT, in whatever layout.
    std::string letters;
    for (const auto& word : UnfoundWords()) letters += word;
    std::sort(letters.begin(), letters.end());
    return boardData->Letters() == letters;
}

void LevelSaveData::Restart() {
    foundLevelWords.clear();
    letterHints.clear();
    tileHints.clear();
    boardData.reset();
}

}  // namespace zirra::wordblocks
