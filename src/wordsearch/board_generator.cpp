/*
 * Builds a board by laying words one after another at random places that fit. GenerateBoard
 * prepares the list, then SearchBoard either samples many layouts and keeps the best, or, with
 * neither limit set, backtracks until the whole list is laid or no layout is left. WorkingBoard
 * holds, by cell and direction, what a word starting there may be: Place narrows these rules after
 * a word, Candidates reads them to find the next starts, and UndoGroup takes them back. StartClock
 * must run before the first layout and Initialise before each one.
 */
#include "wordsearch/board_generator.h"

#include <algorithm>
#include <array>
#include <chrono>

namespace zirra::wordsearch {
namespace {

// The letter that a word starting at the owning cell must have at `index`, counted from 0. With a
// C laid three cells to the right of a cell, that cell holds {C, 3} among its Right requirements.
struct Requirement {
    char letter;
    int index;
};

// The arrays are indexed by WordDirection and describe words that start at this cell and run that
// way, not words passing through it.
struct WorkingCell {
    char letter = Board::BlankChar;
    std::array<bool, kDirections> canPlaceWord{};
    std::array<int, kDirections> maxWordLength{};
    std::array<std::vector<Requirement>, kDirections> letterReqs;
};

// One change to a cell, enough to reverse it. Letter entries ignore `direction`, and LetterReq
// entries ignore `old`, since undoing them is a pop.
struct Undo {
    enum class Type { Letter, CanPlaceWord, MaxWordLength, LetterReq };
    int row, col, direction;
    Type type;
    int old;  // the old letter, flag or length
};

struct Placed {
    std::string word;
    int row, col;
    WordDirection direction;
};

struct Candidate {
    int row, col;
    WordDirection direction;
};

// Keeps references to the config and the stop flag, so both must outlive it. It also draws from
// the config's generator, which moves on with each layout.
class WorkingBoard {
public:
    WorkingBoard(BoardConfig& config, const std::atomic<bool>& stop) : config_(config), stop_(stop) {}

    // Leaves the clock alone, so the time budget covers all the samples together.
    void Initialise() {
        const int R = config_.rows, C = config_.cols;
        cells_.assign(size_t(R) * C, WorkingCell{});
        placed_.clear();
        undos_.clear();
        for (int r = 0; r < R; ++r)
            for (int c = 0; c < C; ++c) {
                WorkingCell& cell = At(r, c);
                // In WordDirection order, the cells from here to the edge, this one included; a
                // diagonal takes the shorter of its two sides. On a 5 x 5 board, row 1, column 3
                // gives Up 2, Right 2, Down 4 and DownLeft 4.
                const int lengths[kDirections] = {r + 1, std::min(r + 1, C - c), C - c, std::min(R - r, C - c),
                                                  R - r, std::min(R - r, c + 1), c + 1, std::min(r + 1, c + 1)};
                for (int d = 0; d < kDirections; ++d) {
                    cell.maxWordLength[d] = lengths[d];
                    cell.canPlaceWord[d] = lengths[d] > 1;
                }
            }
    }

    // Lays word `i` and, by recursion, those after it. True means the layout is to be kept, even
    // if it is partial because time ran out or a word found no place; false makes the caller undo
    // its own word and try the next start.
    bool PlaceNextWord(size_t i) {
        if (stop_.load(std::memory_order_relaxed)) return false;
        if (i >= config_.words.size()) return true;
        if (config_.algoTimeoutInMilliseconds >= 1 && Elapsed() >= config_.algoTimeoutInMilliseconds) return true;
        std::string word;
        // Inner blanks take no cell: "ICE CREAM" is laid, and later listed on the board, as
        // "ICECREAM".
        for (char c : config_.words[i])
            if (c != ' ') word.push_back(c);
        std::vector<Candidate> candidates = Candidates(word);
        for (size_t k = 0; k < candidates.size(); ++k) {
            if (stop_.load(std::memory_order_relaxed)) return false;
            // One step of a shuffle: the start is drawn from those not tried yet, so none is tried
            // twice and the rest of the list is never shuffled needlessly.
            std::uniform_int_distribution<size_t> pick(k, candidates.size() - 1);
            std::swap(candidates[k], candidates[pick(config_.random)]);
            const Candidate& at = candidates[k];
            // Record writes to the last group, so this placement needs its own group before Place
            // runs.
            undos_.emplace_back();
            Place(word, at);
            if (PlaceNextWord(i + 1)) {
                // Added only once the rest has been accepted, so abandoned branches leave nothing
                // here. The calls unwind from the deepest, so the list is in reverse: words 0, 1,
                // 2 are stored as 2, 1, 0.
                placed_.push_back({word, at.row, at.col, at.direction});
                return true;
            }
            UndoGroup();
        }
        if (stop_.load(std::memory_order_relaxed)) return false;
        // With either limit set, a word without a place ends the sample, and the words after it
        // are not tried. With both at 0 the caller must backtrack instead.
        return config_.algoTimeoutInMilliseconds != 0 || config_.numSamplesToGenerate != 0;
    }

