#include "wordblocks/extra_words.h"

#include "platform/files.h"
#include "platform/log.h"

namespace zirra::wordblocks {

WordSet ParseExtraWords(std::string_view text) {
    WordSet words;
    words.reserve(text.size() / 8);
    for (size_t start = 0; start <= text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string word = CleanLine(text.substr(start, end - start));
        for (char& c : word)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (!word.empty()) words.insert(std::move(word));
        start = end + 1;
    }
    return words;
}

WordSet LoadExtraWords(const std::filesystem::path& file) {
    auto text = ReadWholeFile(file);
    if (!text) {
        LogError("[WordBlocksGameManager] Cannot read the extra words {}", file.string());
        return {};
    }
    return ParseExtraWords(*text);
}

}  // namespace zirra::wordblocks
