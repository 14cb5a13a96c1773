#pragma once

// The equipment's rules: fragments found, upgrades that spend them, the six slots and the bonus each item's
// class writes into the main hero, the enemy or the village.

#include <string>

#include "idle/battle/battle.h"

namespace zirra::idle {

// A dropped fragment: the item becomes owned.
void AddFragment(Inventory& inventory, int item);

// The fragments an upgrade of `item` needs at its level.
int FragmentsNeeded(const Inventory& inventory, int item);
// The upgrade buttons: the item is owned and its fragments cover the need.
bool CanUpgradeItem(const Inventory& inventory, int item);
// Spends the fragments, raises the item's stat and writes its class bonus. False, changing nothing, when
// CanUpgradeItem is false.
bool UpgradeItem(Battle& battle, int item);

// Puts owned `item` in the slot of its type; the item there before goes back to the grid.
bool EquipItem(Battle& battle, int item);
// Takes the item out of slot number `slot` (weapon 0, chest 1, head 2, accessory 3, legs 4, shoes 5).
void UnEquipItem(Battle& battle, int slot);
// After a load: every equipped item's bonus, and the slots' occupied flags.
void LoadEquipItem(Battle& battle);

// The id in the slot of `type`; 0 also when it is empty.
int& SlotItem(Inventory& inventory, ItemSlot type);
int SlotItem(const Inventory& inventory, ItemSlot type);
// The slot number of a slot type.
int SlotNumber(ItemSlot type);

// "INCREASE DPS: 5%".
std::string ItemStatText(const Inventory& inventory, int item);
// "3/4": fragments held and needed.
std::string ItemFragmentText(const Inventory& inventory, int item);

}  // namespace zirra::idle
