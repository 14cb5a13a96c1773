#pragma once

// The state of the idle game's battle: the hero roster and its team slots, the talent tree, the artifacts, the
// enemy and its waves, the main hero, the equipment and the skill cooldowns, as plain values. The rules that move
// it live beside it (heroes.h, talents.h, artifacts.h, enemy_waves.h, main_hero.h, inventory.h, skills.h); scene
// components connect them to labels and taps. Field names are the save records' names.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/clock.h"
#include "idle/battle/battle_content.h"
#include "idle/economy/village.h"
#include "idle/economy/wallet.h"

namespace zirra::idle {

inline constexpr int kSlotCount = 4;
inline constexpr int kMaxStars = 5;

struct Heroes {
    // Saved, one entry per hero id.
    std::vector<bool> SubHeroActive;        // owned
    std::vector<float> SubHeroItemCount;    // hero cards
    std::vector<int> SubHeroEvolveLevelID;  // stars, 0 to 5
    std::vector<int> SubHeroEvolveRequirementsID;
    std::vector<float> SubHeroDPSBaseLevel;  // damage bought with levels
    std::vector<int> SubHeroLevel;
    std::vector<float> SubHeroLevelPurchaseCost;  // the next single level
    std::vector<float> SubHeroTempLevelCount;     // presses toward the next milestone
    std::vector<float> SubHeroLevelMilestoneTarget;
    std::vector<float> SubHeroDPSBonusDamage;

    // Rebuilt.
    std::vector<SubHeroType> SubHeroReferenceType;
    std::vector<float> SubHeroAttackCount;  // rarity damage of its stars + level damage + milestone bonus
    std::vector<float> SubHeroDefaultAttackCount;
    std::vector<float> SubHeroEvolveRequirements;     // cards for the next star
    std::vector<float> SubHeroLevelPurchaseCostTemp;  // shown, tested and charged in the buy mode
    std::vector<int> FinalTempMaxPurchaseGroupValue;  // MAX: levels the gold pays
    std::vector<float> SubHeroAttackSpeedCollection;  // with the talent bonus; not saved
    std::vector<float> SubHeroAttackSpeedCollectionDefault;

    // Scene values.
    std::array<RarityGrowth, kRarityCount> rarity{};
    int DefaultSubHeroLevel = 1;
    float DefaultSubHeroLevelPurchaseCost = 150;
    float DefaultSubHeroLevelMilestoneTarget = 100;
    float DefaultSubHeroDPSBaseLevel = 5;

    int SubHeroUpgradeID = 0;  // buy mode, shared with the main hero
    bool maxIsSelected = false;
    int ActiveHeroID = 0;  // the hero of the details pop-up
    // Owned heroes a summon or a bundle put at the head of the roster, the latest first. Not saved: a new scene
    // lists the owned heroes by id again.
    std::vector<int> rosterFirst;

    // Team slots, saved.
    std::vector<bool> SubHeroActiveHeroConditionCollection = std::vector<bool>(kSlotCount);  // used
    std::vector<int> SubHeroActiveImageIDCollection = std::vector<int>(kSlotCount);
    std::vector<int> UnEquipActiveHeroID = std::vector<int>(kSlotCount);
    std::vector<float> SubHeroActiveAttack = std::vector<float>(kSlotCount);         // the slot's DPS
    std::vector<float> SubHeroAnimatorAttackSpeed = std::vector<float>(kSlotCount);  // its hero's speed
    std::array<float, kSlotCount> AttackDamage{};                                    // one hit, by slot
    std::array<float, kSlotCount> CriticalDamage{};
    int UnEquipButtonID = 0;
    float SubHeroTotalAttackValue = 0;

