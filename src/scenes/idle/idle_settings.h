#pragma once

// The battle screen's switches that buttons are bound to: a settings panel shown or hidden by its button, the two
// groups of achievement notices hidden at once, and a skill button's own toggle of an object.

#include <vector>

#include "engine/component.h"
#include "engine/node.h"

namespace zirra {

class GameplaySettingsManagerScript final : public Component {
public:
    // The notices of the village's achievements and of the battle's; filled by whoever shows them.
    std::vector<Ref<Node>> VillageAchievementsCollection, GameplayAchievementsCollection;

    // Shows the panel when it is hidden, hides it when it shows.
    static void GameplayButtonSettings(Node& SettingsIDObj);
    void DisableVillageAchivementDisplay();
    void DisableGameplayAchivementDisplay();
};

// A skill button's toggle: the object it names shows when hidden and hides when shown.
void SkillActiveButton(Node& SkillButtonID);

}  // namespace zirra
