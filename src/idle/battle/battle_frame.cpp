#include "idle/battle/battle_frame.h"

#include "idle/battle/enemy_waves.h"
#include "idle/battle/heroes.h"
#include "idle/battle/skills.h"
#include "idle/battle/talents.h"

namespace zirra::idle {

bool BattleFrame(Battle& battle, float seconds) {
    bool lost = EnemyHealthTimerCountDownUpdate(battle, seconds);
    bool screaming = battle.talents.ScaryScreamSkillActivate;
    TickTalentSkills(battle, seconds);
    TickSkillCooldowns(battle.skills, seconds);
    if (battle.heroes.maxIsSelected) {
        RepriceHeroes(battle);
        RefreshSlots(battle);
    } else if (screaming != battle.talents.ScaryScreamSkillActivate) {
        // The scream's share of the slots' damage starts and ends with it.
        RefreshSlots(battle);
    }
    return lost;
}

}  // namespace zirra::idle
