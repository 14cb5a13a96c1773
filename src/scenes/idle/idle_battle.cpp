#include "scenes/idle/idle_battle.h"
#include "engine/world.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/idle/idle_settings.h"
#include "scenes/idle/idle_state.h"

namespace zirra {

void BuildIdleBattle(IdleScene& idle) {
    Node& node = idle.managers->AddChild("battle");
    IdleBattle& state = node.Add<IdleBattle>(*idle.state);
    state.Prepare(node.world());
    idle.battleState = &state;
    // The switches the battle screen's buttons and the achievement notices bind to.
    idle.managers->AddChild("settings").Add<GameplaySettingsManagerScript>();
    BuildBattleField(idle, state);
    BuildTeamView(idle, state);
}

}  // namespace zirra
