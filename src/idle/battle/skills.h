#pragma once

// The four skill buttons' cooldowns and the battle screen's frame-rate setting.

#include <string>

#include "idle/battle/battle.h"

namespace zirra::idle {

// Cooldowns count in a unit 1.3 times faster than a second.
inline constexpr float kCooldownPace = 1.3f;

// One frame of every cooldown.
void TickSkillCooldowns(Skills& skills, float seconds);
// The skill's button: its cooldown has run out.
bool SkillReady(const Skills& skills, Skill skill);
// Starts skill `id` (0 to 3): its cooldown from the top and its effect shown. False for other numbers or a skill
// still cooling down.
bool SkillActivate(Battle& battle, int id);
// "12(s)".
std::string CooldownText(const Skills& skills, Skill skill);
// The bar's fill, 0 to 1.
float CooldownFill(const Skills& skills, Skill skill);
// "FPS:60" while the label is switched on; empty otherwise.
std::string FrameRateText(const Skills& skills);

}  // namespace zirra::idle
