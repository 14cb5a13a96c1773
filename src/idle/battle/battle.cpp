/*
 * Builds a starting battle from the content tables. The Start helpers size the lists kept per
 * hero, talent page and item, and copy in the scene's values. NewBattle links the caller's wallet,
 * village and other shared objects, fills the lists, and then runs the setup steps of the roster,
 * artifacts, enemies, equipment and main hero on them.
 */
#include "idle/battle/battle.h"

#include "idle/battle/artifacts.h"
#include "idle/battle/enemy_waves.h"
#include "idle/battle/heroes.h"
#include "idle/battle/inventory.h"
#include "idle/battle/main_hero.h"

namespace zirra::idle {

namespace {

// Every list counted by heroCount() gets the same length n. That count is the shortest list's, so
// a list left out here would bring it to 0.
void StartHeroes(Heroes& h, const BattleContent& content) {
    size_t n = content.heroes.size();
    h.rarity = content.rarity;
    h.SubHeroActive.assign(n, false);
    h.SubHeroItemCount.assign(n, 0);
    h.SubHeroEvolveLevelID.assign(n, 0);
    h.SubHeroEvolveRequirementsID.assign(n, 0);
    h.SubHeroDPSBaseLevel.assign(n, h.DefaultSubHeroDPSBaseLevel);
    h.SubHeroLevel.assign(n, h.DefaultSubHeroLevel);
    h.SubHeroLevelPurchaseCost.assign(n, h.DefaultSubHeroLevelPurchaseCost);
    h.SubHeroTempLevelCount.assign(n, 0);
    h.SubHeroLevelMilestoneTarget.assign(n, h.DefaultSubHeroLevelMilestoneTarget);
    h.SubHeroDPSBonusDamage.assign(n, 0);
    h.SubHeroReferenceType.clear();
    h.SubHeroAttackSpeedCollectionDefault.clear();
    for (const HeroInfo& hero : content.heroes) {
        h.SubHeroReferenceType.push_back(hero.rarity);
        h.SubHeroAttackSpeedCollectionDefault.push_back(hero.speed);
    }
    // Copied after the loop has filled the defaults; the working speeds can then change while the
    // defaults stay as a base.
    h.SubHeroAttackSpeedCollection = h.SubHeroAttackSpeedCollectionDefault;
    h.SubHeroAttackCount.assign(n, 0);
    h.SubHeroDefaultAttackCount.assign(n, 0);
    h.SubHeroEvolveRequirements.assign(n, 0);
    h.SubHeroLevelPurchaseCostTemp.assign(n, h.DefaultSubHeroLevelPurchaseCost);
    h.FinalTempMaxPurchaseGroupValue.assign(n, 0);
}

// The lists run parallel by page: level 0, skill value 0.01 and a cost of 1 point, with the unlock
// state taken from the content.
void StartTalents(Talents& t, const BattleContent& content) {
    size_t n = content.talents.size();
    t.TalentCollectionValue.assign(n, 0);
    t.TalentSkillsCollectionValue.assign(n, 0.01f);
    t.TalentCollectionRequireValue.assign(n, 1);
    t.TalentCollectionUnlockCondition.clear();
    t.pageUnlocks.clear();
    for (const TalentPageInfo& page : content.talents) {
        t.TalentCollectionUnlockCondition.push_back(page.unlocked);
        t.pageUnlocks.push_back(page.unlocks);
    }
}

void StartArtifacts(Artifacts& a, const BattleContent& content) {
    // The artifact lists already have their fixed length, so surplus content is ignored. An
    // artifact without content keeps skill 0 and a need of 1.
    for (size_t i = 0; i < content.artifacts.size() && i < size_t(kArtifactCount); ++i) {
        a.ArtifactSkillValueCollection[i] = content.artifacts[i].skill;
        a.ArtifactSkillIncreaseValueCollection[i] = content.artifacts[i].increase;
        a.ArtifactEvolveRequireCountCollection[i] = content.artifacts[i].require;
    }
}

void StartEnemies(Enemies& e, const BattleContent& content) {
    e.EnemyCollectionSprite.clear();
    e.EnemyNameString.clear();
    for (const EnemyInfo& enemy : content.enemies) {
        e.EnemyNameString.push_back(enemy.name);
        // Pictures go into one flat list while names get one entry per enemy. With three pictures
        // each, enemy 2's start at position 6, so a different number would shift the enemies after
        // it.
        for (const std::string& picture : enemy.pictures) e.EnemyCollectionSprite.push_back(picture);
    }
    e.ImageBackgroundCollection = content.biomes;
    e.MinimumItemDropRangeList.clear();
    e.MaximumItemDropRangeList.clear();
    // Filled in biome order, so one biome id serves the background list and both range lists.
    for (const BiomeInfo& biome : content.biomes) {
        e.MinimumItemDropRangeList.push_back(biome.firstItem);
        e.MaximumItemDropRangeList.push_back(biome.endItem);
    }
}

// As with the heroes, itemCount() takes the shortest list, so all eight lists it reads are filled
// from the same items.
void StartInventory(Inventory& inv, const BattleContent& content) {
    size_t n = content.items.size();
    inv.InventoryActiveCollectionList.assign(n, false);
    inv.InventoryLevelCollectionList.assign(n, 0);
    inv.InventoryFragmentCollectionList.assign(n, 0);
    inv.ItemEquipList.assign(n, false);
    inv.ItemPercentageIncrease.clear();
    inv.ItemPercentageAdditionalIncrease.clear();
    inv.ItemClassification.clear();
    inv.ItemEquipClassification.clear();
    for (const ItemInfo& item : content.items) {
        inv.ItemPercentageIncrease.push_back(item.value);
        inv.ItemPercentageAdditionalIncrease.push_back(item.raise);
        inv.ItemClassification.push_back(item.itemClass);
        inv.ItemEquipClassification.push_back(item.slot);
    }
}

}  // namespace

Battle NewBattle(const BattleContent& content, Wallet& wallet, Village& village, float& pointsValue,
                 const bool& doubleGold, Random& random) {
    Battle battle;
    battle.wallet = &wallet;
    battle.village = &village;
    battle.PointsValue = &pointsValue;
    // Kept as pointers, so later changes to the points and the double-gold flag are seen by the
    // battle. They refer to the caller's objects, so returning the battle by value leaves them
    // valid.
    battle.ActivateDoubleGoldIncomeCondition = &doubleGold;
    battle.random = &random;
    StartHeroes(battle.heroes, content);
    StartTalents(battle.talents, content);
    StartArtifacts(battle.artifacts, content);
    StartEnemies(battle.enemies, content);
    StartInventory(battle.inventory, content);
    // A copy of the points at the start, unlike PointsValue, which keeps pointing at the caller's
    // number.
    battle.talents.TalentPointValue = pointsValue;
    // The steps from here on work on the lists, so they follow the Start helpers.
    RebuildRoster(battle);
    // No artifact is owned yet, so the totals stay at 0.
    DeriveArtifactTotals(battle);
    EnemyFirstCheck(battle);
    LoadEquipItem(battle);
    MainHeroFirstCheck(battle);
    return battle;
}

}  // namespace zirra::idle
