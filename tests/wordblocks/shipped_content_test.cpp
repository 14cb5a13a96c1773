/*
 * Loads the real packs and dictionary from the paths set by the build, so a mistake in the content
 * fails here and not in play. It also checks that missing files give empty results and an error in
 * the log.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "wordblocks/extra_words.h"
#include "wordblocks/pack_info.h"

namespace zirra::wordblocks {
namespace {

TEST(ShippedContent, TenPacksOfTenPlayableLevelsInUpperCase) {
    LogCapture log;
    auto packs = LoadPacks(ZIRRA_CONTENT_DIR "/wordblocks");
    // Numbering comes first, since it fills the LevelDatas that the loop reads.
    NumberLevels(packs);
    ASSERT_EQ(packs.size(), 10u);
    for (const PackInfo& pack : packs) {
        EXPECT_EQ(pack.NumLevelsInPack(), 10) << pack.displayName;
        for (const auto& level : pack.LevelDatas) {
            EXPECT_TRUE(level->IsPlayable()) << level->Name();
            EXPECT_FALSE(level->Hint().empty()) << level->Name();
            for (const auto& word : level->Words())
                EXPECT_EQ(word.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << word;
        }
    }
    EXPECT_EQ(packs.back().ToLevelNumber, 100);
    // A repeated word in a level would log a warning, so this also shows that the levels have no
    // duplicates.
    EXPECT_TRUE(log.Take(LogLevel::Warning).empty());
}

TEST(ShippedContent, AMissingTableGivesNoPacksAndSaysWhich) {
    LogCapture log;
    EXPECT_TRUE(LoadPacks("/nonexistent").empty());
    auto errors = log.Take(LogLevel::Error);
    // An assertion, because the next line reads the first entry.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].text.find("packs.json"), std::string::npos);
}

TEST(ShippedContent, TheExtraWordsAreTheBuiltDictionaryInTheTilesCase) {
    // Lines are trimmed and put in upper case, blank ones are skipped, and the two spellings of
    // house become one entry.
    EXPECT_EQ(ParseExtraWords(" house \r\nTree\n\nhouse"), (WordSet{"HOUSE", "TREE"}));
    WordSet words = LoadExtraWords(ZIRRA_DICTIONARY);
    EXPECT_GT(words.size(), 10000u);
    EXPECT_TRUE(words.contains("HOUSE"));
    EXPECT_FALSE(words.contains("house"));
    // Capture starts after the real dictionary is loaded, so the one error counted comes from the
    // missing file.
    LogCapture log;
    EXPECT_TRUE(LoadExtraWords("/nonexistent/words.txt").empty());
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace zirra::wordblocks
