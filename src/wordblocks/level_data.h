#pragma once

// A word-blocks level, read from its text file on first use: the first line is the hint the player reads,
// every further line one word to find. Words and hint are used exactly as written; the words are ordered by
// length, shortest first. A level without words cannot be played.

#include <string>
#include <string_view>
#include <vector>

namespace zirra::wordblocks {

class LevelData {
public:
    // `name` is the file's name without extension, for log lines.
    LevelData(std::string name, std::string text, int levelNumber);

    int LevelNumber() const { return levelNumber_; }
    const std::string& Name() const { return name_; }
    const std::string& Hint() const;
    const std::vector<std::string>& Words() const;
    // The sum of the word lengths.
    int NumLettersInLevel() const;
    // The longest word's length; 0 for a level without words.
    int MaxWordLength() const;
    bool IsWordInLevel(std::string_view word) const;
    bool IsPlayable() const { return !Words().empty(); }

private:
    void Parse() const;

    std::string name_;
    std::string text_;
    int levelNumber_ = 0;
    mutable bool isLevelFileLoaded_ = false;
    mutable std::string hint_;
    mutable std::vector<std::string> words_;
};

}  // namespace zirra::wordblocks
