/*
 * Ties each stored key to the member it is written from and read into; EncodeRecord and
 * DecodeRecord work over slots that carry these keys. A key is looked up by its exact text, so
 * changing one makes files already written count as lacking it: a scalar then loads as zero or
 * empty, while a list keeps its live values. Row order sets the order in the file but does not
 * matter for reading. Id rows differ from Field rows in also bounding the value by the size of the
 * list it indexes.
 */
#pragma once

// The field tables of the save files other than the village's (village_save.h): each key exactly as stored, in
// file order, over the owner component's fields of the same name. A table is a template so that it serves
// whichever component holds those fields.

#include "idle/economy/save_fields.h"

namespace zirra::idle {

// A file that lacks the gold key loads the gold as 0, not as the amount held before.
template <class Wallet>
SaveTable<Wallet> WalletFields() {
    using W = Wallet;
    return {
        Field("_JSONGoldWalletValue", &W::GoldWalletValue),
        Field("_JSONGemWalletValue", &W::GemWalletValue),
        Field("_JSONDPSWalletValue", &W::DPSWalletValue),
    };
}

template <class Talents>
SaveTable<Talents> TalentFields() {
    using T = Talents;
    // The keys _JSONTotalAdditionalDamageSubHero and _JSONTotalCriticalDamageSubHero differ from
    // their members' names. Stored files hold the key, so a member can be renamed freely but its
    // key cannot. The WriteOnly row is skipped on load, so the live value stands whatever the file
    // holds.
    return {
        Field("_JSONTalentSkillsCollectionValue", &T::TalentSkillsCollectionValue),
        Field("_JSONTalentCollectionValue", &T::TalentCollectionValue),
        Field("_JSONTalentCollectionRequireValue", &T::TalentCollectionRequireValue),
        Field("_JSONTalentCollectionUnlockCondition", &T::TalentCollectionUnlockCondition),
        Field("_JSONMeteorShowerTimerValue", &T::MeteorShowerTimerValue),
        Field("_JSONIceSpikeTimerValue", &T::IceSpikeTimerValue),
        Field("_JSONScaryScreamTimerValue", &T::ScaryScreamTimerValue),
        Field("_JSONTalentPointValue", &T::TalentPointValue),
        Field("_JSONTotalAttackValue", &T::TotalAttackValue),
        Field("_JSONTotalAdditionalGoldValue", &T::TotalAdditionalGoldValue),
        Field("_JSONTotalAttackSpeed", &T::TotalAttackSpeed),
        Field("_JSONTotalReduceUpgradeCost", &T::TotalReduceUpgradeCost),
        // The talent tree recomputes it.
        Field("_JSONTotalAdditionalDamageFromEnemyHealth", &T::TotalAdditionalDamageFromEnemyHealth,
              SaveRule::WriteOnly),
        Field("_JSONTotalAdditionalDamageMeteorShowerFromEnemyHealth",
              &T::TotalAdditionalDamageMeteorShowerFromEnemyHealth),
        Field("_JSONTotalAdditionalGoldValueIceSpike", &T::TotalAdditionalGoldValueIceSpike),
        Field("_JSONTotalAdditionalItemDropChance", &T::TotalAdditionalItemDropChance),
        Field("_JSONTotalAdditionalDamageSubHero", &T::TotalAttackValueSubHero),
        Field("_JSONTotalAttackSpeedSubHero", &T::TotalAttackSpeedSubHero),
        Field("_JSONTotalCriticalDamage", &T::TotalCriticalDamage),
        Field("_JSONTotalCriticalDamageSubHero", &T::TotalCritialDamageSubHeroes),
    };
}

// Hero ids index the roster's lists, one entry per hero.
template <class Heroes>
SaveTable<Heroes> HeroFields() {
    using H = Heroes;
    // The roster's size bounds a hero id: with 12 heroes, ids up to 11 pass. A load does not
    // change the length of a list that is not empty, so the bound holds throughout. An empty
    // roster gives 0, which turns the check off.
    auto roster = [](const H& h) { return h.SubHeroActive.size(); };
    // WholeOnSave cuts only what is written: 7.9 cards go into the file as 7, while the live count
    // keeps its fraction until the next load. The -1 on the active images row lets -1 through
    // besides the roster's ids.
    return {
        Field("_JSONSubHeroActive", &H::SubHeroActive),
        // Cards are whole; a fraction would never reach an evolve requirement exactly.
        Field("_JSONSubHeroItemCount", &H::SubHeroItemCount, SaveRule::WholeOnSave),
        Id("_JSONSubHeroActiveImageIDCollection", &H::SubHeroActiveImageIDCollection, roster, -1),
        Field("_JSONSubHeroActiveHeroConditionCollection", &H::SubHeroActiveHeroConditionCollection),
        Field("_JSONSubHeroActiveAttack", &H::SubHeroActiveAttack),
        Field("_JSONSubHeroAnimatorAttackSpeed", &H::SubHeroAnimatorAttackSpeed),
        Field("_JSONSubHeroEvolveLevelID", &H::SubHeroEvolveLevelID),
        Field("_JSONSubHeroEvolveRequirementsID", &H::SubHeroEvolveRequirementsID),
        Id("_JSONUnEquipActiveHeroID", &H::UnEquipActiveHeroID, roster),
        Field("_JSONSubHeroDPSBaseLevel", &H::SubHeroDPSBaseLevel),
        Field("_JSONSubHeroLevel", &H::SubHeroLevel),
        Field("_JSONSubHeroLevelPurchaseCost", &H::SubHeroLevelPurchaseCost),
        Field("_JSONSubHeroTempLevelCount", &H::SubHeroTempLevelCount),
        Field("_JSONSubHeroDPSBonusDamage", &H::SubHeroDPSBonusDamage),
        Field("_JSONSubHeroLevelMilestoneTarget", &H::SubHeroLevelMilestoneTarget),
    };
}

template <class MainHero>
SaveTable<MainHero> MainHeroFields() {
    using M = MainHero;
    // A row added here is absent from files written before it, so a number the scene sets to 1.5
    // would load from them as 0.
    return {
        Field("_JSONDPSBasePurchaseCostValue", &M::DPSBasePurchaseCostValue),
        Field("_JSONMainHeroDPSMaxDamageValue", &M::MainHeroDPSMaxDamageValue),
        Field("_JSONMainHeroLevel", &M::MainHeroLevel),
        Field("_JSONAttackSpeedValue", &M::AttackSpeedValue),
    };
}

// Slot ids index the item lists; 0 is also an empty slot.
template <class Inventory>
SaveTable<Inventory> InventoryFields() {
    using I = Inventory;
    // The six equip ids share this bound: with 40 items, 39 passes and 40 is refused, leaving that
    // slot's present id while the other slots still load.
    auto items = [](const I& i) { return i.InventoryActiveCollectionList.size(); };
    // EmptyList has no member behind it: its key is written as [] and passed over on load. With no
    // member pointer to deduce the owner from, the type is given explicitly.
    return {
        Field("_JSONInventoryActiveCollectionList", &I::InventoryActiveCollectionList),
        Field("_JSONInventoryLevelCollectionList", &I::InventoryLevelCollectionList),
        Field("_JSONInventoryFragmentCollectionList", &I::InventoryFragmentCollectionList),
        Field("_JSONItemEquipList", &I::ItemEquipList),
        EmptyList<I>("_JSONVillageUpgradeLevel"),
        Id("_JSONWeaponEquipID", &I::WeaponEquipID, items),
        Id("_JSONHeadEquipID", &I::HeadEquipID, items),
        Id("_JSONChestEquipID", &I::ChestEquipID, items),
        Id("_JSONAccessoryEquipID", &I::AccessoryEquipID, items),
        Id("_JSONLegsEquipID", &I::LegsEquipID, items),
        Id("_JSONShoesEquipID", &I::ShoesEquipID, items),
    };
}

template <class Enemies>
SaveTable<Enemies> EnemyFields() {
    using E = Enemies;
    // Each id is bounded by its own list, and those lists are not in the table, so a load cannot
    // move the bounds. With 25 sprites, a stored enemy id of 30 is refused and the present one
    // stays. Some keys do not follow the member's name, such as _JSONBossDropChance for
    // ItemChanceDropMaxValue.
    return {
        Field("_JSONWaveMinCountValue", &E::WaveMinCountValue),
        Field("_JSONWaveMaxCountValue", &E::WaveMaxCountValue),
        Field("_JSONWWavePointsCount", &E::WavePointsCount),
        Field("_JSONWWaveTempPointsCount", &E::TempPointsCount),
        Field("_JSONEnemyMaxHealthValue", &E::EnemyMaxHealthValue),
        Field("_JSONEnemyHealthMaxTimerCDValue", &E::EnemyHealthMaxTimerCDValue),
        Field("_JSONMinGoldCoinEnemyDropValue", &E::MinGoldCoinEnemyDropValue),
        Field("_JSONMaxGoldCoinEnemyDropValue", &E::MaxGoldCoinEnemyDropValue),
        Field("_JSONEnemyDeathCount", &E::EnemyDeathCount),
        Id("_JSONEnemyNameID", &E::EnemyNameID, [](const E& e) { return e.EnemyNameString.size(); }),
        Id("_JSONEnemyID", &E::EnemyID, [](const E& e) { return e.EnemyCollectionSprite.size(); }),
        Field("_JSONEnemySecondEvolve", &E::EnemySecondEvolve),
        Field("_JSONEnemyThirdEvolve", &E::EnemyThirdEvolve),
        Id("_JSONImageBackgroundIDCount", &E::ImageBackgroundIDCount,
           [](const E& e) { return e.ImageBackgroundCollection.size(); }),
        Field("_JSONBossDropChance", &E::ItemChanceDropMaxValue),
    };
}

template <class Boosts>
SaveTable<Boosts> BoostFields() {
    using B = Boosts;
    // A flag and its countdown load independently, so a file with the flag but no countdown gives
    // a flag that is on with 0 seconds left. A flag is accepted only as true or false; a stored 1
    // is refused.
    return {
        Field("_JSONActivateDoubleGoldIncomeCondition", &B::ActivateDoubleGoldIncomeCondition),
        Field("_JSONDoubleGoldIncomeCountDownTimerValue", &B::DoubleGoldIncomeCountDownTimerValue),
        Field("_JSONActivateDoubleVillageIncomeCondition", &B::ActivateDoubleVillageIncomeCondition),
        Field("_JSONDoubleVillageIncomeCountdownTimerValue", &B::DoubleVillageIncomeCountdownTimerValue),
        Field("_JSONActivateOfflineEarningsCondition", &B::ActivateOfflineEarningsCondition),
    };
}

template <class Artifacts>
SaveTable<Artifacts> ArtifactFields() {
    using A = Artifacts;
    // The totals are stored beside the collections and not worked out from them here, so one can
    // load without the other.
    return {
        Field("_JSONArtifactActiveCollection", &A::ArtifactActiveCollection),
        Field("_JSONArtifactSkillValueCollection", &A::ArtifactSkillValueCollection),
        Field("_JSONArtifactEvolveCountCollection", &A::ArtifactEvolveCountCollection),
        Field("_JSONArtifactEvolveRequireCountCollection", &A::ArtifactEvolveRequireCountCollection),
        Field("_JSONArtifactEvolveCountInputCollection", &A::ArtifactEvolveCountInputCollection),
        Field("_JSONBloodySkullTotalValue", &A::BloodySkullTotalValue),
        Field("_JSONDeflationTotalValue", &A::DeflationTotalValue),
        Field("_JSONGodsHourGlassTotalValue", &A::GodsHourGlassTotalValue),
        Field("_JSONGoldenSeedsTotalValue", &A::GoldenSeedsTotalValue),
        Field("_JSONHugeOpportunityTotalValue", &A::HugeOpportunityTotalValue),
        Field("_JSONInevitableVictoryTotalValue", &A::InevitableVictoryTotalValue),
        Field("_JSONHornOfPlentyTotalValue", &A::HornOfPlentyTotalValue),
        Field("_JSONTalentedTotalValue", &A::TalentedTotalValue),
        Field("_JSONTrippleSwordTotalValue", &A::TrippleSwordTotalValue),
    };
}

template <class Achievements>
SaveTable<Achievements> AchievementFields() {
    using A = Achievements;
    // List entries are matched by position alone. With 20 stored and 21 live, the first 20 load
    // and the last keeps its scene value, so a new achievement belongs at the end; one inserted in
    // the middle would take over its neighbour's saved progress.
    return {
        Field("_JSONAchievementCompleteCollection", &A::AchievementCompleteCollection),
        Field("_JSONAchievementGemPointsCollection", &A::AchievementGemPointsCollection),
        Field("_JSONAchievementGemPointsIncreaseCollection", &A::AchievementGemPointsIncreaseCollection),
        Field("_JSONCurrentAchievementPointsValueCollection", &A::CurrentAchievementPointsValueCollection),
        Field("_JSONMaxAchievementPointsValueCollection", &A::MaxAchievementPointsValueCollection),
        Field("_JSONAchievementPointsValueIncreaseCollection", &A::AchievementPointsValueIncreaseCollection),
    };
}

template <class Profile>
SaveTable<Profile> ProfileFields() {
    using P = Profile;
    // PlayerAvatarCount is checked as an index into AvatarCollection, not as a count: with 8
    // avatars, 7 is the highest value taken.
    return {
        Field("_JSONPlayerNameStringValue", &P::PlayerNameStringValue),
        Field("_JSONGUIDValue", &P::GUIDValue),
        Id("_JSONPlayerAvatarCount", &P::PlayerAvatarCount, [](const P& p) { return p.AvatarCollection.size(); }),
        Field("_JSONPointsValue", &P::PointsValue),
    };
}

}  // namespace zirra::idle
