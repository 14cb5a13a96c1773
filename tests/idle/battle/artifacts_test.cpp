/*
 * Sets artifact numbers by hand in a new battle, then evolves, grants or derives totals and checks
 * what changed. The per-artifact lists share one index, so a test prepares the same position in
 * several of them before it calls a function.
 */
#include "idle/battle/artifacts.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace zirra::idle {
namespace {

struct ArtifactsTest : BattleFixture, ::testing::Test {
    Artifacts& a = battle.artifacts;
};

constexpr int kSeeds = int(ArtifactIndex::GoldenSeeds);

TEST_F(ArtifactsTest, GoldenSeedsDropsItsTenthAfterAnEvolve) {
    village.TotalIncomeValue = 1000;
    a.ArtifactActiveCollection[kSeeds] = true;
    a.ArtifactSkillValueCollection[kSeeds] = 2;
    // With no increase the skill stays 2 through the evolve, so the step from 200, a tenth of 1000
    // * 2, to 2000 comes from the dropped tenth alone.
    a.ArtifactSkillIncreaseValueCollection[kSeeds] = 0;
    DeriveArtifactTotals(battle);
    EXPECT_EQ(a.GoldenSeedsTotalValue, 200);
    a.ArtifactEvolveCountCollection[kSeeds] = 5;
    ASSERT_TRUE(EvolveArtifact(battle, kSeeds));
    EXPECT_EQ(a.GoldenSeedsTotalValue, 2000);
}

TEST_F(ArtifactsTest, TenthEvolveTakesTheRaisedNeed) {
    a.ArtifactActiveCollection[0] = true;
    a.ArtifactEvolveRequireCountCollection[0] = 3;
    // Nine evolves are done, so the next is the tenth. It raises the need from 3 to 4 before
    // taking the copies, and 3 - 4 leaves -1.
    a.ArtifactEvolveCountInputCollection[0] = 9;
    a.ArtifactEvolveCountCollection[0] = 3;
    ASSERT_TRUE(EvolveArtifact(battle, 0));
    EXPECT_EQ(a.ArtifactEvolveRequireCountCollection[0], 4);
    EXPECT_EQ(a.ArtifactEvolveCountCollection[0], -1);
    EXPECT_EQ(ArtifactCountText(a, 0), "EVOLVE -1/4");
    EXPECT_FALSE(CanEvolveArtifact(a, 0));
}

// An evolve takes an owned artifact with its copies; nothing else changes a number.
TEST_F(ArtifactsTest, EvolveNeedsOwnershipAndCopies) {
    a.ArtifactEvolveCountCollection[8] = 10;
    float skill = a.ArtifactSkillValueCollection[8];
    EXPECT_FALSE(EvolveArtifact(battle, 8));
    EXPECT_EQ(a.ArtifactSkillValueCollection[8], skill);
    // A first grant gives ownership but no copies, so the evolve is still refused.
    GrantArtifact(battle, 5);
    EXPECT_FALSE(EvolveArtifact(battle, 5));
    EXPECT_EQ(a.ArtifactEvolveCountCollection[5], 0);
    EXPECT_FALSE(EvolveArtifact(battle, -1));
    EXPECT_FALSE(EvolveArtifact(battle, kArtifactCount));
}

TEST_F(ArtifactsTest, TalentedRoundsHalfToEven) {
    a.ArtifactActiveCollection[int(ArtifactIndex::Talented)] = true;
    // Both values lie halfway: rounding half up would turn 2.5 into 3 instead of 2.
    for (auto [skill, total] : {std::pair{2.5f, 2.f}, {3.5f, 4.f}}) {
        a.ArtifactSkillValueCollection[int(ArtifactIndex::Talented)] = skill;
        DeriveArtifactTotals(battle);
        EXPECT_EQ(a.TalentedTotalValue, total) << skill;
    }
}

TEST_F(ArtifactsTest, RelicsWithoutEffectChangeNoTotal) {
    // A value that no derivation would leave in place if it wrote this total.
    a.GodsHourGlassTotalValue = 3;
    GrantArtifact(battle, int(ArtifactIndex::GodsHourGlass));
    GrantArtifact(battle, int(ArtifactIndex::HornOfPlenty));
    EXPECT_EQ(a.GodsHourGlassTotalValue, 3);
    EXPECT_EQ(a.HornOfPlentyTotalValue, 0);
}

}  // namespace
}  // namespace zirra::idle
