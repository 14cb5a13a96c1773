/*
 * Reads a word list into a lower-cased set, and lower-cases each formed word the same way before
 * looking it up.
 */
#include "wordconnect/dictionary.h"

#include <fstream>
#include <sstream>

#include "framework/word_lines.h"
#include "platform/log.h"
#include "wordconnect/level.h"

namespace zirra::wordconnect {

WordSet ParseExtraWords(std::string_view text) {
    WordSet words;
    // A rough guess of eight bytes a word; a wrong one costs only memory or rehashing.
    words.reserve(text.size() / 8);
    for (const std::string& line : WordLines(text)) words.insert(ToLower(line));
    words.erase(std::string());  // from empty lines; no one forms the empty word
    return words;
}

std::optional<std::string> ReadExtraWordsFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LogError("[LoadExtraWordsWorker] Cannot open the dictionary {}", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the file stream, not `text`: an empty file makes the insertion fail on `text`, yet it
    // counts as read and gives an empty string.
    if (in.bad()) {
        LogError("[LoadExtraWordsWorker] Cannot read the dictionary {}", file.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

WordSet LoadExtraWords(const std::filesystem::path& file) {
    auto text = ReadExtraWordsFile(file);
    return text ? ParseExtraWords(*text) : WordSet{};
}

bool IsExtraWord(const WordSet& words, std::string_view word) {
    return !word.empty() && words.contains(ToLower(word));
}

}  // namespace zirra::wordconnect
