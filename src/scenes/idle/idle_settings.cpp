/*
 * Shows and hides nodes for the battle screen's buttons: the two toggles invert a node's own
 * active flag, and the two group methods hide their lists through one shared helper that skips
 * empty references.
 */
#include "scenes/idle/idle_settings.h"

namespace zirra {
namespace {

void HideAll(const std::vector<Ref<Node>>& notices) {
    for (const Ref<Node>& notice : notices)
        if (Node* node = notice.get()) node->SetActive(false);
}

}  // namespace

void GameplaySettingsManagerScript::GameplayButtonSettings(Node& SettingsIDObj) {
    SettingsIDObj.SetActive(!SettingsIDObj.activeSelf());
}

void GameplaySettingsManagerScript::DisableVillageAchivementDisplay() {
    HideAll(VillageAchievementsCollection);
}

void GameplaySettingsManagerScript::DisableGameplayAchivementDisplay() {
    HideAll(GameplayAchievementsCollection);
}

void SkillActiveButton(Node& SkillButtonID) {
    SkillButtonID.SetActive(!SkillButtonID.activeSelf());
}

}  // namespace zirra
