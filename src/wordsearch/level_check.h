#pragma once

// What makes a board fit to ship: every word lies in the grid exactly once (in any of the eight directions,
// a word that reads the same both ways counting once) and has one placement, and nothing in the grid spells a
// blocked word in any direction, other than within a longer word of the list (BASS holds ASS, and POWER read
// backwards WOP).

#include <string>
#include <vector>

#include "wordsearch/board.h"

namespace zirra::wordsearch {

// The number of different runs of cells that spell `word`, in any direction.
int CountOccurrences(const Board& board, const std::string& word);
// The blocked words that the grid spells somewhere, in any direction, other than within a longer placed word.
std::vector<std::string> BlockedWordsIn(const Board& board, const std::vector<std::string>& blocked);
// Empty when the board may ship; otherwise what is wrong with it.
std::string CheckLevel(const Board& board, const std::vector<std::string>& blocked);

}  // namespace zirra::wordsearch
