#pragma once

// Reads the village's content table: its 29 buildings in VillageType order.

#include <optional>
#include <string_view>
#include <vector>

#include "idle/economy/village.h"

namespace zirra::idle {

// The buildings of `text`; none, with the file and the entry named on the log, when there are not 29 of them,
// or one lacks a name, a picture, or a positive price, income or cycle, or its stage levels do not rise.
std::optional<std::vector<BuildingInfo>> ParseBuildingTable(std::string_view text, std::string_view file);

}  // namespace zirra::idle
