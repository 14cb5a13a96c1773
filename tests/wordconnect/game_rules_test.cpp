/*
 * Plays small levels without a scene, to pin down how words are judged, letters revealed, hints
 * chosen, points counted and a finished level paid. Finding a word or taking a hint writes to the
 * level's save record, and the judging and hint functions read it back. Completion works one step
 * higher, on the pack list, the save block and the coins: it changes the last two in place and
 * returns the figures to show, or nothing when the level was already settled.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "wordconnect/hints.h"
#include "wordconnect/level_completion.h"
#include "wordconnect/word_checks.h"

namespace zirra::wordconnect {
namespace {

// E A T .
// . . E .
// . . A T     EAT across, TEA down from its T, AT across from TEA's A; level order AT, EAT, TEA.
std::string SmallCrossword(const std::string& id = "x") {
    // Doubled braces come out as single ones in fmt, leaving the id as the one value filled in.
    // The save block keeps its records by id, so levels played from the same block need different
    // ids.
    return fmt::format(R"({{"id":"{}","letters":"TEA","rowCount":3,"colCount":4,"words":[
        {{"word":"EAT","vertical":false,"rowIndex":0,"colIndex":0}},
        {{"word":"TEA","vertical":true,"rowIndex":0,"colIndex":2}},
        {{"word":"AT","vertical":false,"rowIndex":2,"colIndex":2}}]}})",
                       id);
}

// Members are built in the order they are declared: the record needs the level, and the references
// point into the level's own word list. That list puts AT first although the JSON names EAT first.
struct Fixture : ::testing::Test {
    LevelData level{SmallCrossword()};
    LevelSaveData record{level};
    const WordData& at = level.Words()[0];
    const WordData& eat = level.Words()[1];
    const WordData& tea = level.Words()[2];
};

using WordRules = Fixture;

TEST_F(WordRules, JudgeFoundBeforeThenLevelWordsThenTheDictionary) {
    WordSet dictionary{"ate", "eta"};
    FoundWord(level, record, eat);
    FoundExtraWord(record, "ETA");
    EXPECT_EQ(record.extraWords, 1);
    // EAT and ETA were found above, and that is judged before anything else. Without a dictionary
    // TEA still counts as a level word, but ATE cannot be told from a wrong word and is Invalid.
    struct Case {
        const char* word;
        const WordSet* dictionary;
        WordVerdict verdict;
    } cases[] = {
        {"EAT", &dictionary, WordVerdict::AlreadyFound}, {"ETA", &dictionary, WordVerdict::AlreadyFound},
        {"TEA", &dictionary, WordVerdict::LevelWord},    {"TEA", nullptr, WordVerdict::LevelWord},
        {"ATE", &dictionary, WordVerdict::ExtraWord},    {"ATE", nullptr, WordVerdict::Invalid},
        {"TAE", &dictionary, WordVerdict::Invalid},
    };
    for (const Case& c : cases) EXPECT_EQ(JudgeWord(level, record, c.word, c.dictionary), c.verdict) << c.word;
}

TEST_F(WordRules, FindingAWordCompletesCrossingWordsWhoseOtherLettersAreShown) {
    // TEA's letter 1 is its E in row 1 and letter 2 its A in row 2, which is also the A of AT.
    RevealLetterForHint(level, record, {&tea, 1});
    auto reveal = RevealLetterForHint(level, record, {&tea, 2});
    EXPECT_FALSE(reveal.wordCompleted);         // its T still hidden
    EXPECT_TRUE(reveal.crossingWords.empty());  // AT's T still hidden

    // EAT shows the T in row 0, column 2, the last letter TEA lacked, so TEA counts as found too.
    // AT still lacks its own T in row 2, column 3.
    auto crossing = FoundWord(level, record, eat);
    ASSERT_EQ(crossing.size(), 1u);
    EXPECT_EQ(crossing[0], &tea);
    EXPECT_EQ(record.foundWords, (std::vector<std::string>{"EAT", "TEA"}));
    EXPECT_EQ(record.characterGrid[1], (std::vector<char>{'\0', '\0', 'E', '\0'}));
    EXPECT_FALSE(AllWordsFound(level, record));

    // The last hidden letter completes AT by hint.
    reveal = RevealLetterForHint(level, record, {&at, 1});
    EXPECT_TRUE(reveal.wordCompleted);
    EXPECT_TRUE(AllWordsFound(level, record));
    // AT's A was shown by a hint given for TEA, so it is not marked here; only the T was asked for
    // through AT.
    EXPECT_EQ(record.hintIndicesUsed.at("AT"), (std::vector<bool>{false, true}));
}

TEST_F(WordRules, TheLetterHintTakesTheEarliestHiddenLetterAndNothingWhenNoneIsLeft) {
    auto hint = NextLetterHint(level, record);
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->word, &at);  // AT, EAT and TEA all start hidden; AT comes first
    EXPECT_EQ(hint->letterIndex, 0);

    RevealLetterForHint(level, record, *hint);
    FoundWord(level, record, tea);
    EXPECT_EQ(GetHintIndex(record, tea), -1);  // found
    EXPECT_EQ(GetHintIndex(record, at), 1);    // its A is hinted, its T hidden
    hint = NextLetterHint(level, record);      // EAT's E comes earlier in its word than AT's T
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->word, &eat);
    EXPECT_EQ(hint->letterIndex, 0);

    for (const WordData& w : level.Words()) FoundWord(level, record, w);
    EXPECT_FALSE(NextLetterHint(level, record));
}

TEST_F(WordRules, TheMultiHintRevealsWhatIsLeftAndTheTargetHintOnlyHiddenCells) {
    FoundWord(level, record, eat);
    FoundWord(level, record, at);
    Random random(3);
    // The seed cannot matter here: five letters are asked for, but EAT and AT together show every
    // letter except the one in row 1, column 2.
    auto letters = MultiHintLetters(level, record, 5, random);
    ASSERT_EQ(letters.size(), 1u);  // only TEA's E is hidden
    EXPECT_EQ(letters[0].word, &tea);
    EXPECT_EQ(letters[0].letterIndex, 1);

    EXPECT_FALSE(TargetHintLetter(level, record, 0, 0));  // shown
    EXPECT_FALSE(TargetHintLetter(level, record, 1, 0));  // no cell
    EXPECT_FALSE(TargetHintLetter(level, record, 9, 9));  // off the board
    // The arguments are row, then column, counted from 0. This cell is TEA's E, the last hidden
    // one, so revealing it finishes the level.
    auto target = TargetHintLetter(level, record, 1, 2);
    ASSERT_TRUE(target);
    EXPECT_TRUE(RevealLetterForHint(level, record, *target).wordCompleted);
    EXPECT_TRUE(AllWordsFound(level, record));
    EXPECT_TRUE(MultiHintLetters(level, record, 5, random).empty());
}

TEST(LevelGamePoints, AreLettersTimesTheRoundedRootOfTheNumber) {
    struct Case {
        int number;
        const char* letters;
        int points;
    } cases[] = {{1, "ABCD", 4}, {3, "ABCDE", 10}, {10, "ABCDEF", 18}, {12, "ABC", 9}, {200, "ABCDEFG", 98}};
    // Level 3 with five letters: the root 1.73 rounds to 2, giving 10, where cutting it off would
    // give 5. Level 12 goes the other way, 3.46 to 3, so three letters give 9.
    for (const Case& c : cases) {
        LevelData level(
            fmt::format(R"({{"letters":"{}","rowCount":1,"colCount":3,"words":[{{"word":"ABC"}}]}})", c.letters));
        level.GameLevelNumber = c.number;
        EXPECT_EQ(LevelGamePoints(level), c.points) << c.number;
    }
}

TEST(LevelCompletion, PaysOnceOnTheFirstCompletionAndTheCategoryPrizeAtItsEnd) {
    PackList packs{std::make_shared<PackInfo>()};
    for (int levels : {10, 1}) {
        auto category = std::make_shared<CategoryInfo>();
        category->coinsAwarded = 25;
        for (int i = 0; i < levels; ++i) category->levelFiles.push_back({"", SmallCrossword(fmt::format("l{}", i))});
        packs[0]->categoryInfos.push_back(category);
    }
    CreateCategoryLevelDatas(packs);
    SaveBlock block;
    block.LastCompletedLevelNumber = 9;
    block.GamePoints = 100;
    // RecordFor is asked on each call, which is what gives the replay below a fresh record after
    // the first one has left the block.
    auto play = [&](int category, int index) {
        auto data = packs[0]->categoryInfos[size_t(category)]->LevelDatas[size_t(index)];
        return ActiveLevel{packs[0], packs[0]->categoryInfos[size_t(category)], data, block.RecordFor(*data)};
    };
    int coins = 5;

    ActiveLevel tenth = play(0, 9);
    tenth.levelSaveData->extraWords = 2;
    // The last argument multiplies the coins but not the points: 5 + 2 x 25 = 55 for the category,
    // then 2 extra words x 2 make 59. The award still gives the plain 25 as categoryCoins.
    auto award = CompleteLevel(packs, block, tenth, coins, 2);
    ASSERT_TRUE(award);
    EXPECT_FALSE(award->replay);
    EXPECT_EQ(std::tuple(award->pointsBefore, award->pointsAwarded), std::tuple(100, 9));  // 3 letters x 3
    EXPECT_EQ(std::tuple(award->categoryCoins, award->coinsBeforeCategory, award->coinsAfterCategory),
              std::tuple(25, 5, 55));
    EXPECT_EQ(std::tuple(award->extraWords, award->coinsBeforeExtraWords, award->coinsAfterExtraWords),
              std::tuple(2, 55, 59));
    EXPECT_FALSE(award->lastLevelInGame);
    EXPECT_EQ(coins, 59);
    EXPECT_EQ(block.GamePoints, 109);
    EXPECT_EQ(block.LastCompletedLevelNumber, 10);
    EXPECT_FALSE(block.levelSaveDatas.contains("l9"));

    // Pressed again before the popup opens: nothing more.
    EXPECT_FALSE(CompleteLevel(packs, block, tenth, coins, 2));
    EXPECT_EQ(coins, 59);
    EXPECT_EQ(block.GamePoints, 109);

    // Played again from a fresh record: the popup shows a replay and nothing is paid.
    ActiveLevel again = play(0, 9);
    EXPECT_EQ(again.levelSaveData->extraWords, 0);
    again.levelSaveData->extraWords = 3;
    award = CompleteLevel(packs, block, again, coins, 2);
    ASSERT_TRUE(award);
    EXPECT_TRUE(award->replay);
    EXPECT_EQ(std::tuple(award->pointsAwarded, award->categoryCoins, award->extraWords), std::tuple(0, 0, 0));
    EXPECT_EQ(coins, 59);

    // Level 11 is alone in its category, so it ends both the category and the game; with a factor
    // of 1 the coins go from 59 to 84.
    award = CompleteLevel(packs, block, play(1, 0), coins, 1);
    ASSERT_TRUE(award);
    EXPECT_TRUE(award->lastLevelInGame);
    EXPECT_EQ(coins, 84);
}

// A refused last level of a category or of the game is never played, so the one before it closes both.
TEST(LevelCompletion, ARefusedLastLevelStillLetsTheCategoryAndTheGameEnd) {
    PackList packs{std::make_shared<PackInfo>()};
    for (int category = 0; category < 2; ++category) {
        auto info = std::make_shared<CategoryInfo>();
        info->coinsAwarded = 25;
        // The numbers run 1 and 2 in the first category, 3 and 4 in the second: the broken levels
        // 2 and 4 keep their numbers, which is why the next level to play after 1 is 3.
        info->levelFiles = {{"", SmallCrossword(fmt::format("c{}a", category))}, {"", "{ broken"}};
        packs[0]->categoryInfos.push_back(info);
    }
    LogCapture log;
    CreateCategoryLevelDatas(packs);
    SaveBlock block;
    int coins = 0;
    auto complete = [&](int category) {
        auto data = packs[0]->categoryInfos[size_t(category)]->LevelDatas[0];
        return CompleteLevel(packs, block,
                             {packs[0], packs[0]->categoryInfos[size_t(category)], data, block.RecordFor(*data)}, coins,
                             1);
    };
    auto award = complete(0);
    ASSERT_TRUE(award);
    EXPECT_EQ(award->categoryCoins, 25);
    EXPECT_FALSE(award->lastLevelInGame);
    EXPECT_TRUE(IsCategoryCompleted(*packs[0]->categoryInfos[0], block.LastCompletedLevelNumber));
    EXPECT_EQ(NextLevelToPlay(packs, block.LastCompletedLevelNumber)->level()->GameLevelNumber, 3);

    award = complete(1);
    ASSERT_TRUE(award);
    EXPECT_EQ(award->categoryCoins, 25);
    EXPECT_TRUE(award->lastLevelInGame);
    EXPECT_TRUE(IsLastLevelInGameCompleted(packs, block.LastCompletedLevelNumber));
    EXPECT_EQ(coins, 50);
}

}  // namespace
}  // namespace zirra::wordconnect
