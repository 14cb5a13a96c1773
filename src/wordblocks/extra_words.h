#pragma once

// The extra-words dictionary: words beyond a level's own that count when the player selects them. The file
// holds one word a line; the words are kept in the tiles' case, upper case.

#include <filesystem>
#include <string_view>

#include "wordblocks/level_play.h"

namespace zirra::wordblocks {

WordSet ParseExtraWords(std::string_view text);
// Empty, with the reason logged, when the file cannot be read. Safe off the main thread.
WordSet LoadExtraWords(const std::filesystem::path& file);

}  // namespace zirra::wordblocks
