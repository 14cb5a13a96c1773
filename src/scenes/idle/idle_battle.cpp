#include "scenes/idle/idle_scene.h"

namespace zirra {

void BuildIdleBattle(IdleScene&) {}

}  // namespace zirra
