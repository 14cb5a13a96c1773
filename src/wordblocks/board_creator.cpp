#include "wordblocks/board_creator.h"

#include <algorithm>
#include <random>

#include "platform/log.h"

namespace zirra::wordblocks {
namespace {

constexpr int kSizes = 1000;
// Steps of the search between two checks for a stop: a check takes a lock.
constexpr int kStepsPerStopCheck = 64;

enum class PlacementType { Horizontal, Vertical, ShiftLeft, ShiftRight };

struct Placement {
    int x = 0, y = 0;
    PlacementType type = PlacementType::Horizontal;
};

// The search's board, column first: grid[x][y], row 0 at the bottom. Every change is recorded in the top undo
// record the first time a cell or a column flag changes within it, so undoing restores the state from before
// the placement.
class SearchBoard {
public:
    SearchBoard(int xCells, int yCells, std::mt19937& random, const StopRequested& stop)
        : xCells_(xCells), yCells_(yCells), random_(random), stop_(stop) {
        grid_.assign(size_t(xCells), std::vector<char>(size_t(yCells), BoardData::Empty));
        cellStamp_.assign(size_t(xCells), std::vector<int>(size_t(yCells), -1));
        placedVerticals_.assign(size_t(xCells), false);
        flagStamp_.assign(size_t(xCells), -1);
    }

    bool stopped() const { return stopped_; }

    bool PlaceWords(const std::vector<std::string>& words, size_t k) {
        if (k == words.size()) return true;
        if (++steps_ % kStepsPerStopCheck == 0 && stop_ && stop_()) stopped_ = true;
        if (stopped_) return false;
        int numHorizontal = 0;
        std::vector<Placement> candidates = GetPossibleStartingPlacements(int(words[k].size()), k == 0, numHorizontal);
        const int count = int(candidates.size());
        for (int i = 0; i < count; ++i) {
            int j;
            if (numHorizontal == 0) {
                j = Uniform(i, count - 1);
            } else if (k % 2 == 0) {
                j = Uniform(count - numHorizontal, count - 1);
                --numHorizontal;
            } else {
                // This window does not shrink: a candidate may come twice and another not at all.
                j = Uniform(0, numHorizontal - 1);
            }
            std::swap(candidates[size_t(i)], candidates[size_t(j)]);
            undos_.emplace_back();
            ++recordId_;
            PlaceWordAt(words[k], candidates[size_t(i)]);
            if (PlaceWords(words, k + 1)) return true;
            UndoChanges();
            if (stopped_) return false;
        }
        return false;
    }

    BoardData CreateBoardData() const {
        BoardData data = EmptyBoard(yCells_, xCells_);
        for (int y = 0; y < yCells_; ++y)
            for (int x = 0; x < xCells_; ++x) data.At(y, x) = grid_[size_t(x)][size_t(y)];
        for (int c = data.cols - 1; c >= 0; --c) {
            if (data.At(0, c) != BoardData::Empty) continue;
            for (auto& row : data.board) row.erase(row.begin() + c);
            --data.cols;
        }
        while (data.rows > 0 &&
               std::all_of(data.board.back().begin(), data.board.back().end(), [](char l) { return l == 0; })) {
            data.board.pop_back();
            --data.rows;
        }
        return data;
    }

private:
    struct Undo {
        bool isFlag = false;
        int x = 0, y = 0;
        char letter = 0;
        bool flag = false;
    };

    int Uniform(int min, int max) { return std::uniform_int_distribution<int>(min, max)(random_); }
    bool Has(int x, int y) const { return y < yCells_ && grid_[size_t(x)][size_t(y)] != BoardData::Empty; }

    // Vertical and shift candidates first, by row from the bottom and column from the left; then the horizontal
    // ones, by row from the top and column from the right.
    std::vector<Placement> GetPossibleStartingPlacements(int len, bool firstWord, int& numHorizontal) const {
        std::vector<Placement> front;  // pushed in reverse of their final order
        std::vector<Placement> horizontals;
        std::vector<int> empties(size_t(xCells_), 0);
        numHorizontal = 0;
        for (int y = yCells_ - 1; y >= 0; --y) {
            int run = 0, rightEmpty = 0, bottomEmpty = 0;
            int gap = y == 0 ? -1 : 1;
            if (y == 0)
                for (int x = 0; x < xCells_; ++x) bottomEmpty += !Has(x, 0);
            for (int x = xCells_ - 1; x >= 0; --x) {
                const bool letter = Has(x, y);
                if (letter && y == 0 && yCells_ >= len) {
                    if (rightEmpty >= 1 && x > 0 && Has(x - 1, 0)) front.push_back({x, y, PlacementType::ShiftRight});
                    if (bottomEmpty - rightEmpty >= 1 && x < xCells_ - 1 && Has(x + 1, 0))
                        front.push_back({x, y, PlacementType::ShiftLeft});
                }
                int& empty = empties[size_t(x)];
                if (!letter) {
                    ++empty;
                    if (y == 0) ++rightEmpty;
                }
                run = empty >= 1 && (y == 0 || Has(x, y - 1)) ? run + 1 : 0;
                if (firstWord || letter) {
                    gap = 1;
                } else if (gap != -1) {
                    ++gap;
                }
                if (gap != -1 && gap <= len && run >= len) {
                    horizontals.push_back({x, y, PlacementType::Horizontal});
                    ++numHorizontal;
                }
                if (!placedVerticals_[size_t(x)] && empty >= len && (letter || (firstWord && y == 0)))
                    front.push_back({x, y, PlacementType::Vertical});
            }
        }
        std::reverse(front.begin(), front.end());
        front.insert(front.end(), horizontals.begin(), horizontals.end());
        return front;
    }

