/*
 * Finds the places where unfound words can be read by filing each word under its first and its
 * last letter, then narrowing the candidates cell by cell along a row or a column until one
 * completes. A recorded word leaves both indexes, so later searches pass it by. The spans found
 * this way are the input of the hint functions: SelectHint advances one word's entry in the
 * caller's map, and TileHintCells turns such a map into board cells by way of GetHintTileRowCol.
 */
#include "wordblocks/selectable_words.h"

#include <algorithm>

#include <fmt/format.h>

namespace zirra::wordblocks {
namespace {

using Index = std::map<char, std::vector<std::string>>;

// Removes one copy of the word. An emptied letter loses its key as well, because
// UpdateSelectableWords takes the mere presence of a key to mean that a word still starts or ends
// there.
void Drop(Index& index, char letter, const std::string& word) {
    auto it = index.find(letter);
    if (it == index.end()) return;
    auto& words = it->second;
    if (auto found = std::find(words.begin(), words.end(), word); found != words.end()) words.erase(found);
    if (words.empty()) index.erase(it);
}

// One search from (row, col) along a row (dr 0, dc 1) or a column (dr 1, dc 0).
void Search(const BoardData& board, int row, int col, int dr, int dc, Index& byFirst, Index& byLast,
            std::vector<SelectableWord>& found) {
    const char letter = board.At(row, col);
    // Copies, because the narrowing below removes candidates that other start cells must still be
    // able to try.
    std::vector<std::string> forward, reversed;
    if (auto it = byFirst.find(letter); it != byFirst.end()) forward = it->second;
    if (auto it = byLast.find(letter); it != byLast.end()) reversed = it->second;
    for (int k = 1; !(forward.empty() && reversed.empty()); ++k) {
        const int r = row + dr * k, c = col + dc * k;
        if (!board.Contains(r, c)) return;
        // A zero cell clears both lists and so ends the search: no word is read across a gap.
        const char here = board.At(r, c);
        // Indexed words have two letters or more, so letter k exists until the word completes.
        std::erase_if(forward, [&](const std::string& w) { return here == 0 || w[size_t(k)] != here; });
        // Read from the word's end. For "CAT", with T on the start cell, k = 1 must show w[1] =
        // 'A' and k = 2 must show w[0] = 'C'.
        std::erase_if(reversed, [&](const std::string& w) { return here == 0 || w[w.size() - 1 - size_t(k)] != here; });
        auto complete = [k](const std::string& w) { return int(w.size()) - 1 == k; };
        const std::string* winner = nullptr;
        bool isReversed = false;
        // Forward comes first, so a palindrome, which is in both lists, is recorded as not
        // reversed.
        if (auto it = std::find_if(forward.begin(), forward.end(), complete); it != forward.end()) {
            winner = &*it;
        } else if (auto back = std::find_if(reversed.begin(), reversed.end(), complete); back != reversed.end()) {
            winner = &*back;
            isReversed = true;
        }
        if (!winner) continue;
        const std::string word = *winner;
        found.push_back({word, row, col, dr == 1, isReversed});
        Drop(byFirst, word.front(), word);
        Drop(byLast, word.back(), word);
        return;
    }
}

}  // namespace

std::string ToString(const SelectableWord& w) {
    return fmt::format("{} row:{} col{} isVert:{} isRev:{}", w.word, w.startRow, w.startCol, w.isVertical,
                       w.isReversed);
}

std::vector<SelectableWord> UpdateSelectableWords(const BoardData& board, const std::vector<std::string>& unfound) {
    std::vector<SelectableWord> found;
    Index byFirst, byLast;
    std::vector<std::string> single;
    for (const auto& word : unfound) {
        // Empty words match neither branch, which keeps front() and back() from being called on an
        // empty string.
        if (word.size() == 1) {
            single.push_back(word);
        } else if (word.size() > 1) {
            byFirst[word.front()].push_back(word);
            byLast[word.back()].push_back(word);
        }
    }
    auto starts = [&](char letter) { return byFirst.contains(letter) || byLast.contains(letter); };
    for (int row = 0; row < board.rows; ++row) {
        for (int col = 0; col < board.cols; ++col) {
            const char letter = board.At(row, col);
            if (letter == BoardData::Empty) continue;
            // A one-letter word is read by tapping its tile.
            for (auto it = single.begin(); it != single.end();) {
                if ((*it)[0] != letter) {
                    ++it;
                    continue;
                }
                found.push_back({*it, row, col, false, false});
                it = single.erase(it);
            }
            if (!starts(letter)) continue;
            Search(board, row, col, 0, 1, byFirst, byLast, found);
            // Asked again because the row search may just have dropped the last word filed under
            // this letter.
            if (starts(letter)) Search(board, row, col, 1, 0, byFirst, byLast, found);
        }
    }
    return found;
}

// The start is the low end of the span in either direction. A reversed three-letter word starting
// at column 2 has letter 0 at column 4 and letter 2 at column 2.
CellPos GetHintTileRowCol(const SelectableWord& w, int i) {
    const int along = w.isReversed ? int(w.word.size()) - 1 - i : i;
    return w.isVertical ? CellPos{w.startRow + along, w.startCol} : CellPos{w.startRow, w.startCol + along};
}

std::optional<HintTarget> SelectHint(const std::vector<SelectableWord>& words, std::map<std::string, int>& hints) {
    const SelectableWord* best = nullptr;
    int bestIndex = 0;
    for (const SelectableWord& w : words) {
        auto it = hints.find(w.word);
        const int next = it == hints.end() ? 0 : it->second + 1;
        // An entry already on the last letter gives next == size, so a fully hinted word drops
        // out.
        if (next >= int(w.word.size())) continue;
        // The strict comparison keeps the earlier word on a tie. With next indexes 2, 0 and 0, the
        // second word is chosen.
        if (!best || next < bestIndex) best = &w, bestIndex = next;
    }
    if (!best) return std::nullopt;
    hints[best->word] = bestIndex;
    return HintTarget{best->word, bestIndex};
}

std::vector<CellPos> TileHintCells(const std::vector<SelectableWord>& words, const std::map<std::string, int>& hints) {
    std::vector<CellPos> cells;
    for (const SelectableWord& w : words) {
        auto it = hints.find(w.word);
        if (it == hints.end()) continue;
        // The entry is the index of the last hinted letter, so entry 1 marks letters 0 and 1. An
        // entry beyond the word is cut to its last letter.
        for (int i = 0; i <= std::min(it->second, int(w.word.size()) - 1); ++i)
            cells.push_back(GetHintTileRowCol(w, i));
    }
    return cells;
}

}  // namespace zirra::wordblocks
