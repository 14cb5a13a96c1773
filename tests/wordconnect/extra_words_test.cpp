#include "wordconnect/extra_words.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/log.h"

namespace zirra::wordconnect {
namespace {

TEST(ExtraWords, ReadsOneTrimmedLowerCaseWordALine) {
    WordSet words = ParseExtraWords("Cat\r\n  dog \ncAt\nCAT\n\nfo\rx\nlast");
    EXPECT_EQ(words, (WordSet{"cat", "dog", "fox", "last"}));
    EXPECT_TRUE(IsExtraWord(words, "DOG"));
    EXPECT_FALSE(IsExtraWord(words, ""));
    EXPECT_TRUE(ParseExtraWords("").empty());
}

TEST(ExtraWords, AMissingFileGivesNoWordsAndALine) {
    LogCapture log;
    EXPECT_TRUE(LoadExtraWords("/nonexistent/words.txt").empty());
    EXPECT_EQ(log.Take().size(), 1u);
}

TEST(ExtraWords, TheBuiltDictionaryHoldsPlainWordsOnly) {
    WordSet words = LoadExtraWords(ZIRRA_DICTIONARY);
    EXPECT_GE(words.size(), 30000u);
    for (const char* common : {"cat", "at", "house", "garden", "painter"})
        EXPECT_TRUE(words.contains(common)) << common;
    for (const auto& word : words) {
        ASSERT_GE(word.size(), 2u) << word;
        ASSERT_LE(word.size(), 10u) << word;
        ASSERT_TRUE(std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; })) << word;
    }
    std::ifstream blocked(std::string(ZIRRA_CONTENT_DIR) + "/wordconnect/blocked-words.txt");
    int checked = 0;
    for (std::string line; std::getline(blocked, line);)
        if (!line.empty() && line[0] != '#') {
            EXPECT_FALSE(words.contains(line)) << line;
            ++checked;
        }
    EXPECT_GT(checked, 50);
    for (const char* abbreviation : {"etc", "mph", "mr"}) EXPECT_FALSE(words.contains(abbreviation)) << abbreviation;
}

}  // namespace
}  // namespace zirra::wordconnect
