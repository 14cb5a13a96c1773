/*
 * Follows an item from its first fragment through upgrading, wearing and taking off. Fragments
 * make an item owned, and upgrading or equipping then writes its bonus into the enemies or the
 * village, where the tests read it. The bonus fields belong to item classes and the worn items to
 * slots, so swapping two items of one slot can leave both classes' bonuses set.
 */
#include "idle/battle/inventory.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"

namespace zirra::idle {
namespace {

// Two items of one slot and of the two classes the enemy and the village read.
struct InventoryTest : BattleFixture, ::testing::Test {
    Inventory& inv = battle.inventory;
    // Member order matters here: Find reads inv, and income needs the slot of the item found for
    // gold, so the three must be declared in this order.
    int gold = Find(ItemClass::BOSSGOLDDROP);
    int income = Find(ItemClass::VILLAGEINCOMEINCREASE, inv.ItemEquipClassification[gold]);

    // Gives the first item of the class, or -1 if there is none. Without a slot argument an item
    // of any slot matches.
    int Find(ItemClass itemClass, std::optional<ItemSlot> slot = {}) {
        for (int i = 0; i < inv.itemCount(); ++i)
            if (inv.ItemClassification[i] == itemClass && (!slot || inv.ItemEquipClassification[i] == *slot)) return i;
        return -1;
    }
};

TEST_F(InventoryTest, UpgradeNeedsItsFragments) {
    ASSERT_GE(gold, 0);
    EXPECT_FALSE(UpgradeItem(battle, gold));  // not owned
    int need = FragmentsNeeded(inv, gold);
    // Stops one fragment short. The item is owned by now, so the refusal below comes from the
    // count alone, and a refused upgrade keeps the fragments.
    for (int k = 0; k < need - 1; ++k) AddFragment(inv, gold);
    EXPECT_FALSE(UpgradeItem(battle, gold));
    EXPECT_EQ(inv.InventoryFragmentCollectionList[gold], need - 1);
    AddFragment(inv, gold);
    float value = inv.ItemPercentageIncrease[gold];
    ASSERT_TRUE(UpgradeItem(battle, gold));
    EXPECT_EQ(inv.InventoryFragmentCollectionList[gold], 0);
    // The step is added, not multiplied, so the bonus grows by the same amount per upgrade while
    // the step itself stays unchanged.
    EXPECT_FLOAT_EQ(inv.ItemPercentageIncrease[gold], value + inv.ItemPercentageAdditionalIncrease[gold]);
    // An item that is not worn still writes its bonus.
    EXPECT_FLOAT_EQ(battle.enemies.InventoryBossGoldDrop, inv.ItemPercentageIncrease[gold]);
}

TEST_F(InventoryTest, EquippingIntoAnOccupiedSlotReturnsTheOldItem) {
    ASSERT_GE(income, 0);
    AddFragment(inv, gold);
    AddFragment(inv, income);
    ASSERT_TRUE(EquipItem(battle, gold));
    ASSERT_TRUE(EquipItem(battle, income));
    EXPECT_FALSE(inv.ItemEquipList[gold]);
    EXPECT_TRUE(inv.ItemEquipList[income]);
    EXPECT_EQ(SlotItem(inv, inv.ItemEquipClassification[income]), income);
    // The old class's bonus stays until its own item is taken off.
    EXPECT_GT(battle.enemies.InventoryBossGoldDrop, 0);
    EXPECT_FLOAT_EQ(village.InventoryVillageIncomeIncrease, inv.ItemPercentageIncrease[income]);
    int slot = SlotNumber(inv.ItemEquipClassification[income]);
    UnEquipItem(battle, slot);
    EXPECT_EQ(village.InventoryVillageIncomeIncrease, 0);
    EXPECT_FALSE(inv.UnEquipButtonControlCollectionList[slot]);
    // An empty slot reads as 0 here, not as the -1 that Find uses.
    EXPECT_EQ(SlotItem(inv, inv.ItemEquipClassification[income]), 0);
}

TEST_F(InventoryTest, UnownedItemsCannotBeWorn) {
    EXPECT_FALSE(EquipItem(battle, gold));
    // The item count is one past the last valid index and has to be refused, not looked up.
    EXPECT_FALSE(EquipItem(battle, inv.itemCount()));
}

TEST_F(InventoryTest, SlotNumbersPutChestBeforeHead) {
    EXPECT_EQ(SlotNumber(ItemSlot::WEAPON), 0);
    EXPECT_EQ(SlotNumber(ItemSlot::CHEST), 1);
    EXPECT_EQ(SlotNumber(ItemSlot::HEAD), 2);
    EXPECT_EQ(SlotNumber(ItemSlot::SHOES), 5);
}

TEST_F(InventoryTest, Texts) {
    AddFragment(inv, gold);
    EXPECT_EQ(ItemFragmentText(inv, gold), fmt::format("1/{}", FragmentsNeeded(inv, gold)));
    inv.ItemPercentageIncrease[gold] = 0.05f;
    EXPECT_EQ(ItemStatText(inv, gold), "BOSS GOLD DROP: 5%");  // a kill pays 1.05 times as much
}

}  // namespace
}  // namespace zirra::idle