    void PlaceWordAt(const std::string& word, const Placement& at) {
        const int length = int(word.size());
        switch (at.type) {
            case PlacementType::ShiftRight:
                ShiftColumnsRight(at.x);
                break;
            case PlacementType::ShiftLeft:
                ShiftColumnsLeft(at.x);
                break;
            case PlacementType::Vertical:
                PushLettersUp(at.x, at.y, length);
                break;
            case PlacementType::Horizontal:
                break;
        }
        const bool reversed = Uniform(0, 1) == 0;
        const bool horizontal = at.type == PlacementType::Horizontal;
        for (int i = 0; i < length; ++i) {
            const int x = horizontal ? at.x + i : at.x;
            const int y = horizontal ? at.y : at.y + i;
            if (horizontal) PushLettersUp(x, y, 1);
            SetLetter(x, y, word[size_t(reversed ? length - 1 - i : i)]);
        }
        if (!horizontal) ChangePlacedVertical(at.x, true);
    }

    // Moves the stack from (x, y) upward up by n; (x, y) keeps its letter until the caller overwrites it.
    void PushLettersUp(int x, int y, int n) {
        if (!Has(x, y)) return;
        PushLettersUp(x, y + 1, n);
        SetLetter(x, y + n, grid_[size_t(x)][size_t(y)]);
    }

    // Column colX ends empty; the last column, empty by the candidate rule, takes its left neighbour.
    void ShiftColumnsRight(int colX) {
        for (int c = xCells_ - 2; c >= colX; --c) {
            for (int y = 0; y < yCells_; ++y) {
                SetLetter(c + 1, y, grid_[size_t(c)][size_t(y)]);
                if (c == colX) SetLetter(c, y, BoardData::Empty);
            }
            ChangePlacedVertical(c + 1, placedVerticals_[size_t(c)]);
        }
    }

    // Column colX ends empty; column 0, empty by the candidate rule, takes its right neighbour.
    void ShiftColumnsLeft(int colX) {
        for (int c = 1; c <= colX; ++c) {
            for (int y = 0; y < yCells_; ++y) {
                SetLetter(c - 1, y, grid_[size_t(c)][size_t(y)]);
                if (c == colX) SetLetter(c, y, BoardData::Empty);
            }
            ChangePlacedVertical(c - 1, placedVerticals_[size_t(c)]);
        }
    }

    // Grows the board by empty top rows when y lies above it; such rows stay through undo.
    void SetLetter(int x, int y, char letter) {
        while (yCells_ <= y) {
            for (int c = 0; c < xCells_; ++c) {
                grid_[size_t(c)].push_back(BoardData::Empty);
                cellStamp_[size_t(c)].push_back(-1);
            }
            ++yCells_;
        }
        int& stamp = cellStamp_[size_t(x)][size_t(y)];
        if (stamp != recordId_) {
            stamp = recordId_;
            undos_.back().push_back({false, x, y, grid_[size_t(x)][size_t(y)], false});
        }
        grid_[size_t(x)][size_t(y)] = letter;
    }

    void ChangePlacedVertical(int x, bool value) {
        int& stamp = flagStamp_[size_t(x)];
        if (stamp != recordId_) {
            stamp = recordId_;
            undos_.back().push_back({true, x, 0, 0, placedVerticals_[size_t(x)]});
        }
        placedVerticals_[size_t(x)] = value;
    }

    void UndoChanges() {
        for (const Undo& undo : undos_.back()) {
            if (undo.isFlag) {
                placedVerticals_[size_t(undo.x)] = undo.flag;
            } else {
                grid_[size_t(undo.x)][size_t(undo.y)] = undo.letter;
            }
        }
        undos_.pop_back();
        // A fresh id, so that the record now on top records its cells again should they change.
        ++recordId_;
    }

    int xCells_, yCells_;
    std::mt19937& random_;
    const StopRequested& stop_;
    std::vector<std::vector<char>> grid_;
    std::vector<std::vector<int>> cellStamp_;  // the undo record that last saved the cell
    std::vector<bool> placedVerticals_;        // the column holds its one vertical word
    std::vector<int> flagStamp_;
    std::vector<std::vector<Undo>> undos_;
    int recordId_ = 0;
    long steps_ = 0;
    bool stopped_ = false;
};

}  // namespace

std::optional<BoardData> CreateBoard(const std::vector<std::string>& words, int preferredRows, int preferredCols,
                                     unsigned seed, const StopRequested& stopRequested) {
    if (words.empty() || std::any_of(words.begin(), words.end(), [](auto& w) { return w.empty(); })) {
        LogError("[BoardCreator] There are no words to place");
        return std::nullopt;
    }
    std::mt19937 random(seed != 0 ? seed : std::random_device{}());
    const int rows = std::max(1, preferredRows), cols = std::max(1, preferredCols);
    for (int i = 0; i < kSizes; ++i) {
        if (i > 0)
            LogWarning(
                "[BoardCreator] Could not create valid board with rows:{} cols:{}... Trying again with rows:{} "
                "cols{}",
                rows + i - 1, cols + i - 1, rows + i, cols + i);
        SearchBoard board(cols + i, rows + i, random, stopRequested);
        if (board.PlaceWords(words, 0)) return board.CreateBoardData();
        if (board.stopped()) return std::nullopt;
    }
    LogError("[BoardCreator] Failed creating a board with teh given input");
    return std::nullopt;
}

BoardSize NewLevelBoardSize(const std::vector<std::string>& words) {
    int longest = 0;
    for (const auto& word : words) longest = std::max(longest, int(word.size()));
    return {std::max(int(words.size()), longest + 2), longest};
}

}  // namespace zirra::wordblocks