    // Two points a word, less the gap between the most and least used of the three line kinds. Six
    // words split 2, 2, 2 score 12 - 2 + 2 = 12; six horizontal ones score 12 - 6 + 0 = 6.
    double Score() const {
        int counts[3] = {0, 0, 0};  // horizontal, vertical, diagonal
        for (const Placed& p : placed_) {
            const auto d = p.direction;
            if (d == WordDirection::Right || d == WordDirection::Left)
                ++counts[0];
            else if (d == WordDirection::Up || d == WordDirection::Down)
                ++counts[1];
            else
                ++counts[2];
        }
        const int n = int(placed_.size());
        return 2.0 * n - *std::max_element(counts, counts + 3) + *std::min_element(counts, counts + 3);
    }

    Board Build() {
        Board board;
        board.rows = config_.rows;
        board.cols = config_.cols;
        for (const Placed& p : placed_) {
            board.words.push_back(p.word);
            board.wordPlacements.push_back(
                {p.word, Cell(p.row, p.col), kRowStep[int(p.direction)], kColStep[int(p.direction)]});
        }
        board.boardCharacters.assign(size_t(config_.rows), std::vector<char>(size_t(config_.cols)));
        for (int r = 0; r < config_.rows; ++r)
            for (int c = 0; c < config_.cols; ++c) {
                const char letter = At(r, c).letter;
                // Cells under no word are filled here, and each draw advances the config's
                // generator.
                board.boardCharacters[size_t(r)][size_t(c)] = letter != Board::BlankChar ? letter : RandomLetter();
            }
        return board;
    }

    size_t placedCount() const { return placed_.size(); }
    char RandomLetter() {
        const std::string& alphabet = config_.randomCharacters;
        // Without this, size() - 1 below would wrap round to a huge index.
        if (alphabet.empty()) return 'A';
        std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
        return alphabet[pick(config_.random)];
    }
    void StartClock() { start_ = std::chrono::steady_clock::now(); }
    int64_t Elapsed() const {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
    }

private:
    WorkingCell& At(int r, int c) { return cells_[size_t(r) * config_.cols + c]; }
    const WorkingCell& At(int r, int c) const { return cells_[size_t(r) * config_.cols + c]; }
    bool Inside(int r, int c) const { return r >= 0 && c >= 0 && r < config_.rows && c < config_.cols; }

    std::vector<Candidate> Candidates(const std::string& word) {
        std::vector<Candidate> found;
        const int length = int(word.size());
        // An empty word has no first letter to compare below, so it gets no place.
        if (length == 0) return found;
        for (int r = 0; r < config_.rows; ++r)
            for (int c = 0; c < config_.cols; ++c) {
                if (stop_.load(std::memory_order_relaxed)) return found;
                const WorkingCell& cell = At(r, c);
                // The requirements start at index 1, so the start cell's own letter has to be
                // checked here.
                if (cell.letter != Board::BlankChar && cell.letter != word[0]) continue;
                for (int d = 0; d < kDirections; ++d) {
                    if (!cell.canPlaceWord[d] || length > cell.maxWordLength[d]) continue;
                    bool fits = true;
                    for (const Requirement& req : cell.letterReqs[d])
                        if (req.index < length && word[size_t(req.index)] != req.letter) {
                            fits = false;
                            break;
                        }
                    if (fits) found.push_back({r, c, WordDirection(d)});
                }
            }
        return found;
    }

