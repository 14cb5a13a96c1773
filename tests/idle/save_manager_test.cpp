/*
 * Checks how the save manager moves one area's values between live components and a JSON text
 * file. Tests bind a field table to a struct, load or save through a manager, then compare the
 * live values, the stored text and the logged lines. The files live in a memory store that the
 * managers of one test share, so a value saved by one manager can be loaded by another. Tests
 * where a save follows a failed write, an unreadable file or a deletion keep a single manager
 * across the steps, because the outcome depends on what went before.
 */
#include "idle/economy/save_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "idle/economy/save_tables.h"
#include "idle/economy/village_save.h"
#include "idle/economy/wallet.h"
#include "idle/memory_store.h"
#include "platform/log.h"

namespace zirra::idle {
namespace {

// Owner components as the other areas hold them: the saved fields and the tables their ids index.
struct Talents {
    std::vector<float> TalentSkillsCollectionValue, TalentCollectionValue, TalentCollectionRequireValue;
    std::vector<bool> TalentCollectionUnlockCondition;
    float MeteorShowerTimerValue = 0, IceSpikeTimerValue = 0, ScaryScreamTimerValue = 0, TalentPointValue = 0,
          TotalAttackValue = 0, TotalAdditionalGoldValue = 0, TotalAttackSpeed = 0, TotalReduceUpgradeCost = 0,
          TotalAdditionalDamageFromEnemyHealth = 0, TotalAdditionalDamageMeteorShowerFromEnemyHealth = 0,
          TotalAdditionalGoldValueIceSpike = 0, TotalAdditionalItemDropChance = 0, TotalAttackValueSubHero = 0,
          TotalAttackSpeedSubHero = 0, TotalCriticalDamage = 0, TotalCritialDamageSubHeroes = 0;
};
struct Heroes {
    // The sizes set here matter: a loaded list is cut to the length its live list already has, and
    // entries the file lacks keep what is here. Lists left empty, such as SubHeroLevel, take the
    // file's length instead.
    std::vector<bool> SubHeroActive = std::vector<bool>(50),
                      SubHeroActiveHeroConditionCollection = {false, false, false, false};
    std::vector<float> SubHeroItemCount = std::vector<float>(50), SubHeroActiveAttack = {0, 0, 0, 0},
                       SubHeroAnimatorAttackSpeed, SubHeroDPSBaseLevel, SubHeroLevelPurchaseCost, SubHeroTempLevelCount,
                       SubHeroDPSBonusDamage, SubHeroLevelMilestoneTarget;
    std::vector<int> SubHeroActiveImageIDCollection = {0, 0, 0, 0}, SubHeroEvolveLevelID, SubHeroEvolveRequirementsID,
                     UnEquipActiveHeroID = {0, 0, 0, 0}, SubHeroLevel;
};
struct MainHero {
    float DPSBasePurchaseCostValue = 0, MainHeroDPSMaxDamageValue = 0, AttackSpeedValue = 0;
    int MainHeroLevel = 0;
};
struct Inventory {
    std::vector<bool> InventoryActiveCollectionList = std::vector<bool>(36), ItemEquipList = std::vector<bool>(36);
    std::vector<int> InventoryLevelCollectionList, InventoryFragmentCollectionList;
    int WeaponEquipID = 0, HeadEquipID = 0, ChestEquipID = 0, AccessoryEquipID = 0, LegsEquipID = 0, ShoesEquipID = 0;
};
struct Enemies {
    float WaveMinCountValue = 0, WaveMaxCountValue = 0, WavePointsCount = 0, TempPointsCount = 0,
          EnemyMaxHealthValue = 0, EnemyHealthMaxTimerCDValue = 0, MinGoldCoinEnemyDropValue = 0,
          MaxGoldCoinEnemyDropValue = 0, ItemChanceDropMaxValue = 0;
    int EnemyDeathCount = 0, EnemyNameID = 0, EnemyID = 0, ImageBackgroundIDCount = 0;
    bool EnemySecondEvolve = false, EnemyThirdEvolve = false;
    // Twenty entries make 0 to 19 the usable ids, which is why a loaded EnemyID of 20 is refused.
    // Members are initialised in declaration order, so EnemyNameString must come before the two
    // lists copied from it.
    std::vector<std::string> EnemyNameString = std::vector<std::string>(20), EnemyCollectionSprite = EnemyNameString,
                             ImageBackgroundCollection = EnemyNameString;
};
struct Boosts {
    bool ActivateDoubleGoldIncomeCondition = false, ActivateDoubleVillageIncomeCondition = false,
         ActivateOfflineEarningsCondition = false;
    float DoubleGoldIncomeCountDownTimerValue = 0, DoubleVillageIncomeCountdownTimerValue = 0;
};
struct Artifacts {
    std::vector<bool> ArtifactActiveCollection;
    std::vector<float> ArtifactSkillValueCollection, ArtifactEvolveCountCollection,
        ArtifactEvolveRequireCountCollection, ArtifactEvolveCountInputCollection;
    float BloodySkullTotalValue = 0, DeflationTotalValue = 0, GodsHourGlassTotalValue = 0, GoldenSeedsTotalValue = 0,
          HugeOpportunityTotalValue = 0, InevitableVictoryTotalValue = 0, HornOfPlentyTotalValue = 0,
          TalentedTotalValue = 0, TrippleSwordTotalValue = 0;
};
struct Achievements {
    std::vector<bool> AchievementCompleteCollection;
    std::vector<float> AchievementGemPointsCollection, AchievementGemPointsIncreaseCollection,
        CurrentAchievementPointsValueCollection, MaxAchievementPointsValueCollection,
        AchievementPointsValueIncreaseCollection;
};
struct Profile {
    std::string PlayerNameStringValue, GUIDValue;
    int PlayerAvatarCount = 0;
    float PointsValue = 0;
    std::vector<std::string> AvatarCollection = std::vector<std::string>(8);
};

// No separator ends this folder, and the manager joins folder and file name directly, so a file
// lands beside the folder as DIR/filesWallet_Stats.text.
constexpr const char* kFolder = "DIR/files";

std::vector<BuildingInfo> FlatBuildings() {
    return std::vector<BuildingInfo>(kBuildingCount, BuildingInfo{"b", "", "🏠", 100, 10, 60, {10, 25, 50}});
}

class SaveFiles : public ::testing::Test {
protected:
    SaveManager Manager(SaveArea area) { return SaveManager(area, &store, kFolder); }
    // Runs one load on a manager made for the call, as at a program start. The firstRun callback
    // fills the live values when there is no file yet; left out, it is an empty std::function and
    // the struct's own initial values are what gets saved.
    template <class Live>
    LoadOutcome Load(SaveArea area, const SaveTable<Live>& table, Live& live, std::function<void()> firstRun = {}) {
        auto manager = Manager(area);
        return manager.LoadFile(Bind(table, live), firstRun);
    }

