#pragma once

// A crossword grown one word at a time: each new word crosses a placed one at a shared letter and touches no
// other cell side by side, so every run of two or more cells across or down is one of its words and the whole
// stays one connected piece.

#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace zirra::connectlevels {

struct Placement {
    std::string word;
    int row = 0;
    int col = 0;
    bool vertical = false;
};

class Crossword {
public:
    // The largest board, in cells, a level may take: more would shrink its cells below a finger's size.
    static constexpr int kMaxRows = 8;
    static constexpr int kMaxCols = 9;

    explicit Crossword(const std::string& first);

    // Places the word where it keeps the board smallest, then where it crosses the most, ties broken by `random`; false
    // when it fits nowhere.
    bool Add(const std::string& word, std::mt19937& random);

    // The placements moved so that the top-left cell is row 0, column 0.
    std::vector<Placement> Normalised() const;
    int Rows() const { return maxRow_ - minRow_ + 1; }
    int Cols() const { return maxCol_ - minCol_ + 1; }
    const std::vector<Placement>& Placements() const { return placements_; }

private:
    char At(int row, int col) const;
    // The number of letters shared with the board, or -1 when the placement breaks the rules.
    int Crossings(const Placement& p) const;
    void Put(const Placement& p);

    std::map<std::pair<int, int>, char> cells_;
    std::vector<Placement> placements_;
    int minRow_ = 0, maxRow_ = 0, minCol_ = 0, maxCol_ = 0;
};

}  // namespace zirra::connectlevels
