/*
 * Looks up translated text with a fallback, and assembles the village view by passing one
 * VillageParts through its three builders in turn.
 */
#include "scenes/idle/idle_village.h"

#include "engine/node.h"
#include "engine/world.h"
#include "idle/economy/village.h"
#include "scenes/idle/idle_scene.h"
#include "services/localization.h"

namespace zirra {

std::string TextOr(const Node& from, const std::string& key, const std::string& fallback) {
    const Localization* texts = from.world().services().Get<Localization>();
    if (!texts) return fallback;
    std::string text = texts->Text(key);
    // An empty result or the key itself counts as untranslated, so the player sees the fallback
    // and not an id.
    return text.empty() || text == key ? fallback : text;
}

// b indexes kBuildingStems unchecked, so it must be a valid building number.
std::string BuildingName(const Node& from, const idle::BuildingInfo& info, int b) {
    return TextOr(from, "Idle_BUILDING_" + std::string(idle::kBuildingStems[b]) + "_ID", info.name);
}

std::string BuildingDescription(const Node& from, const idle::BuildingInfo& info, int b) {
    return TextOr(from, "Idle_BUILDING_" + std::string(idle::kBuildingStems[b]) + "_LINE_ID", info.description);
}

void BuildIdleVillage(IdleScene& idle) {
    VillageParts parts;
    parts.idle = &idle;
    // The panels first: the map and the shop open them.
    BuildVillagePanels(parts);
    BuildVillageMap(parts);
    BuildVillageShop(parts);
    // What was earned while away waits over the map.
    if (Node* offline = idle.village->Find("offline")) offline->SetAsLastSibling();
}

}  // namespace zirra
