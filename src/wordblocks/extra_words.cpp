/*
 * Turns the text of a word list into a set of upper-case words, given as a string or read whole
 * from a file first.
 */
#include "wordblocks/extra_words.h"

#include "framework/word_lines.h"
#include "platform/files.h"
#include "platform/log.h"

namespace zirra::wordblocks {

WordSet ParseExtraWords(std::string_view text) {
    WordSet words;
    words.reserve(text.size() / 8);
    for (std::string word : WordLines(text)) {
        // Changes a to z alone; any other byte, such as part of an accented letter, stays as it
        // is.
        for (char& c : word)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        if (!word.empty()) words.insert(std::move(word));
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
