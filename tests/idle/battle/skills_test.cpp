/*
 * Exercises the skills' cooldowns, the timed effects they start and the damage they leave behind.
 * SkillActivate begins a cooldown, TickSkillCooldowns runs it down, and TickTalentSkills
 * separately counts how long a lasting effect stays on. Damage from a skill lowers enemy health
 * only; a later SlotHit turns it into a kill.
 */
#include "idle/battle/skills.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "idle/battle/field_attack.h"
#include "idle/battle/heroes.h"
#include "idle/battle/talents.h"

namespace zirra::idle {
namespace {

struct SkillsTest : BattleFixture, ::testing::Test {};

TEST_F(SkillsTest, ACooldownAtZeroIsStillRunning) {
    Skills& skills = battle.skills;
    EXPECT_TRUE(SkillReady(skills, Skill::MeteorShower));
    ASSERT_TRUE(SkillActivate(battle, 1));
    EXPECT_FALSE(SkillActivate(battle, 1));
    // 45 units pass in 45 / 1.3 seconds.
    TickSkillCooldowns(skills, 45 / kCooldownPace);
    // Written by hand because the float division above may miss zero by a hair. A skill is ready
    // only below zero, so exactly 0 still blocks it.
    skills.CurrentTimerCountdownValueCollection[1] = 0;
    EXPECT_FALSE(SkillReady(skills, Skill::MeteorShower));
    TickSkillCooldowns(skills, 0.01f);
    EXPECT_TRUE(SkillReady(skills, Skill::MeteorShower));
    EXPECT_FALSE(SkillActivate(battle, 4));
}

// Every use of a lasting skill starts its run again, not only the first after the scene loads.
TEST_F(SkillsTest, EveryUseStartsTheSkillsEffect) {
    for (int use = 0; use < 2; ++use) {
        // Below zero means ready, which lets the second round start without waiting out the
        // cooldown.
        battle.skills.CurrentTimerCountdownValueCollection[3] = -1;
        ASSERT_TRUE(SkillActivate(battle, int(Skill::ScaryScream)));
        TickTalentSkills(battle, 0.1f);
        EXPECT_TRUE(battle.talents.ScaryScreamSkillActivate) << use;
        TickTalentSkills(battle, 60);
        EXPECT_FALSE(battle.talents.ScaryScreamSkillActivate) << use;
    }
}

// Lightning takes its share of full health without a kill check; the next hero hit collects the kill.
TEST_F(SkillsTest, ASkillKillIsCollectedAtTheNextHit) {
    battle.talents.TalentSkillsCollectionValue[kLightningPage] = 200;
    GrantHeroCards(battle, 6, 0);
    EquipSubHero(battle, 6);
    SkillActivate(battle, int(Skill::LightningStrike));
    // The talent value is a percentage of full health: 200% of 1000 is 2000.
    EXPECT_EQ(EndSkillEffect(battle, Skill::LightningStrike), 2000);
    EXPECT_LE(battle.enemies.EnemyHealthValue, 0);
    // The enemy has no health left, yet the wave has not moved on.
    EXPECT_EQ(battle.enemies.WaveMinCountValue, 1);
    Hit hit;
    // One hit may not be enough to land, so several tries are allowed.
    for (int tries = 0; tries < 10 && !hit.kill.happened; ++tries) hit = SlotHit(battle, 0);
    EXPECT_TRUE(hit.kill.happened);
    EXPECT_EQ(battle.enemies.WaveMinCountValue, 2);
}

TEST_F(SkillsTest, Labels) {
    battle.skills.CurrentTimerCountdownValueCollection[0] = 12.4f;
    EXPECT_EQ(CooldownText(battle.skills, Skill::LightningStrike), "12(s)");
    EXPECT_EQ(FrameRateText(battle.skills), "");
    battle.skills.DisplayFrameRate = true;
    EXPECT_EQ(FrameRateText(battle.skills), "FPS:60");
}

}  // namespace
}  // namespace zirra::idle
