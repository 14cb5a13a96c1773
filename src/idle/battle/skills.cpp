/*
 * Counts the skill cooldowns down and turns a button press into a running skill. SkillActivate
 * refills a cooldown, TickSkillCooldowns drains it frame by frame, and SkillReady opens the button
 * again once it is below zero.
 */
#include "idle/battle/skills.h"

#include <cmath>

#include "idle/battle/field_attack.h"

namespace zirra::idle {

void TickSkillCooldowns(Skills& skills, float seconds) {
    // A cooldown at exactly 0 takes one more step, since SkillReady needs a negative value; below
    // zero it rests. A value of 13 lasts about 10 seconds.
    for (float& left : skills.CurrentTimerCountdownValueCollection)
        if (left >= 0) left -= kCooldownPace * seconds;
}

bool SkillReady(const Skills& skills, Skill skill) {
    return skills.CurrentTimerCountdownValueCollection[size_t(skill)] < 0;
}

bool SkillActivate(Battle& battle, int id) {
    if (id < 0 || id >= kSkillCount || !SkillReady(battle.skills, Skill(id))) return false;
    battle.skills.CurrentTimerCountdownValueCollection[id] = battle.skills.MaxTimerCountdownValueCollection[id];
    battle.skills.effectShown[id] = true;
    StartSkillEffect(battle, Skill(id));
    return true;
}

std::string CooldownText(const Skills& skills, Skill skill) {
    return fmt::format("{:.0f}(s)", skills.CurrentTimerCountdownValueCollection[size_t(skill)]);
}

float CooldownFill(const Skills& skills, Skill skill) {
    float max = skills.MaxTimerCountdownValueCollection[size_t(skill)];
    // A maximum of zero gives an empty bar instead of a division by zero.
    return max > 0 ? std::clamp(skills.CurrentTimerCountdownValueCollection[size_t(skill)] / max, 0.f, 1.f) : 0;
}

std::string FrameRateText(const Skills& skills) {
    return skills.DisplayFrameRate ? fmt::format("FPS:{}", skills.CPUMaxSpeed) : "";
}

}  // namespace zirra::idle
