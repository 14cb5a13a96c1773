/*
 * Splits a level's text into its hint and its words the first time either is asked for, and
 * answers questions about the words from the result. The accessors here go through Parse, directly
 * or by way of Words, so callers need no loading step. The parsed members are mutable so that this
 * works on a const level.
 */
#include "wordblocks/level_data.h"

#include <algorithm>

#include "framework/word_lines.h"
#include "platform/log.h"

namespace zirra::wordblocks {

LevelData::LevelData(std::string name, std::string text, int levelNumber)
    : name_(std::move(name)), text_(std::move(text)), levelNumber_(levelNumber) {}

void LevelData::Parse() const {
    if (isLevelFileLoaded_) return;
    isLevelFileLoaded_ = true;
    const std::vector<std::string> lines = WordLines(text_);
    hint_ = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line.empty()) continue;
        // The comparison is exact, so CAT and cat count as two words and both stay.
        if (std::find(words_.begin(), words_.end(), line) != words_.end()) {
            LogWarning("[LevelData] The word \"{}\" is duplicated in level \"{}\", removing one of the duplicates.",
                       line, name_);
            continue;
        }
        words_.push_back(line);
    }
    // Stable, so that words of one length keep the file's order.
    std::stable_sort(words_.begin(), words_.end(), [](auto& a, auto& b) { return a.size() < b.size(); });
}

const std::string& LevelData::Hint() const {
    Parse();
    return hint_;
}

const std::vector<std::string>& LevelData::Words() const {
    Parse();
    return words_;
}

int LevelData::NumLettersInLevel() const {
    int letters = 0;
    // Lengths are in bytes: CAT and HOUSE give 3 + 5 = 8.
    for (const auto& word : Words()) letters += int(word.size());
    return letters;
}

int LevelData::MaxWordLength() const {
    int longest = 0;
    for (const auto& word : Words()) longest = std::max(longest, int(word.size()));
    return longest;
}

bool LevelData::IsWordInLevel(std::string_view word) const {
    const auto& words = Words();
    // The match is exact and case-sensitive.
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace zirra::wordblocks
