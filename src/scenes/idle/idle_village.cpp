#include "scenes/idle/idle_scene.h"

namespace zirra {

void BuildIdleVillage(IdleScene&) {}

}  // namespace zirra