    // Ids every list holds: a stored list whose length differs from the table's bounds no read.
    int heroCount() const {
        return int(
            std::min({SubHeroActive.size(), SubHeroItemCount.size(), SubHeroEvolveLevelID.size(),
                      SubHeroEvolveRequirementsID.size(), SubHeroDPSBaseLevel.size(), SubHeroLevel.size(),
                      SubHeroLevelPurchaseCost.size(), SubHeroTempLevelCount.size(), SubHeroLevelMilestoneTarget.size(),
                      SubHeroDPSBonusDamage.size(), SubHeroReferenceType.size(), SubHeroAttackCount.size(),
                      SubHeroDefaultAttackCount.size(), SubHeroEvolveRequirements.size(),
                      SubHeroLevelPurchaseCostTemp.size(), FinalTempMaxPurchaseGroupValue.size(),
                      SubHeroAttackSpeedCollection.size(), SubHeroAttackSpeedCollectionDefault.size()}));
    }
};

struct Talents {
    // Saved, one entry per page.
    std::vector<float> TalentCollectionValue;         // level
    std::vector<float> TalentSkillsCollectionValue;   // 0.01 after a reset, plus 1 per level
    std::vector<float> TalentCollectionRequireValue;  // points a level costs
    std::vector<bool> TalentCollectionUnlockCondition;
    float TalentPointValue = 0;
    float MeteorShowerTimerValue = 5, IceSpikeTimerValue = 5, ScaryScreamTimerValue = 5;  // seconds, in texts
    float TotalAttackValue = 0;                                                           // main hero
    float TotalAttackValueSubHero = 0;                                                    // every hero
    float TotalAttackSpeedSubHero = 0;
    float TotalCritialDamageSubHeroes = 0;
    float TotalCriticalDamage = 0;
    float TotalAdditionalItemDropChance = 0;
    float TotalAdditionalGoldValue = 0;  // village
    float TotalReduceUpgradeCost = 0;    // village
    float TotalAdditionalDamageFromEnemyHealth = 0;
    float TotalAdditionalDamageMeteorShowerFromEnemyHealth = 0;
    float TotalAdditionalGoldValueIceSpike = 0;
    float TotalAttackSpeed = 0;
    float TotalAdditionalArtifactTalentValue = 0;

    std::vector<std::vector<int>> pageUnlocks;  // scene: the pages each purchase opens
    int TalentPageCount = 0;                    // the page shown
    // The two lasting skills.
    float IceSpikeCountDownTimerResetReference = 10, ScaryScreamCountDownTimerResetReference = 10;
    float CurrentIceSpikeCountDownTimer = 0, CurrentScaryScreamCountDownTimer = 0;
    bool IceSpikeSkillActivate = false, ScaryScreamSkillActivate = false;
    float ScaryScreamReferenceValue = 0;
    float LightningStrikeDamageValue = 0, MeteorDamageValue = 0;  // the effects' damage
};

inline constexpr int kArtifactCount = 9;

enum class ArtifactIndex {
    BloodySkull,
    Deflation,
    GodsHourGlass,
    GoldenSeeds,
    HugeOpportunity,
    InevitableVictory,
    HornOfPlenty,
    Talented,
    TrippleSword
};

struct Artifacts {
    std::vector<bool> ArtifactActiveCollection = std::vector<bool>(kArtifactCount);
    std::vector<float> ArtifactSkillValueCollection = std::vector<float>(kArtifactCount);
    std::vector<float> ArtifactEvolveCountCollection = std::vector<float>(kArtifactCount);
    std::vector<float> ArtifactEvolveRequireCountCollection = std::vector<float>(kArtifactCount, 1);
    std::vector<float> ArtifactEvolveCountInputCollection = std::vector<float>(kArtifactCount);
    float BloodySkullTotalValue = 0, DeflationTotalValue = 0, GodsHourGlassTotalValue = 0, GoldenSeedsTotalValue = 0,
          HugeOpportunityTotalValue = 0, InevitableVictoryTotalValue = 0, HornOfPlentyTotalValue = 0,
          TalentedTotalValue = 0, TrippleSwordTotalValue = 0;

    std::vector<float> ArtifactSkillIncreaseValueCollection = std::vector<float>(kArtifactCount);
    float GoldenSeedsBossDropValue = 0;
    int ArtifactButtonID = -1;  // the selected artifact; none at start
};

struct Enemies {
    // Saved.
    float WaveMinCountValue = 0, WaveMaxCountValue = 0;
    float WavePointsCount = 0;  // kills since the last biome change
    float TempPointsCount = 0;  // prestige points since the last prestige
    float EnemyMaxHealthValue = 0, EnemyHealthMaxTimerCDValue = 60;
    float MinGoldCoinEnemyDropValue = 0, MaxGoldCoinEnemyDropValue = 0;
    int EnemyDeathCount = 1, EnemyNameID = 0, EnemyID = 0, ImageBackgroundIDCount = 0;
    bool EnemySecondEvolve = false, EnemyThirdEvolve = false;
    float ItemChanceDropMaxValue = 5;  // first-stage drop threshold

    float EnemyHealthValue = 0;
    float EnemyHealthTimerCDValue = 0;  // seconds left
    bool HealthTimerControl = false;
    float CurrentGoldCoinEnemyDropValue = 0;
    float doubleTalentPointsChance = 0;
    float scale = 0.3f;  // the evolution stage's picture scale
    float InventoryBossGoldDrop = 0;
    float AchievementMaxWaveCountValue = 0;
    // A reseed (a first run, or every wave lost) shows picture 0 and name 0 until the next kill, whatever
    // EnemyID and EnemyNameID kept.
    bool reseeded = false;

