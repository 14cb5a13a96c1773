#pragma once

// The village's save file fields, in file order.

#include "idle/economy/save_fields.h"
#include "idle/economy/village.h"

namespace zirra::idle {

// The five building lists, the two offline amounts, then each building's stage as "_JSONVillage" + its stem +
// "UpgradeCurrentLevel". A stage must be one its building has.
const SaveTable<Village>& VillageFields();

}  // namespace zirra::idle
