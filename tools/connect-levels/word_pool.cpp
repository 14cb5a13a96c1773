/*
 * Builds the pool either from the scowl folder or from a list that WriteList made, and answers
 * which words a set of letters can spell. Both ways in pass each word through the same length,
 * letter and blocklist tests while it is lower case, then store it in upper case and in
 * alphabetical order. SpelledFrom counts letters by their distance from 'A' and so depends on
 * those tests.
 */
#include "word_pool.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <map>

namespace zirra::connectlevels {

namespace {

// The general lists of the most common sizes, in all three spellings.
constexpr std::array kSizes = {10, 20};
constexpr std::array kSpellings = {"english", "american", "british"};
constexpr size_t kMinLength = 3, kMaxLength = 7;

// A file that cannot be opened gives no lines, the same as an empty one. Blank lines are kept for
// the callers to skip.
std::vector<std::string> Lines(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool PlainWord(const std::string& word) {
    return word.size() >= kMinLength && word.size() <= kMaxLength &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Only for words that passed PlainWord: the shift is right for 'a' to 'z' alone.
std::string Upper(std::string word) {
    for (char& c : word) c = char(c - 'a' + 'A');
    return word;
}

}  // namespace

// Repeated letters stay, so TAC and CAT both give ACT, while TACT gives ACTT.
std::string LetterKey(std::string letters) {
    std::sort(letters.begin(), letters.end());
    return letters;
}

namespace {

std::set<std::string> Blocked(const std::vector<std::filesystem::path>& blocklists) {
    std::set<std::string> blocked;
    for (const auto& list : blocklists)
        for (std::string line : Lines(list)) {
            if (line.empty() || line[0] == '#') continue;
            // The pool compares words in lower case, so the entries must be lower case to match.
            std::transform(line.begin(), line.end(), line.begin(), [](char c) { return char(std::tolower(c)); });
            blocked.insert(line);
        }
    return blocked;
}

std::string Lower(std::string word) {
    for (char& c : word) c = char(std::tolower(c));
    return word;
}

}  // namespace

WordPool::WordPool(const std::filesystem::path& scowl, const std::vector<std::filesystem::path>& blocklists) {
    std::set<std::string> blocked = Blocked(blocklists);
    // Lower-case entries of the abbreviation lists are abbreviations even where they look like words.
    for (const auto& entry : std::filesystem::directory_iterator(scowl))
        if (entry.path().filename().string().find("-abbreviations.") != std::string::npos)
            for (const std::string& line : Lines(entry.path())) blocked.insert(line);

    std::map<std::string, int> sizes;
    // Sizes go from small to large and emplace keeps the first entry, so a word listed under both
    // 10 and 20 stays at 10.
    for (int size : kSizes)
        for (const char* spelling : kSpellings)
            for (const std::string& word : Lines(scowl / (std::string(spelling) + "-words." + std::to_string(size))))
                if (PlainWord(word) && !blocked.contains(word)) sizes.emplace(word, size);
    for (const auto& [word, size] : sizes) words_.push_back({Upper(word), size});
}

WordPool WordPool::FromList(const std::filesystem::path& list, const std::vector<std::filesystem::path>& blocklists) {
    std::set<std::string> blocked = Blocked(blocklists);
    WordPool pool;
    int size = 0;
    for (const std::string& line : Lines(list)) {
        if (line.rfind("# ", 0) == 0) {
            // The size holds for the lines below until the next heading; words before the first
            // heading get 0.
            size = std::atoi(line.c_str() + 2);
            continue;
        }
        if (PlainWord(line) && !blocked.contains(line)) pool.words_.push_back({Upper(line), size});
    }
    // The file is ordered by size, so this brings back the alphabetical order that the other
    // constructor gets from its map.
    std::stable_sort(pool.words_.begin(), pool.words_.end(),
                     [](const PoolWord& a, const PoolWord& b) { return a.word < b.word; });
    return pool;
}

bool WordPool::WriteList(const std::filesystem::path& list) const {
    std::vector<PoolWord> ranked = words_;
    // A stable sort keeps the alphabetical order within each size.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const PoolWord& a, const PoolWord& b) { return a.size < b.size; });
    std::ofstream out(list, std::ios::binary | std::ios::trunc);
    // Differs from both scowl sizes, so the first word also gets a heading.
    int size = -1;
    for (const PoolWord& w : ranked) {
        if (w.size != size) out << "# " << (size = w.size) << "\n";
        out << Lower(w.word) << "\n";
    }
    // A failed open or write leaves the stream in error, so this one test covers them all.
    return bool(out.flush());
}

std::vector<std::string> WordPool::SpelledFrom(const std::string& letters) const {
    std::array<int, 26> have{};
    for (char c : letters) ++have[size_t(c - 'A')];
    std::vector<std::string> spelled;
    for (const PoolWord& w : words_) {
        if (w.word.size() > letters.size()) continue;
        std::array<int, 26> left = have;
        bool fits = true;
        // Each letter uses up one of its kind. From TEAS, SEAT fits, but TEST fails at its second
        // T, where the count drops from 0 to -1.
        for (char c : w.word) fits = fits && --left[size_t(c - 'A')] >= 0;
        if (fits) spelled.push_back(w.word);
    }
    std::stable_sort(spelled.begin(), spelled.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return spelled;
}

}  // namespace zirra::connectlevels
