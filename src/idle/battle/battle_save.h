#pragma once

// The battle's six save files over the economy's save mechanism, and what each owner recomputes after a load.

#include <vector>

#include "idle/battle/battle.h"
#include "idle/economy/save_fields.h"

namespace zirra::idle {

const SaveTable<Heroes>& HeroSaveFields();
const SaveTable<Talents>& TalentSaveFields();
const SaveTable<Artifacts>& ArtifactSaveFields();
const SaveTable<Enemies>& EnemySaveFields();
const SaveTable<MainHero>& MainHeroSaveFields();
// The stored fields, then each item's stat value as upgrades left it; a file without that key keeps the table's.
const SaveTable<Inventory>& InventorySaveFields();

// The refresh of each owner after its file is read: the roster rebuilt, totals derived, the enemy restored at full
// health, the slots' bonuses applied, the main hero priced in the buy mode in force.
void AfterBattleLoaded(Battle& battle);

}  // namespace zirra::idle