    MemoryStore store;
    LogCapture log;
};

TEST_F(SaveFiles, AFirstStartWritesElevenFilesBesideTheDataFolder) {
    Wallet wallet;
    Village village = NewVillage(FlatBuildings());
    Talents talents;
    Heroes heroes;
    MainHero mainHero;
    Inventory inventory;
    Enemies enemies;
    Boosts boosts;
    Artifacts artifacts;
    Achievements achievements;
    Profile profile;
    // The callback runs before the new file is written: the 1000 it puts into the wallet already
    // stands in the text compared below.
    EXPECT_EQ(Load(SaveArea::Wallet, WalletFields<Wallet>(), wallet, [&] { wallet.GoldWalletValue = kFirstRunGold; }),
              LoadOutcome::Created);
    // The profile loads before the talents, whose first points copy its own.
    Load(SaveArea::Profile, ProfileFields<Profile>(), profile, [&] { profile.PointsValue = 4; });
    // The lambda reads profile.PointsValue when this load runs, after the profile's callback has
    // set it to 4. With the two loads swapped it would copy 0, and the check on
    // _JSONTalentPointValue below would fail.
    Load(SaveArea::Talents, TalentFields<Talents>(), talents, [&] { talents.TalentPointValue = profile.PointsValue; });
    Load(SaveArea::Village, VillageFields(), village);
    Load(SaveArea::Heroes, HeroFields<Heroes>(), heroes);
    Load(SaveArea::MainHero, MainHeroFields<MainHero>(), mainHero);
    Load(SaveArea::Equipment, InventoryFields<Inventory>(), inventory);
    Load(SaveArea::EnemyWaves, EnemyFields<Enemies>(), enemies);
    Load(SaveArea::Boosts, BoostFields<Boosts>(), boosts);
    Load(SaveArea::Artifacts, ArtifactFields<Artifacts>(), artifacts);
    Load(SaveArea::Achievements, AchievementFields<Achievements>(), achievements);

    ASSERT_EQ(store.files.size(), 11u);
    for (const auto& area : kSaveAreas)
        EXPECT_TRUE(store.files.count(std::string(kFolder) + std::string(area.fileName)));
    EXPECT_EQ(store.files["DIR/filesWallet_Stats.text"],
              R"({"_JSONGoldWalletValue":1000,"_JSONGemWalletValue":0,"_JSONDPSWalletValue":0})");
    EXPECT_EQ(
        store.files["DIR/filesAccountProfile_Stats.text"],
        R"({"_JSONPlayerNameStringValue":"","_JSONGUIDValue":"","_JSONPlayerAvatarCount":0,"_JSONPointsValue":4})");
    EXPECT_NE(store.files["DIR/filesTalent_Stats.text"].find(R"("_JSONTalentPointValue":4,)"), std::string::npos);
    EXPECT_NE(store.files["DIR/filesInventory_Stats.text"].find(R"("_JSONItemEquipList":[false,)"), std::string::npos);
    // Inventory has no VillageUpgradeLevel member, yet its key is written with an empty list at
    // this position. The table supplies it without a live field, so it must not be dropped for
    // lack of one.
    EXPECT_NE(
        store.files["DIR/filesInventory_Stats.text"].find(R"(,"_JSONVillageUpgradeLevel":[],"_JSONWeaponEquipID":0,)"),
        std::string::npos);
    // The keys carry a doubled W, and the second has an extra Wave that the member TempPointsCount
    // lacks. They cannot be derived from the member names, so renaming a member must leave them
    // alone.
    EXPECT_NE(
        store.files["DIR/filesEnemy_Stats.text"].find(R"("_JSONWWavePointsCount":0,"_JSONWWaveTempPointsCount":0)"),
        std::string::npos);
}

TEST_F(SaveFiles, AFileInsideTheDataFolderIsNotTheSaveFile) {
    store.files["DIR/files/Wallet_Stats.text"] = R"({"_JSONGoldWalletValue":5})";
    Wallet wallet;
    EXPECT_EQ(Load(SaveArea::Wallet, WalletFields<Wallet>(), wallet, [&] { wallet.GoldWalletValue = 1000; }),
              LoadOutcome::Created);
    EXPECT_EQ(wallet.GoldWalletValue, 1000);
}

TEST_F(SaveFiles, TheVillageComesBackAsItWasSavedWithItsKeysInOrder) {
    Village before = NewVillage(FlatBuildings());
    before.MarketPurchaseCostCountValueCollection[3] = 927.5f;
    before.MarketPurchaseCountValueCollection[3] = 30;
    before.VillageUpgradeLevel[3] = 30;
    before.UpgradeCurrentLevel[28] = 2;
    before.OfflineTotalCoinEarningsValue = 1234.5f;
    auto saver = Manager(SaveArea::Village);
    ASSERT_TRUE(saver.SaveFile(Bind(VillageFields(), before)));

    const std::string& text = store.files["DIR/filesVillage_Stats.text"];
    size_t at = 0;
    // Each search starts at the previous hit, so a key that exists but stands too early is not
    // found and the test stops there. The quotes and colon around the key keep a longer key with
    // the same ending or start from matching. Entries of UpgradeCurrentLevel go under keys of
    // their own; entry 28 is the monster zoo's.
    for (std::string key : {"_JSONMarketIncomeValueCollection", "_JSONMarketTimerCDValueCollection",
                            "_JSONMarketPurchaseCountValueCollection", "_JSONMarketPurchaseCostCountValueCollection",
                            "_JSONVillageUpgradeLevel", "_JSONTotalOfflineEarningHoursValue",
                            "_JSONOfflineTotalCoinEarningsValue", "_JSONVillageMarketUpgradeCurrentLevel",
                            "_JSONVillageTownHallUpgradeCurrentLevel", "_JSONVillageMonsterZooUpgradeCurrentLevel"}) {
        size_t found = text.find("\"" + key + "\":", at);
        ASSERT_NE(found, std::string::npos) << key;
        at = found;
    }
    EXPECT_EQ(text.find(' '), std::string::npos);

    Village after = NewVillage(FlatBuildings());
    EXPECT_EQ(Load(SaveArea::Village, VillageFields(), after), LoadOutcome::Loaded);
    EXPECT_EQ(after.MarketPurchaseCostCountValueCollection, before.MarketPurchaseCostCountValueCollection);
    EXPECT_EQ(after.VillageUpgradeLevel[3], 30);
    EXPECT_EQ(after.UpgradeCurrentLevel[28], 2);
    EXPECT_EQ(after.OfflineTotalCoinEarningsValue, 1234.5f);

    // A stage its building does not have is not taken.
    std::string& stored = store.files["DIR/filesVillage_Stats.text"];
    // The 45 characters replaced are the 41 of the key, its two quotes, the colon and the digit 2,
    // so just the stage changes to 3 and the text stays valid JSON.
    stored.replace(stored.find("\"_JSONVillageMonsterZooUpgradeCurrentLevel\":2"), 45,
                   "\"_JSONVillageMonsterZooUpgradeCurrentLevel\":3");
    Load(SaveArea::Village, VillageFields(), after);
    EXPECT_EQ(after.UpgradeCurrentLevel[28], 2);
}

TEST_F(SaveFiles, StoredValuesAreFittedToTheSceneTables) {
    store.files["DIR/filesSubHeroes_Stats.text"] =
        R"({"_JSONSubHeroActive":[true,false,true],"_JSONSubHeroItemCount":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52],)"
        R"("_JSONSubHeroActiveAttack":[5,6,7,8],"_JSONUnEquipActiveHeroID":[],"_JSONSubHeroActiveImageIDCollection":[3,77,-1,"x"],)"
        R"("_JSONSubHeroLevel":[4,5]})";
    Heroes heroes;
    heroes.UnEquipActiveHeroID = {9, 8, 7, 6};
    heroes.SubHeroActive[40] = true;
    heroes.SubHeroActiveImageIDCollection = {1, 2, 3, 4};
    EXPECT_EQ(Load(SaveArea::Heroes, HeroFields<Heroes>(), heroes), LoadOutcome::Loaded);

    EXPECT_TRUE(heroes.SubHeroActive[2]);
    EXPECT_TRUE(heroes.SubHeroActive[40]) << "entries the file lacks keep their scene values";
    EXPECT_EQ(heroes.SubHeroItemCount.size(), 50u) << "extra entries are dropped";
    EXPECT_EQ(heroes.SubHeroItemCount[49], 50);
    EXPECT_EQ(heroes.SubHeroActiveAttack, (std::vector<float>{5, 6, 7, 8}));
    EXPECT_EQ(heroes.UnEquipActiveHeroID, (std::vector<int>{9, 8, 7, 6})) << "an empty list changes nothing";
    // Entry by entry: 3 is taken, 77 is refused so the old 2 stays, -1 is accepted, and the string
    // x leaves the old 4.
    EXPECT_EQ(heroes.SubHeroActiveImageIDCollection, (std::vector<int>{3, 2, -1, 4}))
        << "an unknown id keeps its value";
    EXPECT_EQ(heroes.SubHeroLevel, (std::vector<int>{4, 5})) << "a list the scene leaves empty is taken whole";
    EXPECT_FALSE(log.Take().empty());

    // The enemy lists hold 20 entries, so 20 is one past the end and 19 is the last id taken. Here
    // -1 is refused, unlike in the hero image list. 1e300 is a valid JSON number but far above the
    // float maximum of about 3.4e38, so the live 2 stays.
    store.files["DIR/filesEnemy_Stats.text"] =
        R"({"_JSONEnemyID":20,"_JSONEnemyNameID":19,"_JSONImageBackgroundIDCount":-1,"_JSONWaveMaxCountValue":1e300})";
    Enemies enemies;
    enemies.EnemyID = 5;
    enemies.ImageBackgroundIDCount = 3;
    enemies.WaveMaxCountValue = 2;
    Load(SaveArea::EnemyWaves, EnemyFields<Enemies>(), enemies);
    EXPECT_EQ(enemies.EnemyID, 5);
    EXPECT_EQ(enemies.EnemyNameID, 19);
    EXPECT_EQ(enemies.ImageBackgroundIDCount, 3);
    EXPECT_EQ(enemies.WaveMaxCountValue, 2) << "beyond single precision";
    EXPECT_EQ(enemies.WaveMinCountValue, 0) << "a missing scalar takes its fresh value";
}

TEST_F(SaveFiles, NumbersAreWrittenWholeAndFinite) {
    Heroes heroes;
    // Item counts are cut to whole numbers, not rounded: 7.9 becomes 7. Attack values keep their
    // fraction but must be finite, since JSON has no NaN or infinity: NaN becomes 0 and the
    // infinities become plus and minus 1e15.
    heroes.SubHeroItemCount[0] = 7.9f;
    heroes.SubHeroActiveAttack = {NAN, INFINITY, -INFINITY, 0.1f};
    auto manager = Manager(SaveArea::Heroes);
    manager.SaveFile(Bind(HeroFields<Heroes>(), heroes));
    const std::string& text = store.files["DIR/filesSubHeroes_Stats.text"];
    EXPECT_NE(text.find(R"("_JSONSubHeroItemCount":[7,0,)"), std::string::npos);
    EXPECT_NE(text.find(R"("_JSONSubHeroActiveAttack":[0,1000000000000000,-1000000000000000,0.1])"), std::string::npos)
        << text;
    // One line for each of the three non-finite values; cutting 7.9 to 7 is not logged.
    EXPECT_EQ(log.Take().size(), 3u);

    Talents talents;
    talents.TotalAdditionalDamageFromEnemyHealth = 3;
    Manager(SaveArea::Talents).SaveFile(Bind(TalentFields<Talents>(), talents));
    Talents reloaded;
    // Neither the saved 3 nor the initial 0 may replace this 8, so it differs from both.
    reloaded.TotalAdditionalDamageFromEnemyHealth = 8;
    Load(SaveArea::Talents, TalentFields<Talents>(), reloaded);
    EXPECT_EQ(reloaded.TotalAdditionalDamageFromEnemyHealth, 8) << "written, never read back";
}

TEST_F(SaveFiles, ANameRoundTripsWhateverItHolds) {
    Profile profile;
    // The byte ff cannot occur in UTF-8, so it comes back as the replacement character U+FFFD, the
    // bytes ef bf bd. The quotes, the backslash and the accented letter return unchanged.
    profile.PlayerNameStringValue = "Zoë \"the\" \\ \xff";
    Manager(SaveArea::Profile).SaveFile(Bind(ProfileFields<Profile>(), profile));
    Profile reloaded;
    Load(SaveArea::Profile, ProfileFields<Profile>(), reloaded);
    EXPECT_EQ(reloaded.PlayerNameStringValue, "Zoë \"the\" \\ \xef\xbf\xbd");
}

TEST_F(SaveFiles, AnUnreadableFileIsSetAsideAndNothingChanges) {
    store.files["DIR/filesWallet_Stats.text"] = R"({"_JSONGoldWalletValue":12)";
    Wallet wallet;
    wallet.GoldWalletValue = 77;
    auto manager = Manager(SaveArea::Wallet);
    EXPECT_EQ(manager.LoadFile(Bind(WalletFields<Wallet>(), wallet)), LoadOutcome::Unreadable);
    EXPECT_EQ(wallet.GoldWalletValue, 77);
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);

