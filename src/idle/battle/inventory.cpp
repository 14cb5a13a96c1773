/*
 * Moves items from found fragments to worn equipment and passes their stats on to the parts of the
 * battle that use them. Ownership, fragments and stats are kept per item, while each slot has an
 * id field and an occupied flag. The flag is needed because id 0 is both a real item and an empty
 * slot. SetClassBonus is the one place that writes a bonus out, and after a load LoadEquipItem
 * must run to put the bonuses and flags back.
 */
#include "idle/battle/inventory.h"

#include "idle/economy/large_value.h"

namespace zirra::idle {

namespace {

// Head and chest trade places: index 1 gives number 2 and index 2 gives number 1. UnEquipItem
// searches this table backwards, so each number from 0 to 5 must appear exactly once.
constexpr std::array<int, kEquipSlotCount> kSlotNumbers{0, 2, 1, 3, 4, 5};  // by ItemSlot
// Must keep the order of ItemSlot, not that of the slot numbers. Member pointers let both forms of
// SlotItem share the table.
constexpr std::array<int Inventory::*, kEquipSlotCount> kSlotIds{
    &Inventory::WeaponEquipID,    &Inventory::HeadEquipID, &Inventory::ChestEquipID,
    &Inventory::AccessoryEquipID, &Inventory::LegsEquipID, &Inventory::ShoesEquipID};  // by ItemSlot

// The pair of fields an item class writes; both none for the spell cooldown, which nothing reads.
std::pair<float*, float*> ClassFields(Battle& battle, ItemClass itemClass) {
    Inventory& inv = battle.inventory;
    switch (itemClass) {
        case ItemClass::INCREASEDPS:
            return {&inv.MainIncreaseDPS, &battle.mainHero.InventoryAdditionalDPS};
        case ItemClass::BOSSGOLDDROP:
            return {&inv.MainBossGoldDrop, &battle.enemies.InventoryBossGoldDrop};
        case ItemClass::ATTACKSPEED:
            return {&inv.MainAttackSpeed, &battle.mainHero.InventoryAdditionalAttackSpeed};
        case ItemClass::CRITICALDAMAGEINCREASE:
            return {&inv.MainCriticalDamageIncrease, &battle.mainHero.InventoryCriticalDamageIncrease};
        case ItemClass::VILLAGEINCOMEINCREASE:
            return {&inv.MainVillageIncomeIncrease, &battle.village->InventoryVillageIncomeIncrease};
        default:
            return {nullptr, nullptr};
    }
}

// Keeps the inventory's own figure and the receiver's copy equal. The value is assigned, not
// added, so writing the same bonus twice does no harm and 0 removes it.
void SetClassBonus(Battle& battle, int item, float value) {
    auto [own, receiver] = ClassFields(battle, battle.inventory.ItemClassification[item]);
    if (!own) return;
    *own = value;
    *receiver = value;
}

bool Valid(const Inventory& inv, int item) {
    return item >= 0 && item < inv.itemCount();
}

}  // namespace

// Owning an item starts with its first fragment, and that fragment also counts toward the upgrade.
void AddFragment(Inventory& inv, int item) {
    if (!Valid(inv, item)) return;
    inv.InventoryActiveCollectionList[item] = true;
    inv.InventoryFragmentCollectionList[item] += 1;
}

int FragmentsNeeded(const Inventory& inv, int item) {
    const auto& table = inv.InventoryMaxFragmentLevelCollection;
    if (table.empty()) return 0;
    // Levels past the end of the table keep the last need: with three entries, level 7 reads index
    // 2.
    int level = std::clamp(inv.InventoryLevelCollectionList[item], 0, int(table.size()) - 1);
    return table[level];
}

bool CanUpgradeItem(const Inventory& inv, int item) {
    return Valid(inv, item) && inv.InventoryActiveCollectionList[item] &&
           inv.InventoryFragmentCollectionList[item] >= FragmentsNeeded(inv, item);
}

bool UpgradeItem(Battle& battle, int item) {
    Inventory& inv = battle.inventory;
    if (!CanUpgradeItem(inv, item)) return false;
    // Only the need is taken, so 5 fragments with a need of 4 leave 1. The stat then grows by the
    // item's own step, for example from 5 to 7 with a step of 2.
    inv.InventoryFragmentCollectionList[item] -= FragmentsNeeded(inv, item);
    inv.ItemPercentageIncrease[item] += inv.ItemPercentageAdditionalIncrease[item];
    SetClassBonus(battle, item, inv.ItemPercentageIncrease[item]);
    return true;
}

// Returns a reference so that EquipItem and UnEquipItem can change the slot's id through it.
int& SlotItem(Inventory& inv, ItemSlot type) {
    return inv.*kSlotIds[size_t(type)];
}

int SlotItem(const Inventory& inv, ItemSlot type) {
    return inv.*kSlotIds[size_t(type)];
}

int SlotNumber(ItemSlot type) {
    return kSlotNumbers[size_t(type)];
}

bool EquipItem(Battle& battle, int item) {
    Inventory& inv = battle.inventory;
    if (!Valid(inv, item) || !inv.InventoryActiveCollectionList[item]) return false;
    ItemSlot type = inv.ItemEquipClassification[item];
    int number = SlotNumber(type);
    int& held = SlotItem(inv, type);
    // The occupied flag has to be tested too: in an empty slot `held` is 0, and item 0 would lose
    // its equipped mark. This must also happen before `held` is overwritten below.
    if (inv.UnEquipButtonControlCollectionList[number] && held != item) inv.ItemEquipList[held] = false;
    inv.ItemEquipList[item] = true;
    SetClassBonus(battle, item, inv.ItemPercentageIncrease[item]);
    held = item;
    inv.UnEquipButtonControlCollectionList[number] = true;
    inv.ItemGeneralID = item;
    return true;
}

void UnEquipItem(Battle& battle, int slot) {
    Inventory& inv = battle.inventory;
    if (slot < 0 || slot >= kEquipSlotCount || !inv.UnEquipButtonControlCollectionList[slot]) return;
    // Turns the slot number back into its type: number 1 is found at index 2, the chest. The range
    // check above ensures that the search finds an entry.
    auto type = ItemSlot(std::find(kSlotNumbers.begin(), kSlotNumbers.end(), slot) - kSlotNumbers.begin());
    int& held = SlotItem(inv, type);
    // A stored id outside the item list has no mark or bonus to clear, but the slot is still
    // freed.
    if (Valid(inv, held)) {
        inv.ItemEquipList[held] = false;
        SetClassBonus(battle, held, 0);
    }
    held = 0;
    inv.UnEquipButtonControlCollectionList[slot] = false;
}

// The equipped marks tell which slots are occupied, while the bonus is taken from the item id
// stored for the slot. An id out of range leaves the slot occupied without writing a bonus.
void LoadEquipItem(Battle& battle) {
    Inventory& inv = battle.inventory;
    for (int item = 0; item < inv.itemCount(); ++item) {
        if (!inv.ItemEquipList[item]) continue;
        ItemSlot type = inv.ItemEquipClassification[item];
        int held = SlotItem(inv, type);
        inv.UnEquipButtonControlCollectionList[SlotNumber(type)] = true;
        if (Valid(inv, held)) SetClassBonus(battle, held, inv.ItemPercentageIncrease[held]);
    }
}

std::string ItemStatText(const Inventory& inv, int item) {
    // Indexed by ItemClass, so the order must match that enum.
    static constexpr std::array<std::string_view, 6> prefixes{
        "INCREASE DPS: ",   "BOSS GOLD DROP: ",         "ATTACK SPEED: ", "CRITICAL DAMAGE INCREASE: ",
        "SPELL COOLDOWN: ", "VILLAGE INCOME INCREASE: "};
    ItemClass itemClass = inv.ItemClassification[item];
    float value = inv.ItemPercentageIncrease[item];
    // These two multiply by (1 + value), so their value is a fraction and reads as its percentage, to the digits a
    // float holds (0.075 reads 7.5, not the 7.5000005 its product carries).
    if (itemClass == ItemClass::BOSSGOLDDROP || itemClass == ItemClass::VILLAGEINCOMEINCREASE)
        return fmt::format("{}{:.6g}%", prefixes[size_t(itemClass)], value * 100);
    return std::string(prefixes[size_t(itemClass)]) + GeneralNumber(value) + "%";
}

std::string ItemFragmentText(const Inventory& inv, int item) {
    return fmt::format("{}/{}", inv.InventoryFragmentCollectionList[item], FragmentsNeeded(inv, item));
}

}  // namespace zirra::idle
