/*
 * Checks the search for words that can be read on a board, and the hints that build on its result.
 * The search lists each find with its row, its column and two flags, for vertical and for
 * reversed. SelectHint uses that list to choose the next letter to reveal and records it in the
 * hint map, while TileHintCells turns such a map into cells to mark.
 */
#include "wordblocks/selectable_words.h"

#include <gtest/gtest.h>

#include "boards.h"

namespace zirra::wordblocks {
namespace {

TEST(SelectableWords, EachSearchRecordsTheFirstWordItCompletesForwardBeforeReversed) {
    // CAT wins the search from C; TAC, readable from the T, is not recorded.
    auto words = UpdateSelectableWords(Board({"CAT"}), {"CAT", "TAC"});
    EXPECT_EQ(words, (std::vector<SelectableWord>{{"CAT", 0, 0, false, false}}));
    // The position is that of the leftmost tile, even when the word starts at the other end.
    EXPECT_EQ(UpdateSelectableWords(Board({"TAC"}), {"CAT"}),
              (std::vector<SelectableWord>{{"CAT", 0, 0, false, true}}));
    EXPECT_EQ(UpdateSelectableWords(Board({"T.", "A.", "CX"}), {"CAT"}),
              (std::vector<SelectableWord>{{"CAT", 0, 0, true, false}}));
    // The upper row has a gap between C and T, and a word may not turn a corner through the row
    // below.
    EXPECT_TRUE(UpdateSelectableWords(Board({"C.T", "AAA"}), {"CAT"}).empty());
    EXPECT_EQ(ToString(words[0]), "CAT row:0 col0 isVert:false isRev:false");
}

TEST(SelectableWords, AOneLetterWordIsReadOnItsTileAndBreaksNothing) {
    auto words = UpdateSelectableWords(Board({"I..", "CAT"}), {"I", "A", "CAT", "Q"});
    // Results follow the board from row 0 upward, not the word list. A is found although its tile
    // is also part of CAT, and Q is on no tile.
    EXPECT_EQ(words, (std::vector<SelectableWord>{
                         {"CAT", 0, 0, false, false}, {"A", 0, 1, false, false}, {"I", 1, 0, false, false}}));
}

TEST(SelectableWords, HintsGoToTheLeastHintedReadableWordFirstInListOrder) {
    std::vector<SelectableWord> words = {{"CAT", 0, 0, false, false}, {"HORSE", 1, 0, false, false}};
    std::map<std::string, int> hints = {{"HORSE", 0}};
    std::vector<std::pair<std::string, int>> given;
    for (int i = 0; i < 3; ++i) {
        auto target = SelectHint(words, hints);
        ASSERT_TRUE(target);
        given.emplace_back(target->word, target->index);
    }
    // The map holds the index of the last letter shown, and a missing word has none. CAT therefore
    // goes first; at 0 each CAT wins the tie by list order, and at 1 against 0 it is HORSE's turn.
    EXPECT_EQ(given, (std::vector<std::pair<std::string, int>>{{"CAT", 0}, {"CAT", 1}, {"HORSE", 1}}));
    // Index 2 is the last letter of CAT, so nothing is left to reveal.
    std::map<std::string, int> full = {{"CAT", 2}};
    EXPECT_FALSE(SelectHint({words[0]}, full));
    EXPECT_FALSE(SelectHint({}, full));
}

TEST(SelectableWords, TileHintsMarkTheWordsFirstLettersWhereverItLies) {
    // Reversed and horizontal from column 2 with 4 letters: letters 0 and 1 lie in columns 5 and 4.
    std::vector<SelectableWord> words = {{"BIRD", 3, 2, false, true}, {"OX", 0, 0, true, false}};
    EXPECT_EQ(TileHintCells(words, {{"BIRD", 1}}), (std::vector<CellPos>{{3, 5}, {3, 4}}));
    // An index past the end of the word marks its two letters and no more.
    EXPECT_EQ(TileHintCells(words, {{"OX", 5}}), (std::vector<CellPos>{{0, 0}, {1, 0}}));
    EXPECT_TRUE(TileHintCells(words, {}).empty());
}

}  // namespace
}  // namespace zirra::wordblocks