    void Record(int r, int c, int d, Undo::Type type, int old) { undos_.back().push_back({r, c, d, type, old}); }

    void SetCanPlace(int r, int c, int d, bool value) {
        WorkingCell& cell = At(r, c);
        if (cell.canPlaceWord[d] == value) return;
        Record(r, c, d, Undo::Type::CanPlaceWord, cell.canPlaceWord[d]);
        cell.canPlaceWord[d] = value;
    }

    // From the cell one step along `walk`, lowers the longest `lengthDirection` word to the distance walked,
    // stopping at the first cell that already allows less.
    void LimitLengths(int r, int c, int walk, int lengthDirection) {
        // For a word starting at column 3 and running Right, the walk goes Left: column 2 may hold
        // a Right word of 1 letter, column 1 of 2 and column 0 of 3, so none runs into it. A cell
        // allowing less is already blocked by a nearer word, as are those beyond it.
        for (int k = 1;; ++k) {
            const int rr = r + k * kRowStep[walk], cc = c + k * kColStep[walk];
            if (!Inside(rr, cc)) return;
            WorkingCell& cell = At(rr, cc);
            if (cell.maxWordLength[lengthDirection] < k) return;
            Record(rr, cc, lengthDirection, Undo::Type::MaxWordLength, cell.maxWordLength[lengthDirection]);
            cell.maxWordLength[lengthDirection] = k;
        }
    }

    // Expects a start from Candidates for the same grid state; bounds and letters are not checked
    // again.
    void Place(const std::string& word, const Candidate& at) {
        const int d = int(at.direction), o = int(Opposite(at.direction));
        const int dr = kRowStep[d], dc = kColStep[d];
        for (size_t i = 0; i < word.size(); ++i) {
            const int r = at.row + int(i) * dr, c = at.col + int(i) * dc;
            WorkingCell& cell = At(r, c);
            // At a crossing the letter is already there, and no Letter entry is recorded.
            if (cell.letter != word[i]) {
                Record(r, c, 0, Undo::Type::Letter, cell.letter);
                cell.letter = word[i];
            }
            // No later word may start on these cells along the same line, either way, so words can
            // cross but not overlap lengthwise.
            SetCanPlace(r, c, d, false);
            SetCanPlace(r, c, o, false);
            for (int e = 0; e < kDirections; ++e) {
                if (e == d || e == o) continue;
                const int back = (e + 4) % 8;
                // Walks to the edge, telling each cell on the way which letter a word coming back
                // would meet. Two cells above this one, a Down word must have this letter at index
                // 2.
                for (int k = 1;; ++k) {
                    const int rr = r + k * kRowStep[e], cc = c + k * kColStep[e];
                    if (!Inside(rr, cc)) break;
                    At(rr, cc).letterReqs[back].push_back({word[i], k});
                    Record(rr, cc, back, Undo::Type::LetterReq, 0);
                }
            }
        }
        // The line's other cells may still start words towards this one, but only up to the cell
        // before it, from either end.
        LimitLengths(at.row, at.col, o, d);
        const int lastRow = at.row + int(word.size() - 1) * dr, lastCol = at.col + int(word.size() - 1) * dc;
        LimitLengths(lastRow, lastCol, d, o);
    }

    void UndoGroup() {
        if (undos_.empty()) return;
        auto group = std::move(undos_.back());
        undos_.pop_back();
        // Newest first, so that each pop_back removes a requirement this placement added; groups
        // must be undone in the same order.
        for (auto it = group.rbegin(); it != group.rend(); ++it) {
            WorkingCell& cell = At(it->row, it->col);
            switch (it->type) {
                case Undo::Type::Letter:
                    cell.letter = char(it->old);
                    break;
                case Undo::Type::CanPlaceWord:
                    cell.canPlaceWord[it->direction] = it->old != 0;
                    break;
                case Undo::Type::MaxWordLength:
                    cell.maxWordLength[it->direction] = it->old;
                    break;
                case Undo::Type::LetterReq:
                    cell.letterReqs[it->direction].pop_back();
                    break;
            }
        }
    }

