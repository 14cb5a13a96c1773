/*
 * Pins down the arithmetic and the tables behind the home lists: which row a list opens on or
 * moves to for a given player, and which label, difficulty or unlock level belongs to an index.
 * The index and table tests call plain functions with literal input. The one in the middle reads a
 * real preference store from HomeFixture and never boots its world.
 */
#include "home/lists/drawer_requests.h"

#include <gtest/gtest.h>

#include "home/lists/card_looks.h"
#include "home_fixture.h"

namespace zirra::home {
namespace {

TEST(DrawerRequests, IndicesFollowThePlayersStanding) {
    struct Case {
        int rank, max, level;
        int initialShow, tabJump, tabGlide, rankNear, rankGame;
    };
    for (const Case& c : {
             // The glide goes to max - level - 1 (50 - 48 - 1 = 1), and the jump lands five rows
             // from there: 49 - 5, 39 + 5, 1 + 5. Near the last level the initial row stops
             // following max - level and gives 5 instead of 2.
             Case{1000000, 50, 0, 50, 44, 49, 999998, 999008},
             Case{1000000, 50, 10, 40, 44, 39, 999998, 999008},
             Case{7, 50, 48, 5, 6, 1, 5, 1015},
         }) {
        const DrawerStanding s{c.rank, c.max, c.level};
        EXPECT_EQ(drawer_index::LevelMapInitialShow(s), c.initialShow) << c.level;
        EXPECT_EQ(drawer_index::LevelMapBottomMenuJump(s), c.tabJump) << c.level;
        EXPECT_EQ(drawer_index::LevelMapBottomMenuGlide(s), c.tabGlide) << c.level;
        EXPECT_EQ(drawer_index::RankNearPlayer(s), c.rankNear);
        EXPECT_EQ(drawer_index::RankGameInitial(s), c.rankGame);
    }
}

TEST_F(HomeFixture, StandingReadsTheStoreWithItsDefaultsAndFloorsTheLevel) {
    // The second argument is what levelMax falls back to while the store has no value for it.
    DrawerStanding none = ReadStanding(prefs.get(), 200);
    EXPECT_EQ(none.rank, 1000000);
    EXPECT_EQ(none.levelMax, 200);
    prefs->SetInt("LevelMap_levelForYou", -4);
    prefs->SetInt("LevelMap_levelMax", 50);
    DrawerStanding stored = ReadStanding(prefs.get());
    EXPECT_EQ(stored.levelForYou, 0);
    EXPECT_EQ(stored.levelMax, 50);
}

TEST(CardLooks, LabelsDifficultiesAndPetLevelsByIndex) {
    EXPECT_EQ(CategoryLabel(0), "Zirra Groups");
    EXPECT_EQ(CategoryLabel(14), "Zirra Female Idlos");
    EXPECT_EQ(CategoryLabel(20), "???");
    EXPECT_EQ(CategoryLabel(21), "Halcyra");
    EXPECT_EQ(DifficultyOf(4).challengeStars, 5);
    EXPECT_EQ(DifficultyOf(5).difficultyTextId, 43);
    EXPECT_EQ(DifficultyOf(6).petStars, 50);
    EXPECT_EQ(PetUnlockLevel(0), 1);
    EXPECT_EQ(PetUnlockLevel(22), 900);
    EXPECT_EQ(PetUnlockLevel(23), 1000);
}

}  // namespace
}  // namespace zirra::home
