/*
 * Checks the progress kept for started levels and its way through JSON and back. A level yields a
 * fresh record of hidden letters; the block hands out one record per level id, saves the records
 * in the order the levels were started, and on loading takes them in before any level is there to
 * compare them with. The comparison comes in RecordFor, which swaps a record that does not fit its
 * level for a fresh one.
 */
#include "wordconnect/save_block.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace zirra::wordconnect {
namespace {

using Grid = std::vector<std::vector<char>>;

// AT across the top of a 2 x 3 board.
LevelData SmallLevel() {
    return LevelData(R"({"id":"small","letters":"TA","rowCount":2,"colCount":3,
        "words":[{"word":"AT","vertical":false,"rowIndex":0,"colIndex":0}]})");
}

TEST(LevelSaveData, StartsHiddenAndWritesFoundLetters) {
    LevelData level = SmallLevel();
    LevelSaveData record(level);
    // A space marks a letter cell still hidden, and a zero character a cell that belongs to no
    // word; the two must stay distinct, because a loaded grid is checked against the level by
    // them.
    EXPECT_EQ(record.characterGrid, (Grid{{' ', ' ', '\0'}, {'\0', '\0', '\0'}}));
    EXPECT_EQ(record.hintIndicesUsed.at("AT"), (std::vector<bool>{false, false}));
    EXPECT_TRUE(record.foundWords.empty());
    EXPECT_FALSE(record.IsCompleteOnGrid(level.Words()[0]));

    // WriteWord fills the grid but leaves the hint flags alone, so the saved flags below are still
    // false. Adding AT twice lists it once.
    record.WriteWord(level.Words()[0]);
    record.AddFound("AT");
    record.AddFound("AT");
    record.extraWords = 1;
    EXPECT_TRUE(record.IsCompleteOnGrid(level.Words()[0]));
    // Cells are saved as character codes: A is 65, T is 84 and a cell without a letter is 0.
    // Comparing the whole dump also pins the order of the keys.
    EXPECT_EQ(record.ToJson().dump(), R"({"found_words":["AT"],"hint_indices":[{"key":"AT","value":[false,false]}],)"
                                      R"("character_grid":[[65,84,0],[0,0,0]],"extra_words":1})");
}

TEST(SaveBlock, RoundTripsAndKeepsTheLastEntryOfAnId) {
    LevelData level = SmallLevel();
    SaveBlock block;
    block.GamePoints = 42;
    block.LastCompletedLevelNumber = 7;
    auto record = block.RecordFor(level);
    // Shows letter 1 of AT, the T, as a hint would: the grid and the hint flag are set separately,
    // and both must survive the round trip.
    record->WriteLetter(level.Words()[0], 1);
    record->hintIndicesUsed["AT"][1] = true;
    record->foundWords = {"TA"};
    auto text = block.Save().dump();
    EXPECT_EQ(text.find(R"({"levels":[{"id":"small","data":{"found_words":["TA"])"), 0u) << text;

    SaveBlock loaded;
    auto json = nlohmann::json::parse(text);
    loaded.LoadSaveData(true, &json);
    EXPECT_EQ(loaded.GamePoints, 42);
    EXPECT_EQ(loaded.LastCompletedLevelNumber, 7);
    auto again = loaded.RecordFor(level);
    EXPECT_EQ(again->characterGrid, record->characterGrid);
    EXPECT_EQ(again->hintIndicesUsed, record->hintIndicesUsed);
    EXPECT_EQ(again->foundWords, record->foundWords);

    // Two entries share the id a, so the later one with 2 extra words wins; the entry without an
    // id and the bare 5 are skipped. The points fall from 42 to 0 because loading replaces the old
    // values even where the text has none.
    auto twice = nlohmann::json::parse(R"({"levels":[{"id":"a","data":{"extra_words":1}},
        {"id":"a","data":{"extra_words":2}}, {"data":{}}, 5]})");
    loaded.LoadSaveData(true, &twice);
    ASSERT_EQ(loaded.levelSaveDatas.size(), 1u);
    EXPECT_EQ(loaded.levelSaveDatas.at("a")->extraWords, 2);
    EXPECT_EQ(loaded.GamePoints, 0);

    loaded.LoadSaveData(false, nullptr);  // a new player
    EXPECT_TRUE(loaded.levelSaveDatas.empty());
    EXPECT_EQ(loaded.LastCompletedLevelNumber, 0);
}

