#include "wordconnect/extra_words.h"

#include <fstream>
#include <sstream>

#include "platform/log.h"
#include "wordconnect/level.h"

namespace zirra::wordconnect {

WordSet ParseExtraWords(std::string_view text) {
    WordSet words;
    words.reserve(text.size() / 8);
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f'; };
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string word;
        for (char c : text.substr(start, end - start))
            if (c != '\r') word.push_back(c);
        size_t first = 0, last = word.size();
        while (first < last && blank(word[first])) ++first;
        while (last > first && blank(word[last - 1])) --last;
        words.insert(ToLower(std::string_view(word).substr(first, last - first)));
        start = end + 1;
    }
    words.erase(std::string());  // from empty lines; no one forms the empty word
    return words;
}

WordSet LoadExtraWords(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogError("[LoadExtraWordsWorker] Cannot open the dictionary {}", file.string());
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        LogError("[LoadExtraWordsWorker] Cannot read the dictionary {}", file.string());
        return {};
    }
    return ParseExtraWords(text.str());
}

bool IsExtraWord(const WordSet& words, std::string_view word) {
    return !word.empty() && words.contains(ToLower(word));
}

}  // namespace zirra::wordconnect
