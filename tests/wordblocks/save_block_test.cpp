/*
 * Checks the JSON block in which GameState keeps its progress, in both directions. One test pins
 * the exact text written, key order included, then loads it and writes it again to show that
 * nothing is lost. The others load incomplete or damaged blocks and check what each part falls
 * back to. Hints must be configured before loading, as their start amounts fill in whatever the
 * save lacks.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "boards.h"
#include "framework/utilities.h"
#include "platform/log.h"
#include "wordblocks/game_state.h"

namespace zirra::wordblocks {
namespace {

GameState Configured() {
    GameState game;
    game.hintInfos = {{"shuffle", 3, 30}, {"letter", 1, 10}, {"tile", 2, 20}};
    return game;
}

JsonValue Parse(const std::string& text) {
    // The parse result is used without a check, so the text passed in must be valid JSON.
    return *JsonValue::Parse(text);
}

// The block as the save files write it.
std::string Written(const GameState& game) {
    return Utilities::ConvertToJsonString(game.Save());
}

TEST(SaveBlock, AFirstRunGivesEveryHintItsStartAmountAndNoProgress) {
    GameState game = Configured();
    game.LoadSaveData(false, {});
    // The map sorts by id, so the order differs from that of hintInfos; the written block follows
    // the map.
    EXPECT_EQ(game.HintAmounts, (std::map<std::string, int>{{"letter", 1}, {"shuffle", 3}, {"tile", 2}}));
    EXPECT_EQ(game.LastCompletedLevel, 0);
    EXPECT_TRUE(game.levelSaveDatas.empty());
}

TEST(SaveBlock, ALevelInProgressComesBackAsItWasWrittenInTheBlocksKeyOrder) {
    GameState game = Configured();
    game.LoadSaveData(false, {});
    game.LastCompletedLevel = 4;
    game.NumExtraWordLettersFound = 7;
    auto record = std::make_shared<LevelSaveData>();
    record->wordsInLevel = {"OX", "CAT"};
    record->foundLevelWords = {"CAT", "OX"};
    record->foundExtraWords = {"ACT"};
    record->letterHints = {{"CAT", 1}};
    record->tileHints = {{"OX", 0}};
    // X and A form row 0, so they are the first row of the written grid, and the empty cell above
    // A is written as a dash.
    record->boardData = Board({"O.", "XA"});
    game.levelSaveDatas[5] = record;
    // An untouched record covers the empty forms: the key board_data is left out, and an empty
    // found_words must load as no words rather than as one empty word.
    game.levelSaveDatas[6] = std::make_shared<LevelSaveData>();
    const std::string text = Written(game);
    EXPECT_EQ(text,
              R"({"last_level_completed":4,"extra_letters":7,"hint_amounts":[{"key":"letter","value":1},)"
              R"({"key":"shuffle","value":3},{"key":"tile","value":2}],"level_save_data":[{"level_number":5,)"
              R"("words_in_level":["OX","CAT"],"found_words":"CAT,OX","found_extra_words":"ACT",)"
              R"("letter_hints":[{"key":"CAT","value":1}],"tile_hints":[{"key":"OX","value":0}],)"
              R"("board_data":{"rows":2,"cols":2,"grid":[["X","A"],["O","-"]]}},{"level_number":6,)"
              R"("words_in_level":[],"found_words":"","found_extra_words":"","letter_hints":[],"tile_hints":[]}]})");

    GameState loaded = Configured();
    loaded.LoadSaveData(true, Parse(text));
    EXPECT_EQ(loaded.LastCompletedLevel, 4);
    EXPECT_EQ(loaded.NumExtraWordLettersFound, 7);
    const LevelSaveData& back = *loaded.levelSaveDatas.at(5);
    EXPECT_EQ(back.wordsInLevel, record->wordsInLevel);
    EXPECT_EQ(back.foundLevelWords, record->foundLevelWords);
    EXPECT_EQ(back.foundExtraWords, record->foundExtraWords);
    EXPECT_EQ(back.letterHints, record->letterHints);
    EXPECT_EQ(back.tileHints, record->tileHints);
    EXPECT_EQ(back.boardData, record->boardData);
    EXPECT_EQ(back.boardData->At(1, 1), BoardData::Empty);
    EXPECT_TRUE(loaded.levelSaveDatas.at(6)->foundLevelWords.empty());
    EXPECT_FALSE(loaded.levelSaveDatas.at(6)->boardData);
    // Writing the loaded state again also covers fields that the checks above do not compare.
    EXPECT_EQ(Written(loaded), text);
}

TEST(SaveBlock, AMissingHintHasItsStartAmountAndAMalformedBoardIsDropped) {
    LogCapture log;
    GameState game = Configured();
    // Level 1 has a cell with no letter, level 2 promises two rows but has one, and the first
    // entry for level 3 has its O above an empty cell.
    game.LoadSaveData(true, Parse(R"({"last_level_completed":2,"hint_amounts":[{"key":"letter","value":5}],
        "level_save_data":[
          {"level_number":1,"words_in_level":["OX"],"board_data":{"rows":1,"cols":2,"grid":[["O",""]]}},
          {"level_number":2,"words_in_level":["OX"],"board_data":{"rows":2,"cols":2,"grid":[["O","X"]]}},
          {"level_number":3,"words_in_level":["OX"],"board_data":{"rows":2,"cols":1,"grid":[["-"],["O"]]}},
          {"level_number":3,"words_in_level":["CAT"],"found_words":"CAT"}]})"));
    EXPECT_EQ(game.HintAmounts, (std::map<std::string, int>{{"letter", 5}, {"shuffle", 3}, {"tile", 2}}));
    // Only the board is dropped; the rest of the record stays.
    for (int level : {1, 2}) {
        EXPECT_FALSE(game.levelSaveDatas.at(level)->boardData) << level;
        EXPECT_EQ(game.levelSaveDatas.at(level)->wordsInLevel, std::vector<std::string>{"OX"});
    }
    EXPECT_EQ(game.levelSaveDatas.at(3)->wordsInLevel, std::vector<std::string>{"CAT"});  // the later one wins
    // One warning for each of the three bad boards.
    EXPECT_EQ(log.Take(LogLevel::Warning).size(), 3u);
}

// A damaged last level is held where the next level's number is still a number.
TEST(SaveBlock, ALastLevelOutOfRangeIsHeldInside) {
    // The first value is the largest 32-bit int, where adding one for the next level would
    // overflow. The last is a JSON string, not a number, and counts as 0.
    for (const auto& [stored, loaded] : {std::pair{"2147483647", kMostLevels}, {"-5", 0}, {"\"7\"", 0}}) {
        GameState game = Configured();
        // The stored text goes into the JSON as it is; doubled braces are how fmt writes a single
        // one.
        game.LoadSaveData(true, Parse(fmt::format(R"({{"last_level_completed":{}}})", stored)));
        EXPECT_EQ(game.LastCompletedLevel, loaded) << stored;
    }
}

}  // namespace
}  // namespace zirra::wordblocks
