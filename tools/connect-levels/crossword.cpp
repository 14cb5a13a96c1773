/*
 * Grows a crossword on a grid without fixed edges, where rows and columns may go negative. Add
 * lines the new word up with each equal letter of the placed words, lets Crossings refuse what
 * breaks the grid, and passes the best candidate to Put. Put alone changes the cells, the bounds
 * and the placements, and checks nothing itself, so each word after the first must have passed
 * Crossings.
 */
#include "crossword.h"

#include <algorithm>

namespace zirra::connectlevels {

Crossword::Crossword(const std::string& first) {
    Put({first, 0, 0, false});
}

char Crossword::At(int row, int col) const {
    // An empty cell reads as '\0', which lets callers use the result as a truth value.
    auto it = cells_.find({row, col});
    return it == cells_.end() ? '\0' : it->second;
}

int Crossword::Crossings(const Placement& p) const {
    int dr = p.vertical ? 1 : 0, dc = p.vertical ? 0 : 1;
    int length = int(p.word.size());
    // Nothing right before or after the word, or the run would be longer than it.
    if (At(p.row - dr, p.col - dc) || At(p.row + dr * length, p.col + dc * length)) return -1;
    int crossings = 0;
    for (int i = 0; i < length; ++i) {
        int r = p.row + dr * i, c = p.col + dc * i;
        char cell = At(r, c);
        if (cell == p.word[size_t(i)]) {
            // A shared cell must belong to a word of the other direction only.
            for (const Placement& q : placements_)
                if (q.vertical == p.vertical) {
                    int qdr = q.vertical ? 1 : 0, qdc = q.vertical ? 0 : 1;
                    for (int j = 0; j < int(q.word.size()); ++j)
                        if (q.row + qdr * j == r && q.col + qdc * j == c) return -1;
                }
            // The side neighbours of a shared cell belong to the word it crosses, so they are not
            // tested here.
            ++crossings;
        } else if (cell) {
            return -1;
        } else if (At(r + dc, c + dr) || At(r - dc, c - dr)) {
            return -1;  // a new letter beside another would start a run of its own
        }
    }
    return crossings;
}

void Crossword::Put(const Placement& p) {
    int dr = p.vertical ? 1 : 0, dc = p.vertical ? 0 : 1;
    for (int i = 0; i < int(p.word.size()); ++i) cells_[{p.row + dr * i, p.col + dc * i}] = p.word[size_t(i)];
    // The first word sets all four bounds; later ones can only widen them.
    if (placements_.empty()) minRow_ = maxRow_ = p.row, minCol_ = maxCol_ = p.col;
    minRow_ = std::min(minRow_, p.row);
    minCol_ = std::min(minCol_, p.col);
    maxRow_ = std::max(maxRow_, p.row + dr * (int(p.word.size()) - 1));
    maxCol_ = std::max(maxCol_, p.col + dc * (int(p.word.size()) - 1));
    placements_.push_back(p);
}

bool Crossword::Add(const std::string& word, std::mt19937& random) {
    struct Option {
        Placement placement;
        int area = 0;
        int crossings = 0;
        unsigned tie = 0;
    };
    std::vector<Option> options;
    for (const Placement& q : placements_)
        for (int j = 0; j < int(q.word.size()); ++j)
            for (int i = 0; i < int(word.size()); ++i) {
                if (word[size_t(i)] != q.word[size_t(j)]) continue;
                Placement p{word, 0, 0, !q.vertical};
                int r = q.row + (q.vertical ? j : 0), c = q.col + (q.vertical ? 0 : j);
                // Steps back from the shared cell to the word's start. With CAT across from (0,
                // 0), TOP meets its T at (0, 2) and starts there; OAT, whose A is letter 1, meets
                // the A at (0, 1) and starts at (-1, 1).
                p.row = r - (p.vertical ? i : 0);
                p.col = c - (p.vertical ? 0 : i);
                int crossings = Crossings(p);
                // The shared letter counts as a crossing, so anything below 1 is a refusal.
                if (crossings < 1) continue;
                int endRow = p.row + (p.vertical ? int(word.size()) - 1 : 0);
                int endCol = p.col + (p.vertical ? 0 : int(word.size()) - 1);
                int rows = std::max(maxRow_, endRow) - std::min(minRow_, p.row) + 1;
                int cols = std::max(maxCol_, endCol) - std::min(minCol_, p.col) + 1;
                if (rows > kMaxRows || cols > kMaxCols) continue;
                // One draw for each option kept, so the options found also decide how far `random`
                // moves on. A placement that crosses two words is listed twice, each with its own
                // tie.
                options.push_back({p, rows * cols, crossings, unsigned(random())});
            }
    if (options.empty()) return false;
    auto best = std::min_element(options.begin(), options.end(), [](const Option& a, const Option& b) {
        if (a.area != b.area) return a.area < b.area;
        if (a.crossings != b.crossings) return a.crossings > b.crossings;
        return a.tie < b.tie;
    });
    Put(best->placement);
    return true;
}

std::vector<Placement> Crossword::Normalised() const {
    std::vector<Placement> moved = placements_;
    for (Placement& p : moved) p.row -= minRow_, p.col -= minCol_;
    return moved;
}

}  // namespace zirra::connectlevels
