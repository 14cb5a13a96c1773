/*
 * Checks how levels are numbered across packs and categories, and the locking, completion and
 * next-level rules that rest on those numbers. Packs are made from nested lists of counts, so each
 * expectation can be worked out from the shape alone. CreateCategoryLevelDatas turns the level
 * files into numbered levels, so it runs before any question is asked, and again when a text is
 * changed. A single number, the last completed level, stands for the player's progress.
 */
#include "wordconnect/level_order.h"

#include <gtest/gtest.h>

#include "platform/log.h"

namespace zirra::wordconnect {
namespace {

std::string OneWordLevel(int n) {
    return fmt::format(R"({{"id":"{}","letters":"CAT","rowCount":1,"colCount":3,"words":[{{"word":"CAT"}}]}})", n);
}

// Packs of categories, each category given by its number of levels; every level playable.
PackList MakePacks(std::vector<std::vector<int>> shape) {
    PackList packs;
    // Counts on through all packs, so no two levels of a list share an id.
    int n = 0;
    for (const auto& categories : shape) {
        auto pack = std::make_shared<PackInfo>();
        for (int levels : categories) {
            auto category = std::make_shared<CategoryInfo>();
            // Restarts at c0 in each pack; the name shows up in the log line checked at the end.
            category->displayName = fmt::format("c{}", pack->categoryInfos.size());
            for (int i = 0; i < levels; ++i) category->levelFiles.push_back({"", OneWordLevel(++n)});
            pack->categoryInfos.push_back(std::move(category));
        }
        packs.push_back(std::move(pack));
    }
    CreateCategoryLevelDatas(packs);
    return packs;
}

const LevelData& Level(const PackList& packs, int pack, int category, int index) {
    return *packs[size_t(pack)]->categoryInfos[size_t(category)]->LevelDatas[size_t(index)];
}

TEST(LevelOrder, NumbersLevelsOverTheGamePackAndCategory) {
    PackList packs = MakePacks({{2, 1}, {0, 2}});
    const LevelData& third = Level(packs, 0, 1, 0);
    EXPECT_EQ(third.GameLevelNumber, 3);
    EXPECT_EQ(third.PackLevelNumber, 3);
    EXPECT_EQ(third.CategoryLevelNumber, 1);
    // The empty category keeps its place as index 0 but uses up no number, so the pack's first
    // level sits at category 1. Indices count from 0, numbers from 1.
    const LevelData& fourth = Level(packs, 1, 1, 0);
    EXPECT_EQ(std::tuple(fourth.PackIndex, fourth.CategoryIndex, fourth.LevelIndex), std::tuple(1, 1, 0));
    EXPECT_EQ(std::tuple(fourth.GameLevelNumber, fourth.PackLevelNumber, fourth.CategoryLevelNumber),
              std::tuple(4, 1, 1));
    EXPECT_FALSE(fourth.IsLoaded());  // numbering parses nothing
}

TEST(LevelOrder, LocksEveryLevelAfterTheNextOne) {
    PackList packs = MakePacks({{3, 3}, {2}});
    PackList emptyPack = MakePacks({{0}});
    const CategoryInfo& empty = *emptyPack[0]->categoryInfos[0];
    // After level 5, level 6 is open and 7 is the first locked one, even though 6 ends its pack.
    // After 8 there is nothing left to lock.
    struct Case {
        int lastCompleted;
        int firstLocked;  // 0: none
    } cases[] = {{0, 2}, {5, 7}, {8, 0}};
    for (const Case& c : cases)
        for (const auto& pack : packs)
            for (const auto& category : pack->categoryInfos)
                for (const auto& level : category->LevelDatas) {
                    bool locked = c.firstLocked && level->GameLevelNumber >= c.firstLocked;
                    EXPECT_EQ(IsLevelLocked(packs, *level, c.lastCompleted), locked) << level->GameLevelNumber;
                    EXPECT_EQ(IsLevelCompleted(*level, c.lastCompleted), level->GameLevelNumber <= c.lastCompleted);
                }
    // This category holds levels 4 to 6. After 3 its first level is the next one, so it is open;
    // after 1 the next is 2, still in the category before.
    EXPECT_FALSE(IsCategoryLocked(packs, *packs[0]->categoryInfos[1], 3));
    EXPECT_TRUE(IsCategoryLocked(packs, *packs[0]->categoryInfos[1], 1));
    EXPECT_FALSE(IsCategoryCompleted(*packs[0]->categoryInfos[1], 5));
    EXPECT_TRUE(IsCategoryCompleted(*packs[0]->categoryInfos[1], 6));
    // An empty category is neither locked nor completed, whatever the progress.
    EXPECT_FALSE(IsCategoryLocked(packs, empty, 0));
    EXPECT_FALSE(IsCategoryCompleted(empty, 100));
    EXPECT_TRUE(IsPackCompleted(*packs[0], 6));
    EXPECT_FALSE(IsLastLevelInGameCompleted(packs, 7));
    EXPECT_TRUE(IsLastLevelInGameCompleted(packs, 8));
    PackList endsEmpty = MakePacks({{2, 0}});
    EXPECT_FALSE(IsPackCompleted(*endsEmpty[0], 100));  // its last category is empty
}

TEST(LevelOrder, FindsLevelsByNumberAndWhatComesNext) {
    PackList packs = MakePacks({{2, 0, 1}, {0}, {2}});
    auto place = FindLevel(packs, 3);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->level()->GameLevelNumber, 3);
    EXPECT_EQ(place->category, packs[0]->categoryInfos[2]);
    // There are five levels here, so 6 and 0 fall just off either end.
    EXPECT_FALSE(FindLevel(packs, 6));
    EXPECT_FALSE(FindLevel(packs, 0));

    // On in the category, past an empty category, past an empty pack, then none.
    std::vector<int> order;
    for (auto next = FindLevel(packs, 1); next; next = GetNextLevel(packs, *next->level()))
        order.push_back(next->level()->GameLevelNumber);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(IsLastLevel(packs, Level(packs, 2, 0, 1)));
    EXPECT_FALSE(IsLastLevel(packs, Level(packs, 2, 0, 0)));
}

TEST(LevelOrder, ARefusedLevelHoldsNoOneBack) {
    PackList packs = MakePacks({{5}});
    auto& files = packs[0]->categoryInfos[0]->levelFiles;
    files[1].text = "";
    files[2].text = "{ broken";
    LogCapture log;
    // The levels from MakePacks were made with the good texts, so they are built again, now with
    // the log captured.
    CreateCategoryLevelDatas(packs);
    const auto& levels = packs[0]->categoryInfos[0]->LevelDatas;
    EXPECT_FALSE(levels[1]->IsPlayable());
    EXPECT_FALSE(IsLevelLocked(packs, *levels[3], 1));  // 2 and 3 cannot be played
    // Refused levels are passed over, but only up to the next playable one: after 1 that is level
    // 4, and 5 still waits for it.
    EXPECT_TRUE(IsLevelLocked(packs, *levels[4], 1));
    EXPECT_EQ(NextLevelToPlay(packs, 1)->level()->GameLevelNumber, 4);
    EXPECT_EQ(NextLevelToPlay(packs, 0)->level()->GameLevelNumber, 1);
    EXPECT_FALSE(NextLevelToPlay(packs, 5));
    auto entries = log.Take();
    // Read after all the questions above, so asking about refused levels more than once must not
    // add lines.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, "Null level file in category: c0");
}

}  // namespace
}  // namespace zirra::wordconnect
