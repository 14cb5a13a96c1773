/*
 * Judges a finished board by searching its grid rather than trusting how it was built. One search
 * walks the eight directions from each cell; the word count and the blocked-word scan both use it
 * and differ in what they do with a run. CheckLevel joins them with the placement list and reports
 * the first problem it meets, the cheaper word checks coming before the blocked-word scan.
 */
#include "wordsearch/level_check.h"

#include <algorithm>
#include <set>

namespace zirra::wordsearch {
namespace {

// Calls `visit` with each run's cells for every start and direction where the grid spells `word`.
template <class Visit>
void ForEachRun(const Board& board, const std::string& word, Visit&& visit) {
    // A word that was empty or only blanks gives no run, and word[0] below needs a letter to
    // compare.
    if (word.empty()) return;
    for (int r = 0; r < board.rows; ++r)
        for (int c = 0; c < board.cols; ++c) {
            if (board.At(r, c) != word[0]) continue;
            for (int d = 0; d < kDirections; ++d) {
                bool spells = true;
                // Steps are not bounded here, so At is also asked for cells beyond the edge and
                // must answer with something that matches no letter.
                for (size_t i = 1; i < word.size() && spells; ++i)
                    spells = board.At(r + int(i) * kRowStep[d], c + int(i) * kColStep[d]) == word[i];
                if (spells) visit(r, c, d);
            }
        }
}

// Brings a listed word to the form it has in the grid: "ice cream" becomes ICECREAM.
std::string WithoutBlanks(const std::string& word) {
    std::string letters;
    for (char ch : ToUpper(word))
        if (ch != ' ') letters.push_back(ch);
    return letters;
}

}  // namespace

int CountOccurrences(const Board& board, const std::string& word) {
    const std::string letters = WithoutBlanks(word);
    std::set<std::vector<std::pair<int, int>>> runs;
    ForEachRun(board, letters, [&](int r, int c, int d) {
        std::vector<std::pair<int, int>> cells;
        for (size_t i = 0; i < letters.size(); ++i)
            cells.emplace_back(r + int(i) * kRowStep[d], c + int(i) * kColStep[d]);
        // Sorting makes the key independent of reading direction. LEVEL in one row is visited from
        // both ends but gives the same five cells, so the set keeps one run; a one-letter word,
        // visited eight times per cell, also counts once per cell.
        std::sort(cells.begin(), cells.end());
        runs.insert(std::move(cells));
    });
    return int(runs.size());
}

std::vector<std::string> BlockedWordsIn(const Board& board, const std::vector<std::string>& blocked) {
    // The cells of each placed word, so that BASS may hold ASS and NIGHT may hold NIG, either way round.
    std::vector<std::set<std::pair<int, int>>> placed;
    for (const Board::WordPlacement& p : board.wordPlacements) {
        auto& cells = placed.emplace_back();
        // Blanks take no cell, so the length comes from the letters alone; counting them would
        // claim cells past the word's end.
        const int length = int(WithoutBlanks(p.word).size());
        for (int i = 0; i < length; ++i)
            cells.emplace(p.startingPosition.row + i * p.verticalDirection,
                          p.startingPosition.col + i * p.horizontalDirection);
    }
    std::vector<std::string> found;
    for (const std::string& word : blocked) {
        const std::string letters = WithoutBlanks(word);
        bool spelled = false;
        ForEachRun(board, letters, [&](int r, int c, int d) {
            const auto within = [&](const std::set<std::pair<int, int>>& cells) {
                // BASS has 4 cells against 3 for ASS, so it can excuse it; a placed ASS has 3 and
                // cannot.
                if (cells.size() <= letters.size()) return false;  // a word that is itself blocked is no excuse
                for (size_t i = 0; i < letters.size(); ++i)
                    if (!cells.contains({r + int(i) * kRowStep[d], c + int(i) * kColStep[d]})) return false;
                return true;
            };
            // One run outside the placed words is enough to report. The run must fit inside a
            // single word: letters shared out over two neighbouring words are not excused.
            if (std::none_of(placed.begin(), placed.end(), within)) spelled = true;
        });
        if (spelled) found.push_back(word);
    }
    return found;
}

std::string CheckLevel(const Board& board, const std::vector<std::string>& blocked) {
    if (board.words.empty()) return "the board has no words";
    for (const std::string& word : board.words) {
        // Zero fails as well as two or more, so a word missing from the grid is caught here.
        const int count = CountOccurrences(board, word);
        if (count != 1) return word + " lies in the grid " + std::to_string(count) + " times";
        // The hint and the found line are drawn from the placement, so it must name the word's one run.
        const std::string letters = WithoutBlanks(word);
        const auto placed =
            std::count_if(board.wordPlacements.begin(), board.wordPlacements.end(),
                          [&](const Board::WordPlacement& p) { return WithoutBlanks(p.word) == letters; });
        if (placed != 1) return word + " has " + std::to_string(placed) + " placements";
    }
    // Each listed word has exactly one placement by now, so unequal totals mean a placement for an
    // unlisted word or a repeated entry: CAT listed twice with one placement gives 1 against 2.
    if (board.wordPlacements.size() != board.words.size()) return "a placement names no word of the list";
    if (auto bad = BlockedWordsIn(board, blocked); !bad.empty()) return "the grid spells " + bad.front();
    return {};
}

}  // namespace zirra::wordsearch
