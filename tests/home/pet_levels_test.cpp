#include "home/pets/pet_levels.h"

#include <gtest/gtest.h>

#include "home_fixture.h"

namespace zirra::home {
namespace {

struct PetLevelsTest : HomeFixture {
    void Store(int pet, int level, int exp) {
        prefs->SetInt(PetKey(pet, "Level"), level);
        prefs->SetInt(PetKey(pet, "Exp"), exp);
    }
    int Level(int pet) { return prefs->GetInt(PetKey(pet, "Level")); }
};

TEST_F(PetLevelsTest, EachLevelStartsWhereThePreviousEnds) {
    EXPECT_EQ(PetKey(4, "Level"), "Pet.004.Level");
    EXPECT_EQ(PetLevelTable(8)->start, 1880);
    EXPECT_EQ(PetLevelTable(13)->start, 88880);
    EXPECT_EQ(PetLevelTable(13)->width, 100000);
    EXPECT_FALSE(PetLevelTable(0));
    EXPECT_FALSE(PetLevelTable(14));
}

// Each check moves the level one step and shows the experience of the level it started from; the next check
// shows the settled values.
TEST_F(PetLevelsTest, TheCheckMovesOneStepAndTheNextShowsTheSettledLevel) {
    struct Case {
        int level, exp;
        std::string first;
        int storedLevel;
        std::string second;
    };
    for (const Case& c : {
             Case{2, 35, "3 25/20", 3, "3 5/50"}, Case{3, 20, "2 -10/50", 2, "2 10/20"},
             Case{9, 9000, "10 5120/5000", 10, "10 10000/10000"},
             Case{0, 0, "1 0/0", 1, "1 0/10"},  // a pet never seen before
         }) {
        Store(1, c.level, c.exp);
        const PetShown first = CheckPetLevel(*prefs, 1, true);
        EXPECT_EQ(std::to_string(first.level) + " " + first.ExperienceText(), c.first) << c.level << "/" << c.exp;
        EXPECT_EQ(Level(1), c.storedLevel);
        const PetShown second = CheckPetLevel(*prefs, 1, true);
        EXPECT_EQ(std::to_string(second.level) + " " + second.ExperienceText(), c.second) << c.level << "/" << c.exp;
    }
    // Level 10 is the ceiling: the experience is held at the start of level 11 and the level stays.
    EXPECT_EQ(prefs->GetInt(PetKey(1, "Exp")), 0);
    Store(2, 9, 9000);
    CheckPetLevel(*prefs, 2, true);
    EXPECT_EQ(prefs->GetInt(PetKey(2, "Exp")), 18880);
    for (int i = 0; i < 3; ++i) CheckPetLevel(*prefs, 2, true);
    EXPECT_EQ(Level(2), 10);
}

TEST_F(PetLevelsTest, OnlyTheHomeDisplayTurnsANegativeLevelIntoTheFirst) {
    Store(0, -3, 4);
    const PetShown home = CheckPetLevel(*prefs, 0, true);
    EXPECT_EQ(Level(0), 1);
    EXPECT_EQ(home.ExperienceText(), "4/10");
    // Elsewhere a negative level counts against the stored width (here none, so it climbs a step).
    Store(0, -3, 4);
    CheckPetLevel(*prefs, 0, false);
    EXPECT_EQ(Level(0), -2);
}

}  // namespace
}  // namespace zirra::home
