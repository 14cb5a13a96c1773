/*
 * Hands out one field table for each saved part of the battle and refreshes the state that follows
 * from loaded values. Each table is built on the first call and kept in a function-local static,
 * so the returned reference stays valid. AfterBattleLoaded belongs after the save files have been
 * read into the battle.
 */
#include "idle/battle/battle_save.h"

#include "idle/battle/artifacts.h"
#include "idle/battle/enemy_waves.h"
#include "idle/battle/heroes.h"
#include "idle/battle/inventory.h"
#include "idle/battle/main_hero.h"
#include "idle/economy/save_tables.h"

namespace zirra::idle {

const SaveTable<Heroes>& HeroSaveFields() {
    static const SaveTable<Heroes> table = HeroFields<Heroes>();
    return table;
}

const SaveTable<Talents>& TalentSaveFields() {
    static const SaveTable<Talents> table = TalentFields<Talents>();
    return table;
}

const SaveTable<Artifacts>& ArtifactSaveFields() {
    static const SaveTable<Artifacts> table = ArtifactFields<Artifacts>();
    return table;
}

const SaveTable<Enemies>& EnemySaveFields() {
    static const SaveTable<Enemies> table = EnemyFields<Enemies>();
    return table;
}

const SaveTable<MainHero>& MainHeroSaveFields() {
    static const SaveTable<MainHero> table = MainHeroFields<MainHero>();
    return table;
}

const SaveTable<Inventory>& InventorySaveFields() {
    static const SaveTable<Inventory> table = [] {
        SaveTable<Inventory> fields = InventoryFields<Inventory>();
        // Appended last, inside the initialiser, so that the static table is complete before
        // anyone sees it.
        fields.push_back(Field("_JSONItemPercentageIncrease", &Inventory::ItemPercentageIncrease));
        return fields;
    }();
    return table;
}

void AfterBattleLoaded(Battle& battle) {
    RebuildRoster(battle);
    DeriveArtifactTotals(battle);
    // A loaded wave of 0 or less is seeded as wave 1 here.
    EnemyFirstCheck(battle);
    LoadEquipItem(battle);
    MainHeroFirstCheck(battle);
}

}  // namespace zirra::idle
