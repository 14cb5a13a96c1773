#pragma once

// The parts of the village view and what binds them: the map with its camera and buildings
// (idle_village_map.cpp), the shop sheet with its buy modes and rows (idle_village_shop.cpp), and the status
// and info panels and the offline collect (idle_village_panels.cpp).

#include <functional>
#include <string>

#include "engine/geometry.h"

namespace zirra {

class Node;
struct IdleScene;

namespace idle {
struct BuildingInfo;
}

struct VillageParts {
    IdleScene* idle = nullptr;
    Node* map = nullptr;    // the map's viewport, above the sheet
    Node* sheet = nullptr;  // the shop sheet, below the map
    // Opens the status panel of a building, as its details control does.
    std::function<void(int)> showStatus;
    std::function<void()> showInfo;
};

// The text of `key` in the player's language, or `fallback` where it has none.
std::string TextOr(const Node& from, const std::string& key, const std::string& fallback);

// The building's name and description in the player's language; the content table's own without a translation.
std::string BuildingName(const Node& from, const idle::BuildingInfo& info, int b);
std::string BuildingDescription(const Node& from, const idle::BuildingInfo& info, int b);

// A building's picture at `stage`, built under `parent` to fill `size` canvas units: its emoji on a ground that
// grows richer stage by stage, with flowers, a flag, a star and a crown as it climbs. The shop's form sits on a
// tile in place of the ground.
void StagePicture(Node& parent, const std::string& emoji, int stage, float size, bool shop);

void BuildVillageMap(VillageParts& parts);
void BuildVillageShop(VillageParts& parts);
void BuildVillagePanels(VillageParts& parts);

}  // namespace zirra
