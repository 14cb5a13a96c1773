#pragma once

// The words a board may show: common, family-friendly words of 3 to 7 letters from the small scowl lists, and
// how to find those that a set of wheel letters can spell.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace zirra::connectlevels {

struct PoolWord {
    std::string word;  // upper case
    int size = 0;      // the smallest scowl size that lists it: the smaller, the more common
};

class WordPool {
public:
    // Reads the lists of `scowl`, leaving out every word of the `blocklists`. Empty when nothing could be read.
    WordPool(const std::filesystem::path& scowl, const std::vector<std::filesystem::path>& blocklists);
    // Reads a board-word list as `WriteList` writes it, leaving out every word of the `blocklists`.
    static WordPool FromList(const std::filesystem::path& list, const std::vector<std::filesystem::path>& blocklists);
    // One lower-case word a line, the commonest first; a line "# N" opens the words of scowl size N.
    bool WriteList(const std::filesystem::path& list) const;

    const std::vector<PoolWord>& Words() const { return words_; }
    // The words that the letters spell, each letter used at most once, longest first.
    std::vector<std::string> SpelledFrom(const std::string& letters) const;

private:
    WordPool() = default;

    std::vector<PoolWord> words_;
};

// The letters sorted: two levels with the same key have the same wheel.
std::string LetterKey(std::string letters);

}  // namespace zirra::connectlevels
