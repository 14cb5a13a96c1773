#pragma once

// Makes a word-blocks board from a list of words: a gravity grid on which the words can be found one after
// another, the last placed first, each along a row or a column once the words placed after it are gone and the
// tiles have dropped. A depth-first search with undo places the words in list order; when a board size fails it
// starts again one row and one column larger, up to 1000 sizes. Slow on a long list, so it runs off the main
// thread (board_creator_job.h).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "wordblocks/board_data.h"

namespace zirra::wordblocks {

// Asked between steps; true ends the search at once with no board.
using StopRequested = std::function<bool()>;

// The smallest board around the placed words, or none when no size up to 1000 larger fits them, the list is
// empty or holds an empty word, or the search was stopped. Seed 0 draws an unpredictable seed. Touches nothing
// but its arguments, so it is safe on any thread.
std::optional<BoardData> CreateBoard(const std::vector<std::string>& words, int preferredRows, int preferredCols,
                                     unsigned seed = 0, const StopRequested& stopRequested = {});

// Where a new level's first attempt starts: as wide as the longest word and tall enough for every word to
// stand in a column of its own or to lie across two rows of room.
struct BoardSize {
    int rows = 0;
    int cols = 0;
};
BoardSize NewLevelBoardSize(const std::vector<std::string>& words);

}  // namespace zirra::wordblocks
