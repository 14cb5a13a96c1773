/*
 * Plays a battle, saves it through six save managers into a store in memory, loads it into a newly
 * made battle and compares the two. Saving and loading go through the same walk, which binds each
 * part's fields to the live battle, so a manager writes from and reads into the battle's own
 * members. A load ends with AfterBattleLoaded, which works out what the files do not hold. Further
 * tests decode a record that lacks its last key and load full lists into a battle without tables.
 */
#include "idle/battle/battle_save.h"

#include <gtest/gtest.h>

#include "battle_fixture.h"
#include "idle/battle/artifacts.h"
#include "idle/battle/enemy_waves.h"
#include "idle/battle/field_attack.h"
#include "idle/battle/heroes.h"
#include "idle/battle/inventory.h"
#include "idle/battle/main_hero.h"
#include "idle/battle/skills.h"
#include "idle/battle/talents.h"
#include "idle/economy/save_manager.h"
#include "idle/memory_store.h"

namespace zirra::idle {
namespace {

// The six battle files of one play, saved and read into a fresh scene.
struct Saves {
    // Declared before the managers, which keep its address: members are built in this order and
    // destroyed in reverse.
    MemoryStore store;
    std::array<SaveManager, 6> managers{
        SaveManager(SaveArea::Heroes, &store, "/data"),    SaveManager(SaveArea::Talents, &store, "/data"),
        SaveManager(SaveArea::Artifacts, &store, "/data"), SaveManager(SaveArea::EnemyWaves, &store, "/data"),
        SaveManager(SaveArea::MainHero, &store, "/data"),  SaveManager(SaveArea::Equipment, &store, "/data")};