    BoardConfig& config_;
    const std::atomic<bool>& stop_;
    std::vector<WorkingCell> cells_;
    std::vector<Placed> placed_;
    std::vector<std::vector<Undo>> undos_;
    std::chrono::steady_clock::time_point start_;
};

// Milliseconds the search may go on past a whole layout for one with a better mix of directions.
constexpr int64_t kWholeLayoutWaitMs = 30;

}  // namespace

void PrepareWords(BoardConfig& config) {
    std::sort(config.words.begin(), config.words.end(),
              [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
    for (std::string& word : config.words) {
        const size_t first = word.find_first_not_of(' ');
        const size_t last = word.find_last_not_of(' ');
        // "  ICE " gives first 2 and last 4, so three letters are kept. A word of blanks alone
        // becomes empty but stays in the list.
        word = first == std::string::npos ? std::string() : word.substr(first, last - first + 1);
    }
}

// A stopped search returns neither a board nor an error, which tells it apart from a failed one.
BoardResult SearchBoard(BoardConfig& config, const std::atomic<bool>& stop) {
    BoardResult result;
    if (config.rows <= 0 || config.cols <= 0) {
        result.error = "The board has no cells";
        return result;
    }
    // Nothing could ever score: say so at once rather than sampling until the time is spent.
    if (config.words.empty()) {
        result.error = "There are no words to place";
        return result;
    }
    WorkingBoard working(config, stop);
    working.StartClock();
    const bool sampling = config.algoTimeoutInMilliseconds > 0 || config.numSamplesToGenerate >= 1;
    if (sampling) {
        // A layout without words scores 0 and so never becomes the best; a single word scores 1
        // and does.
        double bestScore = 0;
        std::optional<Board> best;
        // A layout holding every word that scores no higher than an earlier partial one on its mix of directions:
        // the search goes on for a better mix a little while, then takes it rather than a board with words
        // missing.
        std::optional<Board> whole;
        // Goes on while either limit has something left, so the one that lasts longer decides.
        for (int samples = 0;
             working.Elapsed() < config.algoTimeoutInMilliseconds || samples < config.numSamplesToGenerate; ++samples) {
            if (stop.load(std::memory_order_relaxed)) return {};  // a stopped job ends at once
            working.Initialise();
            // The result can be ignored: while sampling it is false only after a stop, which is
            // checked separately, and Score judges partial layouts.
            working.PlaceNextWord(0);
            const double score = working.Score();
            const bool complete = working.placedCount() == config.words.size();
            // Five words split 2, 2, 1 score 9 and beat six in one direction at 6, so a whole
            // layout can lose here. One that wins ends the search at once.
            if (score > bestScore) {
                bestScore = score;
                best = working.Build();
                if (complete) {
                    whole.reset();
                    break;
                }
            } else if (complete && !whole) {
                // Its filler draws from a copy of the generator, so that the samples after it stay as they were.
                const std::mt19937_64 saved = config.random;
                whole = working.Build();
                config.random = saved;
            }
            // Counted from the start of the search, not from the find: a whole layout found at 12
            // ms waits until 30, one found at 45 is taken straight away.
            if (whole && working.Elapsed() >= kWholeLayoutWaitMs) break;
        }
        if (stop.load(std::memory_order_relaxed)) return {};
        if (whole) best = std::move(whole);  // no better whole layout came in time
        if (!best) {
            result.error = "No word of the list fits on a board of " + std::to_string(config.rows) + " x " +
                           std::to_string(config.cols);
            return result;
        }
        result.board = std::move(best);
        return result;
    }
    working.Initialise();
    // With no limits set, false means that every start of every word was tried, or that the job
    // was stopped.
    if (!working.PlaceNextWord(0)) {
        if (!stop.load()) result.error = "Could not place all the words on the board";
        return result;
    }
    result.board = working.Build();
    return result;
}

BoardResult GenerateBoard(BoardConfig& config, const std::atomic<bool>& stop) {
    PrepareWords(config);
    return SearchBoard(config, stop);
}

}  // namespace zirra::wordsearch
