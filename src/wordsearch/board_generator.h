#pragma once

// Lays words into a letter grid in any of the eight directions, letting them cross where their letters agree,
// and fills the other cells with random letters. The sampling search tries random layouts until one holds every
// word or the time budget is spent, and keeps the one with the most words in the most even mix of directions.
// It runs on a background job; `stop` ends it at once.

#include <atomic>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "wordsearch/board.h"

namespace zirra::wordsearch {

struct BoardConfig {
    int rows = 0;
    int cols = 0;
    std::vector<std::string> words;  // sorted and trimmed in place by the search
    std::string randomCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    int64_t algoTimeoutInMilliseconds = 2000;
    int numSamplesToGenerate = 0;
    std::mt19937_64 random{std::random_device{}()};
};

struct BoardResult {
    std::optional<Board> board;  // none after a failure or a stop
    std::string error;           // empty unless it failed
};

// Sorts the words shortest first and trims their ends, as the search expects.
void PrepareWords(BoardConfig& config);
// Runs the search on prepared words.
BoardResult SearchBoard(BoardConfig& config, const std::atomic<bool>& stop);
// Both, in one call.
BoardResult GenerateBoard(BoardConfig& config, const std::atomic<bool>& stop);

}  // namespace zirra::wordsearch