    // Scene values: the picture and name tables whose sizes bound the saved ids.
    std::vector<std::string> EnemyCollectionSprite;  // three pictures per enemy
    std::vector<std::string> EnemyNameString;
    std::vector<BiomeInfo> ImageBackgroundCollection;
    std::vector<int> MinimumItemDropRangeList, MaximumItemDropRangeList;  // item ids by biome, [min, max)
    int MaxItemDropRange = 10;
    int ItemChanceMaxRangeValue = 100;
    float ItemChanceDropRange = 1;  // second-stage threshold; doubles on every pass of the first
    float ItemChanceDropMaxValueDefault = 5;
    int ItemChanceCurrentRangeValue = 0;
};

struct MainHero {
    // Saved.
    float DPSBasePurchaseCostValue = 50;
    float MainHeroDPSMaxDamageValue = 10;  // base damage
    int MainHeroLevel = 1;
    float AttackSpeedValue = 1;

    float DPSBasePurchaseCostValueTemp = 50;  // shown and charged in the buy mode
    int FinalTempMaxPurchaseGroupValue = 0;
    bool maxIsSelected = false;
    float TempValueHeroDamage = 1;  // scary-scream factor
    float DPSBasePurchaseCostValueReset = 50, MainHeroDPSMaxDamageValueReset = 10;
    float InventoryAdditionalDPS = 0, InventoryAdditionalAttackSpeed = 0, InventoryCriticalDamageIncrease = 0;
    float animatorSpeed = 1;  // never above 1.5
};

inline constexpr int kEquipSlotCount = 6;

struct Inventory {
    // Saved, one entry per item id.
    std::vector<bool> InventoryActiveCollectionList;  // owned
    std::vector<int> InventoryLevelCollectionList;
    std::vector<int> InventoryFragmentCollectionList;
    std::vector<bool> ItemEquipList;
    int WeaponEquipID = 0, HeadEquipID = 0, ChestEquipID = 0, AccessoryEquipID = 0, LegsEquipID = 0, ShoesEquipID = 0;
    std::vector<float> ItemPercentageIncrease;  // the item's stat, raised by upgrades; saved last

    std::vector<float> ItemPercentageAdditionalIncrease;
    std::vector<ItemClass> ItemClassification;
    std::vector<ItemSlot> ItemEquipClassification;
    std::vector<int> InventoryMaxFragmentLevelCollection = {2, 4, 8, 16, 32};  // fragments per upgrade, by level
    // The slot is occupied, by slot number: weapon 0, chest 1, head 2, accessory 3, legs 4, shoes 5.
    std::array<bool, kEquipSlotCount> UnEquipButtonControlCollectionList{};
    float MainIncreaseDPS = 0, MainBossGoldDrop = 0, MainAttackSpeed = 0, MainCriticalDamageIncrease = 0,
          MainVillageIncomeIncrease = 0;
    int ItemGeneralID = 0;
    int UnEquipItemSlotID = 0, UnEquipItemTypeID = 0;

    // Ids every list holds, as for the heroes.
    int itemCount() const {
        return int(std::min({InventoryActiveCollectionList.size(), InventoryLevelCollectionList.size(),
                             InventoryFragmentCollectionList.size(), ItemEquipList.size(),
                             ItemPercentageIncrease.size(), ItemPercentageAdditionalIncrease.size(),
                             ItemClassification.size(), ItemEquipClassification.size()}));
    }
};

inline constexpr int kSkillCount = 4;
enum class Skill { LightningStrike, MeteorShower, IceSpike, ScaryScream };

struct Skills {
    std::array<float, kSkillCount> CurrentTimerCountdownValueCollection{-1, -1, -1, -1};  // below 0 is ready
    std::array<float, kSkillCount> MaxTimerCountdownValueCollection{30, 45, 60, 90};      // cooldown units
    std::array<bool, kSkillCount> effectShown{};                                          // the effect object runs
    int CPUMaxSpeed = 60;
    bool DisplayFrameRate = false;
};

// The whole battle, and the areas it reads and pays into, which the scene owns and keeps alive while it runs.
struct Battle {
    Heroes heroes;
    Talents talents;
    Artifacts artifacts;
    Enemies enemies;
    MainHero mainHero;
    Inventory inventory;
    Skills skills;

    Wallet* wallet = nullptr;
    Village* village = nullptr;
    float* PointsValue = nullptr;  // the profile's prestige points
    const bool* ActivateDoubleGoldIncomeCondition = nullptr;
    Random* random = nullptr;

    bool doubleGold() const { return ActivateDoubleGoldIncomeCondition && *ActivateDoubleGoldIncomeCondition; }
};

// A battle as the scene starts it from its content: nothing owned, wave 0 awaiting its first run.
Battle NewBattle(const BattleContent& content, Wallet& wallet, Village& village, float& pointsValue,
                 const bool& doubleGold, Random& random);

}  // namespace zirra::idle
