#include "wordblocks/level_data.h"

#include <algorithm>

#include "platform/log.h"

namespace zirra::wordblocks {

std::string CleanLine(std::string_view line) {
    std::string text;
    for (char c : line)
        if (c != '\r') text.push_back(c);
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\n'; };
    size_t first = 0, last = text.size();
    while (first < last && blank(text[first])) ++first;
    while (last > first && blank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

LevelData::LevelData(std::string name, std::string text, int levelNumber)
    : name_(std::move(name)), text_(std::move(text)), levelNumber_(levelNumber) {}

void LevelData::Parse() const {
    if (isLevelFileLoaded_) return;
    isLevelFileLoaded_ = true;
    std::string_view text = text_;
    bool first = true;
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string line = CleanLine(text.substr(start, end - start));
        start = end + 1;
        if (first) {
            hint_ = std::move(line);
            first = false;
            continue;
        }
        if (line.empty()) continue;
        if (std::find(words_.begin(), words_.end(), line) != words_.end()) {
            LogWarning("[LevelData] The word \"{}\" is duplicated in level \"{}\", removing one of the duplicates.",
                       line, name_);
            continue;
        }
        words_.push_back(std::move(line));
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
    return std::find(words.begin(), words.end(), word) != words.end();
}

}  // namespace zirra::wordblocks
