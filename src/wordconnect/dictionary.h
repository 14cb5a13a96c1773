#pragma once

// The extra-words dictionary: every word, besides a level's own, that counts when the player forms it. The file
// holds one word a line; case does not matter.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace zirra::wordconnect {

using WordSet = std::unordered_set<std::string>;

// The words of the text, trimmed and lower-cased; carriage returns anywhere in a line are dropped.
WordSet ParseExtraWords(std::string_view text);
// The dictionary file's whole text; none, with the reason logged, when it cannot be read.
std::optional<std::string> ReadExtraWordsFile(const std::filesystem::path& file);
// The words of the dictionary file; empty, with the reason logged, when it cannot be read. Safe off the main
// thread: it touches nothing but the file.
WordSet LoadExtraWords(const std::filesystem::path& file);

// Whether the formed word, lower-cased, is in the dictionary.
bool IsExtraWord(const WordSet& words, std::string_view word);

}  // namespace zirra::wordconnect