    // Saving over a file that could not be read first puts its old text into the store's setAside
    // list, then writes the live 77. Without that step the damaged text would simply be
    // overwritten.
    manager.SaveFile(Bind(WalletFields<Wallet>(), wallet));
    EXPECT_EQ(store.setAside, std::vector<std::string>{R"({"_JSONGoldWalletValue":12)"});
    EXPECT_NE(store.files["DIR/filesWallet_Stats.text"].find(":77,"), std::string::npos);
}

TEST_F(SaveFiles, AfterAFailedSaveResumingKeepsTheNewerPlay) {
    Wallet wallet;
    auto manager = Manager(SaveArea::Wallet);
    auto live = Bind(WalletFields<Wallet>(), wallet);
    manager.LoadFile(live, [&] { wallet.GoldWalletValue = 1000; });

    wallet.GoldWalletValue = 5000;
    store.failWrites = true;
    EXPECT_FALSE(manager.SaveFile(live));
    EXPECT_EQ(log.Take(LogLevel::Error).size(), 1u);
    // The file still holds 1000 from the first load. Reading it here would throw away the 5000, so
    // after a failed write Resume keeps the values in memory.
    EXPECT_EQ(manager.Resume(live), LoadOutcome::Kept);
    EXPECT_EQ(wallet.GoldWalletValue, 5000);

    store.failWrites = false;
    EXPECT_TRUE(manager.SaveFile(live));
    // Now the last save succeeded, so the file counts as current and Resume reads it: the unsaved
    // 1 gives way to 5000.
    wallet.GoldWalletValue = 1;
    EXPECT_EQ(manager.Resume(live), LoadOutcome::Loaded);
    EXPECT_EQ(wallet.GoldWalletValue, 5000);
}

TEST_F(SaveFiles, TheDataResetSavesNothingOnItsWayOut) {
    Wallet wallet;
    auto manager = Manager(SaveArea::Wallet);
    auto live = Bind(WalletFields<Wallet>(), wallet);
    manager.LoadFile(live, [&] { wallet.GoldWalletValue = 1000; });
    wallet.GoldWalletValue = 9;
    manager.DeleteFile();
    // A save after the deletion writes nothing; otherwise the old 9 would be back in the store and
    // the next start would load it instead of running the first-run callback.
    manager.SaveFile(live);
    EXPECT_TRUE(store.files.empty());
    manager.DeleteFile();  // nothing there: nothing happens

    Wallet fresh;
    EXPECT_EQ(manager.LoadFile(Bind(WalletFields<Wallet>(), fresh), [&] { fresh.GoldWalletValue = 1000; }),
              LoadOutcome::Created);
    EXPECT_EQ(fresh.GoldWalletValue, 1000);
}

TEST_F(SaveFiles, BothBranchesUseTheirOwnFolder) {
    // With both flags set the manager works with two paths, the fixed one first and the one built
    // on the passed folder second. With both cleared, as further down, it reports Off and the load
    // creates no file.
    SaveManager manager(SaveArea::Boosts, &store, kFolder, {true, true, "", ""});
    EXPECT_EQ(manager.Paths(),
              (std::vector<std::string>{"D:\\JSON Testing\\Idle RPG\\Boost_Stats.text", "DIR/filesBoost_Stats.text"}));
    SaveManager off(SaveArea::Boosts, &store, kFolder, {false, false, "", ""});
    Boosts boosts;
    EXPECT_EQ(off.LoadFile(Bind(BoostFields<Boosts>(), boosts)), LoadOutcome::Off);
    EXPECT_TRUE(store.files.empty());
}

}  // namespace
}  // namespace zirra::idle