    // Pairs each manager with the fields of its own part. The positions must follow the order of
    // the array above, or a part would be saved under another part's area.
    template <class F>
    void Each(Battle& b, F f) {
        f(managers[0], Bind(HeroSaveFields(), b.heroes));
        f(managers[1], Bind(TalentSaveFields(), b.talents));
        f(managers[2], Bind(ArtifactSaveFields(), b.artifacts));
        f(managers[3], Bind(EnemySaveFields(), b.enemies));
        f(managers[4], Bind(MainHeroSaveFields(), b.mainHero));
        f(managers[5], Bind(InventorySaveFields(), b.inventory));
    }
    void Save(Battle& b) {
        // A failed ASSERT_TRUE returns only from this lambda, so the remaining files are still
        // saved.
        Each(b, [](SaveManager& m, std::vector<SaveSlot> slots) { ASSERT_TRUE(m.SaveFile(slots)); });
    }
    // The refresh comes last because it needs all six parts in place.
    void Load(Battle& b) {
        Each(b, [](SaveManager& m, std::vector<SaveSlot> slots) { m.LoadFile(slots); });
        AfterBattleLoaded(b);
    }
};

TEST(BattleSaveTest, APlayIsFoundAsItWasAfterARestart) {
    Saves saves;
    float expectedShown = 0;
    int item = 0;
    {
        BattleFixture play;
        Battle& b = play.battle;
        GrantHeroCards(b, 6, 10);
        EquipSubHero(b, 6);
        ASSERT_TRUE(EvolveHero(b, 6));
        play.wallet.GoldWalletValue = 1e5f;
        SelectBuyMode(b, kBuyTen);
        UpgradeHeroBaseDPS(b, 0);
        // Taken while ten levels are bought at once, so it is the price of ten and can be matched
        // only in that mode.
        expectedShown = b.heroes.SubHeroLevelPurchaseCostTemp[6];
        play.points = 2;
        b.talents.TalentPageCount = 0;
        ButtonPurchase(b);
        b.talents.TalentPageCount = 1;
        ButtonPurchase(b);
        GrantArtifact(b, 8);
        for (int k = 0; k < 5; ++k) {
            // Health is set to zero by hand so that the check counts a kill without any fighting.
            b.enemies.EnemyHealthValue = 0;
            EnemyHealthCheckReduction(b);
        }
        EnemyWaveDecrease(b);  // a lost wave
        for (int use = 0; use < 2; ++use)
            for (int skill = 0; skill < kSkillCount; ++skill) {
                // A countdown below zero makes the skill ready, which the second round needs after
                // the first has used it.
                b.skills.CurrentTimerCountdownValueCollection[skill] = -1;
                ASSERT_TRUE(SkillActivate(b, skill));
                EndSkillEffect(b, Skill(skill));
            }
        // One kill short of the biome's total, so the next one changes the biome.
        b.enemies.WavePointsCount = kKillsPerBiome - 1;
        b.enemies.EnemyHealthValue = 0;
        ASSERT_TRUE(EnemyHealthCheckReduction(b).biomeChanged);
        item = 3;
        // Adds just as many fragments as the upgrade takes, which is why none are left after the
        // load.
        for (int k = 0; k < FragmentsNeeded(b.inventory, item); ++k) AddFragment(b.inventory, item);
        ASSERT_TRUE(UpgradeItem(b, item));
        ASSERT_TRUE(EquipItem(b, item));
        saves.Save(b);

        BattleFixture restart;
        // Gold is in none of the six files, so it is carried over by hand.
        restart.wallet.GoldWalletValue = play.wallet.GoldWalletValue;
        Battle& r = restart.battle;
        r.heroes.SubHeroUpgradeID = kBuyTen;  // the buy mode is the scene's
        saves.Load(r);
        EXPECT_EQ(r.heroes.SubHeroEvolveLevelID[6], 1);
        EXPECT_EQ(r.heroes.SubHeroLevel[6], 11);
        EXPECT_EQ(PlayerActiveCountInField(r.heroes), 1);
        EXPECT_EQ(r.heroes.SubHeroLevelPurchaseCostTemp[6], expectedShown);
        EXPECT_EQ(r.talents.TalentCollectionValue[1], 1);
        EXPECT_EQ(r.talents.TalentPointValue, 1);
        EXPECT_TRUE(r.artifacts.ArtifactActiveCollection[8]);
        EXPECT_EQ(r.enemies.WaveMinCountValue, 6);
        EXPECT_EQ(r.enemies.ImageBackgroundIDCount, 1);
        EXPECT_EQ(r.enemies.TempPointsCount, 1);
        // The health of the enemy being fought is not continued: a loaded battle starts with a
        // full one.
        EXPECT_EQ(r.enemies.EnemyHealthValue, r.enemies.EnemyMaxHealthValue);
        EXPECT_TRUE(r.inventory.ItemEquipList[item]);
        EXPECT_EQ(r.inventory.InventoryFragmentCollectionList[item], 0);
        EXPECT_FLOAT_EQ(r.inventory.ItemPercentageIncrease[item], b.inventory.ItemPercentageIncrease[item]);
        // Above the table's value, so the equality before it cannot come from a stat that was
        // merely left at its default.
        EXPECT_GT(r.inventory.ItemPercentageIncrease[item], ShippedBattle().items[item].value);
    }
}

// The stat values are the last key; a file from before it keeps the table's values.
TEST(BattleSaveTest, InventoryFilesWithoutStatValuesLoadAsBefore) {
    BattleFixture play;
    auto slots = Bind(InventorySaveFields(), play.battle.inventory);
    EXPECT_EQ(slots.back().key, "_JSONItemPercentageIncrease");
    std::string text = EncodeRecord(slots, "Inventory_Stats.text");
    // Cuts the record before the comma of its last key and closes the object again, which gives a
    // valid record without that key.
    std::string old = text.substr(0, text.find(",\"_JSONItemPercentageIncrease\"")) + "}";
    BattleFixture restart;
    // A marker unlike the table's value: it survives only if decoding leaves the field of an
    // absent key alone.
    restart.battle.inventory.ItemPercentageIncrease[0] = 99;
    ASSERT_TRUE(DecodeRecord(old, Bind(InventorySaveFields(), restart.battle.inventory), "Inventory_Stats.text"));
    EXPECT_EQ(restart.battle.inventory.ItemPercentageIncrease[0], 99);
}

// Refused tables leave the battle's lists empty, and a save then brings lists longer than the tables: the refresh
// after a load must stay within what every list holds.
TEST(BattleSaveTest, SavedListsLongerThanTheTablesAreNotReadPastTheirEnd) {
    Saves saves;
    {
        BattleFixture play;
        GrantHeroCards(play.battle, 6, 1);
        EquipSubHero(play.battle, 6);
        // Ownership is set directly, since EquipItem is only a means here to get an equipped item
        // into the save.
        play.battle.inventory.InventoryActiveCollectionList[2] = true;
        ASSERT_TRUE(EquipItem(play.battle, 2));
        saves.Save(play.battle);
    }
    Wallet wallet;
    Village village;
    float points = 0;
    bool doubleGold = false;
    Random random{7};
    // Default content has no heroes or items, so the lists start empty and the load brings in
    // longer ones.
    Battle empty = NewBattle(BattleContent{}, wallet, village, points, doubleGold, random);
    saves.Load(empty);
    // The counts still follow the tables and not the loaded lists, which keeps loops over them
    // within both.
    EXPECT_EQ(empty.heroes.heroCount(), 0);
    EXPECT_EQ(empty.inventory.itemCount(), 0);
}

}  // namespace
}  // namespace zirra::idle
