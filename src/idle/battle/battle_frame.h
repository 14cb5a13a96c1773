#pragma once

// One frame of the battle's timers, in the order the scene runs them: the wave countdown, the lasting skills, the
// skill cooldowns, and, while MAX is chosen, the prices that follow the gold.

#include "idle/battle/battle.h"

namespace zirra::idle {

// True when the wave was lost on this frame.
bool BattleFrame(Battle& battle, float seconds);

}  // namespace zirra::idle
