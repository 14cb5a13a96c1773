/*
 * Checks the level content that ships with the game, read from the content directory at test time.
 * One test looks at the packs and categories, the other walks the levels in playing order, holds
 * their words against the word lists and rebuilds each crossword on a grid of its own.
 * CrosswordFault returns the first thing wrong as text, so an empty result means a sound board and
 * a failure says what to mend.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <set>

#include "platform/log.h"
#include "wordconnect/dictionary.h"
#include "wordconnect/level_order.h"
#include "wordconnect/pack_table.h"

namespace zirra::wordconnect {
namespace {

constexpr int kPacks = 4, kCategories = 5, kLevelsPerCategory = 10;

// Gathers the lines of a word list, leaving out blank ones and those that start with #. A file
// that cannot be opened gives an empty set.
std::set<std::string> ListFile(const std::string& name) {
    std::set<std::string> words;
    std::ifstream in(std::string(ZIRRA_CONTENT_DIR) + "/wordconnect/" + name);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') words.insert(line);
    return words;
}

// What is wrong with the level's crossword, or empty: each word spelled from the wheel, every run of two or more
// cells across or down one of its words, and all its cells one connected piece.
std::string CrosswordFault(const LevelData& level) {
    std::array<int, 26> wheel{};
    for (char c : level.Letters()) {
        if (c < 'A' || c > 'Z') return "the wheel holds something other than A to Z";
        ++wheel[size_t(c - 'A')];
    }
    int rows = level.BoardRows(), cols = level.BoardCols();
    std::vector<std::string> grid(size_t(rows), std::string(size_t(cols), '.'));
    std::set<std::pair<std::string, bool>> placed;  // word and direction, each once
    for (const WordData& w : level.Words()) {
        // Each word starts from the full wheel: a letter may serve again in the next word but not
        // twice in one. With the wheel TEA, TEE fails because its second E takes the count to -1.
        std::array<int, 26> left = wheel;
        for (char c : w.Word)
            if (c < 'A' || c > 'Z' || --left[size_t(c - 'A')] < 0) return w.Word + " cannot be spelled from the wheel";
        // Needs a playable level: LevelData has then refused words that leave the board or
        // disagree where they cross, so the indices are in range and no letter is overwritten by a
        // different one.
        for (int i = 0; i < w.Length(); ++i) grid[size_t(w.RowOf(i))][size_t(w.ColOf(i))] = w.Word[size_t(i)];
        placed.insert({w.Word, w.IsVerticalOnBoard});
    }
    // Every run, read both ways, must be a word laid in that direction, and each word must be such a run.
    std::set<std::pair<std::string, bool>> runs;
    for (bool vertical : {false, true})
        for (int line = 0; line < (vertical ? cols : rows); ++line) {
            std::string run;
            // Goes one step past the edge, where cell is taken as '.', so that a run touching the
            // edge is closed like the others.
            for (int i = 0; i <= (vertical ? rows : cols); ++i) {
                int r = vertical ? i : line, c = vertical ? line : i;
                char cell = i < (vertical ? rows : cols) ? grid[size_t(r)][size_t(c)] : '.';
                if (cell != '.') {
                    run += cell;
                    continue;
                }
                // A single letter is no run: it belongs to a word in the other direction or stands
                // alone. The direction is part of the key, so the same word once across and once
                // down passes here.
                if (run.size() >= 2 && !runs.insert({run, vertical}).second) return run + " is on the board twice";
                run.clear();
            }
        }
    // Equality catches both kinds of fault: letters that touch by accident make a run that is no
    // word, and an E next to AT turns its run into ATE, so AT is missing.
    if (runs != placed) return "its runs of letters are not its words";
    // The same word on other cells was caught above as a repeated run. Laid twice on the same
    // cells it makes one run, and only the counts differ.
    if (level.Words().size() != placed.size()) return "a word is laid twice";

    // One piece: a flood from the first cell reaches every cell.
    std::vector<std::pair<int, int>> todo;
    int cells = 0, reached = 0;
    // The && counts letter cells alone, and !cells++ holds just for the first of them, which
    // becomes the start of the flood.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            if (grid[size_t(r)][size_t(c)] != '.' && !cells++) todo.push_back({r, c});
    while (!todo.empty()) {
        auto [r, c] = todo.back();
        todo.pop_back();
        // The bounds are tested before the grid is read, since neighbours are pushed unchecked. A
        // cell may be pushed several times, but its # mark lets it count once.
        if (r < 0 || c < 0 || r >= rows || c >= cols || grid[size_t(r)][size_t(c)] == '.' ||
            grid[size_t(r)][size_t(c)] == '#')
            continue;
        grid[size_t(r)][size_t(c)] = '#';
        ++reached;
        todo.insert(todo.end(), {{r + 1, c}, {r - 1, c}, {r, c + 1}, {r, c - 1}});
    }
    if (reached != cells) return "its crossword is in more than one piece";
    for (int r = 0; r < rows; ++r)
        if (grid[size_t(r)].find('#') == std::string::npos) return "its board has an empty row";
    return {};
}

TEST(ShippedLevels, FillFourPacksOfFiveCategoriesOfTenLevels) {
    LogCapture log;
    PackList packs = ReadPackTable(std::string(ZIRRA_CONTENT_DIR) + "/wordconnect");
    ASSERT_EQ(packs.size(), size_t(kPacks));
    std::set<std::string> names, backgrounds;
    std::set<std::array<float, 3>> colors;
    for (const auto& pack : packs) {
        names.insert(pack->packName);
        backgrounds.insert(pack->background);
        colors.insert({pack->color.r, pack->color.g, pack->color.b});
        ASSERT_EQ(pack->categoryInfos.size(), size_t(kCategories)) << pack->packName;
        for (const auto& category : pack->categoryInfos) {
            names.insert(category->displayName);
            EXPECT_GT(category->coinsAwarded, 0) << category->displayName;
            EXPECT_EQ(category->LevelDatas.size(), size_t(kLevelsPerCategory)) << category->displayName;
        }
    }
    // Packs and categories share one set, so all 4 + 4 * 5 = 24 names must differ from one
    // another.
    EXPECT_EQ(names.size(), size_t(kPacks + kPacks * kCategories));
    EXPECT_EQ(backgrounds.size(), size_t(kPacks));
    EXPECT_EQ(colors.size(), size_t(kPacks));
    for (const std::string& background : backgrounds)
        EXPECT_TRUE(std::ifstream(std::string(ZIRRA_CONTENT_DIR) + "/art/backgrounds/" + background)) << background;
    EXPECT_TRUE(log.Take().empty());
}

TEST(ShippedLevels, AreSoundCrosswordsOfCommonWordsGrowingInSize) {
    LogCapture log;
    PackList packs = ReadPackTable(std::string(ZIRRA_CONTENT_DIR) + "/wordconnect");
    WordSet dictionary = LoadExtraWords(ZIRRA_DICTIONARY);
    std::set<std::string> excluded = ListFile("blocked-words.txt");
    for (const std::string& word : ListFile("board-excluded.txt")) excluded.insert(word);
    const std::set<std::string> common = ListFile("board-words.txt");
    // Guards against a word list that was not found or was cut short.
    ASSERT_GT(common.size(), 1000u);
    std::set<std::string> ids, letterSets;
    int levels = 0, withCoins = 0;
    size_t lettersBefore = 0;
    for (auto place = FindLevel(packs, 1); place; place = GetNextLevel(packs, *place->level())) {
        const LevelData& level = *place->level();
        SCOPED_TRACE(level.Source());
        ++levels;
        ASSERT_TRUE(level.IsPlayable());
        EXPECT_TRUE(ids.insert(level.Id()).second) << "the id is taken";
        // Sorting makes the key independent of the order on the wheel: TEA and EAT both give AET,
        // so one set of letters cannot serve two levels.
        std::string key = level.Letters();
        std::sort(key.begin(), key.end());
        EXPECT_TRUE(letterSets.insert(key).second) << "another level has the letters " << key;
        EXPECT_GE(level.Letters().size(), lettersBefore);
        lettersBefore = level.Letters().size();
        EXPECT_EQ(CrosswordFault(level), "");
        bool coins = false;
        for (const WordData& w : level.Words()) {
            EXPECT_GE(w.Length(), 3) << w.Word;
            EXPECT_FALSE(excluded.contains(ToLower(w.Word))) << w.Word;
            EXPECT_TRUE(common.contains(ToLower(w.Word))) << w.Word << " is not a common word";
            EXPECT_TRUE(dictionary.contains(ToLower(w.Word))) << w.Word;
            for (int i : w.CoinIndices) EXPECT_TRUE(i >= 0 && i < w.Length()) << w.Word;
            coins = coins || !w.CoinIndices.empty();
        }
        // Adds 1 for a level with at least one coin cell, however many it has.
        withCoins += coins;
    }
    EXPECT_EQ(levels, kPacks * kCategories * kLevelsPerCategory);
    EXPECT_GT(withCoins, 20);
    EXPECT_LT(withCoins, levels);

    const LevelData& first = *FindLevel(packs, 1)->level();
    EXPECT_EQ(first.Letters().size(), 3u);
    EXPECT_EQ(first.Words().size(), 2u);
    // Level numbers start at 1 and run on through the packs, so the count of levels is also the
    // number of the last one.
    const LevelData& last = *FindLevel(packs, levels)->level();
    EXPECT_EQ(last.Letters().size(), 7u);
    EXPECT_GE(last.Words().size(), 9u);
    // Taken at the end because levels are parsed as they are read, so a complaint about one would
    // be logged during the walk.
    EXPECT_TRUE(log.Take().empty());
}

}  // namespace
}  // namespace zirra::wordconnect