TEST(SaveBlock, ReplacesSavedProgressThatDoesNotFitItsLevel) {
    LevelData level = SmallLevel();
    // Beyond wrong sizes, the cases hold an A where AT needs its T, a hidden letter or a stray
    // code in a cell of no word, one hint flag for two letters, hints for a word the level lacks,
    // and found words without a grid.
    const char* misfits[] = {
        R"({"hint_indices":[{"key":"AT","value":[false,false]}],"character_grid":[[32,32,0]]})",  // a row short
        R"({"hint_indices":[{"key":"AT","value":[false,false]}],"character_grid":[[32,32],[0,0]]})",
        R"({"hint_indices":[{"key":"AT","value":[false,false]}],"character_grid":[[65,65,0],[0,0,0]]})",
        R"({"hint_indices":[{"key":"AT","value":[false,false]}],"character_grid":[[32,32,32],[0,0,0]]})",
        R"({"hint_indices":[{"key":"AT","value":[false,false]}],"character_grid":[[32,32,0],[0,0,9999]]})",
        R"({"hint_indices":[{"key":"AT","value":[false]}],"character_grid":[[32,32,0],[0,0,0]]})",
        R"({"hint_indices":[{"key":"TO","value":[false,false]}],"character_grid":[[32,32,0],[0,0,0]]})",
        R"({"found_words":["AT"]})",
    };
    for (const char* data : misfits) {
        auto json = nlohmann::json::parse(fmt::format(R"({{"levels":[{{"id":"small","data":{}}}]}})", data));
        SaveBlock block;
        block.LoadSaveData(true, &json);
        // Started after the load, so the single entry counted below comes from RecordFor.
        LogCapture log;
        auto record = block.RecordFor(level);
        EXPECT_EQ(record->characterGrid, LevelSaveData(level).characterGrid) << data;
        EXPECT_TRUE(record->foundWords.empty()) << data;
        // The replacement is stored in the block too, so the next save writes it instead of the
        // misfit.
        EXPECT_EQ(block.levelSaveDatas.at("small"), record);
        EXPECT_EQ(log.Take().size(), 1u) << data;
    }

    auto fits = nlohmann::json::parse(R"({"levels":[{"id":"small","data":{"found_words":["TA"],
        "hint_indices":[{"key":"AT","value":[true,false]}],"character_grid":[[65,32,0],[0,0,0]],"extra_words":1}}]})");
    SaveBlock block;
    block.LoadSaveData(true, &fits);
    // The one extra word shows that the loaded record was kept. Its found word TA is not on the
    // board, which does not make it a misfit.
    EXPECT_EQ(block.RecordFor(level)->extraWords, 1);
}

// Written as the levels were started and their words stand; read in any order.
TEST(SaveBlock, WritesLevelsInStartOrderAndHintsInLevelOrder) {
    // Shortest first: TA before BAT.
    LevelData level(R"({"id":"b","letters":"BAT","rowCount":2,"colCount":3,
        "words":[{"word":"BAT","vertical":false,"rowIndex":0,"colIndex":0},
                 {"word":"TA","vertical":true,"rowIndex":0,"colIndex":2}]})");
    // The id a is started second though it sorts before b, so writing the records sorted by id
    // would fail the check below. BAT and TA do the same for the hints.
    LevelData other(R"({"id":"a","letters":"TA","rowCount":1,"colCount":2,
        "words":[{"word":"AT","vertical":false,"rowIndex":0,"colIndex":0}]})");
    SaveBlock block;
    block.RecordFor(level);
    block.RecordFor(other);
    auto ids = [](const nlohmann::json& saved) {
        std::vector<std::string> found;
        for (const auto& entry : saved["levels"]) found.push_back(entry["id"]);
        return found;
    };
    nlohmann::json saved = nlohmann::json::parse(block.Save().dump());
    EXPECT_EQ(ids(saved), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(saved["levels"][0]["data"]["hint_indices"][0]["key"], "TA");

    SaveBlock loaded;
    loaded.LoadSaveData(true, &saved);
    EXPECT_EQ(ids(nlohmann::json::parse(loaded.Save().dump())), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(loaded.RecordFor(level)->ToJson()["hint_indices"][0]["key"], "TA");

    // Completed, then started again: it goes to the end.
    loaded.Remove(level);
    loaded.RecordFor(level);
    EXPECT_EQ(ids(nlohmann::json::parse(loaded.Save().dump())), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
}  // namespace zirra::wordconnect
