#include "word_pool.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>

namespace zirra::connectlevels {

namespace {

// The general lists of the most common sizes, in all three spellings.
constexpr std::array kSizes = {10, 20};
constexpr std::array kSpellings = {"english", "american", "british"};
constexpr size_t kMinLength = 3, kMaxLength = 7;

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

std::string Upper(std::string word) {
    for (char& c : word) c = char(c - 'a' + 'A');
    return word;
}

}  // namespace

std::string LetterKey(std::string letters) {
    std::sort(letters.begin(), letters.end());
    return letters;
}

WordPool::WordPool(const std::filesystem::path& scowl, const std::vector<std::filesystem::path>& blocklists) {
    std::set<std::string> blocked;
    for (const auto& list : blocklists)
        for (std::string line : Lines(list)) {
            if (line.empty() || line[0] == '#') continue;
            std::transform(line.begin(), line.end(), line.begin(), [](char c) { return char(std::tolower(c)); });
            blocked.insert(line);
        }
    // Lower-case entries of the abbreviation lists are abbreviations even where they look like words.
    for (const auto& entry : std::filesystem::directory_iterator(scowl))
        if (entry.path().filename().string().find("-abbreviations.") != std::string::npos)
            for (const std::string& line : Lines(entry.path())) blocked.insert(line);

    std::map<std::string, int> sizes;
    for (int size : kSizes)
        for (const char* spelling : kSpellings)
            for (const std::string& word : Lines(scowl / (std::string(spelling) + "-words." + std::to_string(size))))
                if (PlainWord(word) && !blocked.contains(word)) sizes.emplace(word, size);
    for (const auto& [word, size] : sizes) words_.push_back({Upper(word), size});
}

std::vector<std::string> WordPool::SpelledFrom(const std::string& letters) const {
    std::array<int, 26> have{};
    for (char c : letters) ++have[size_t(c - 'A')];
    std::vector<std::string> spelled;
    for (const PoolWord& w : words_) {
        if (w.word.size() > letters.size()) continue;
        std::array<int, 26> left = have;
        bool fits = true;
        for (char c : w.word) fits = fits && --left[size_t(c - 'A')] >= 0;
        if (fits) spelled.push_back(w.word);
    }
    std::stable_sort(spelled.begin(), spelled.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return spelled;
}

}  // namespace zirra::connectlevels
