/*
 * Keeps the numbers of the hero roster and carries each change through to the team's damage.
 * Stars, cards and levels are the source; RebuildRoster derives attack and card needs from them,
 * RepriceHeroes the prices, and RefreshSlots copies the results into the used slots and the
 * wallet. Changes to levels, slots or gold therefore end in a reprice, followed by a slot refresh
 * where damage may have moved. A slot's condition flag decides whether it is used, because hero id
 * 0 is a real hero as well as the value left in a freed slot.
 */
#include "idle/battle/heroes.h"

#include <algorithm>
#include <cmath>

#include "idle/battle/bulk_price.h"
#include "idle/battle/field_attack.h"
#include "idle/battle/main_hero.h"
#include "idle/economy/large_value.h"

namespace zirra::idle {

namespace {

const RarityGrowth& Growth(const Heroes& heroes, int h) {
    return heroes.rarity[size_t(heroes.SubHeroReferenceType[h])];
}

// Clamped because the result indexes the growth tables, which need an entry for 0 up to and
// including kMaxStars.
int Stars(const Heroes& heroes, int h) {
    return std::clamp(heroes.SubHeroEvolveLevelID[h], 0, kMaxStars);
}

// Undoes what level-ups gave; stars, cards and ownership stay. The attack comes from
// SubHeroDefaultAttackCount, which RebuildRoster fills in, so a rebuild must have run before.
void DefaultLevels(Heroes& heroes, int h) {
    heroes.SubHeroDPSBonusDamage[h] = 0;
    heroes.SubHeroTempLevelCount[h] = 0;
    heroes.SubHeroLevel[h] = heroes.DefaultSubHeroLevel;
    heroes.SubHeroLevelPurchaseCost[h] = heroes.DefaultSubHeroLevelPurchaseCost;
    heroes.SubHeroLevelPurchaseCostTemp[h] = heroes.DefaultSubHeroLevelPurchaseCost;
    heroes.SubHeroDPSBaseLevel[h] = heroes.DefaultSubHeroDPSBaseLevel;
    heroes.SubHeroLevelMilestoneTarget[h] = heroes.DefaultSubHeroLevelMilestoneTarget;
    heroes.SubHeroAttackCount[h] = heroes.SubHeroDefaultAttackCount[h];
}

// Zeroes the damage numbers only. The used flag and the hero id are the caller's to clear, which
// lets the prestige keep the hero in its slot.
void ClearSlot(Heroes& heroes, int s) {
    heroes.SubHeroActiveAttack[s] = 0;
    heroes.SubHeroAnimatorAttackSpeed[s] = 0;
    heroes.AttackDamage[s] = 0;
    heroes.CriticalDamage[s] = 0;
}

}  // namespace

// The steps build on one another: attack from stars and levels, then stray slots emptied so that
// no later step indexes a missing hero, then speeds, prices and finally the slots, which copy
// attack and speed. A star value of 50 with a level damage of 10 and a bonus of 20 gives an attack
// of 80.
void RebuildRoster(Battle& battle) {
    Heroes& heroes = battle.heroes;
    for (int h = 0; h < heroes.heroCount(); ++h) {
        const RarityGrowth& growth = Growth(heroes, h);
        int stars = Stars(heroes, h);
        heroes.SubHeroAttackCount[h] =
            growth.dps[stars] + heroes.SubHeroDPSBaseLevel[h] + heroes.SubHeroDPSBonusDamage[h];
        heroes.SubHeroDefaultAttackCount[h] = growth.dps[stars] + heroes.DefaultSubHeroDPSBaseLevel;
        heroes.SubHeroEvolveRequirements[h] = growth.cards[stars];
    }
    // A slot that names a hero the roster does not hold (a stored id out of range) is empty.
    for (int s = 0; s < kSlotCount; ++s) {
        const int h = heroes.UnEquipActiveHeroID[s];
        if (!heroes.SubHeroActiveHeroConditionCollection[s] || (h >= 0 && h < heroes.heroCount())) continue;
        heroes.SubHeroActiveHeroConditionCollection[s] = false;
        heroes.UnEquipActiveHeroID[s] = heroes.SubHeroActiveImageIDCollection[s] = 0;
        ClearSlot(heroes, s);
    }
    ResetSpeedTalent(battle);
    // The buy mode in force prices the heroes, so that a press after a load, a summon or an evolve charges what
    // the button shows.
    RepriceHeroes(battle);
    RefreshSlots(battle);
}

// Continuing with attack 80, level damage 10 and bonus 20: a talent bonus of 5 and a sword share
// of 0.5 give 80 + 10 + 20 + 5 + 40 = 155, or 310 under double gold.
float HeroDps(const Battle& battle, int h) {
    const Heroes& heroes = battle.heroes;
    float attack = heroes.SubHeroAttackCount[h];
    float dps = attack + heroes.SubHeroDPSBaseLevel[h] + heroes.SubHeroDPSBonusDamage[h] +
                battle.talents.TotalAttackValueSubHero + attack * battle.artifacts.TrippleSwordTotalValue;
    return battle.doubleGold() ? dps * 2 : dps;
}

// SubHeroLevelPurchaseCost stays the price of the next single level; the Temp field takes the
// price of the whole purchase. MAX depends on the gold held, so this has to run again whenever the
// gold changes. The main hero is priced last because it shares the same buy mode.
void RepriceHeroes(Battle& battle) {
    Heroes& heroes = battle.heroes;
    float gold = battle.wallet->GoldWalletValue;
    for (int h = 0; h < heroes.heroCount(); ++h) {
        float single = heroes.SubHeroLevelPurchaseCost[h];
        if (heroes.SubHeroUpgradeID == kBuyMax) {
            MaxPurchase max = MaxLevels(single, gold);
            heroes.FinalTempMaxPurchaseGroupValue[h] = max.levels;
            heroes.SubHeroLevelPurchaseCostTemp[h] = max.price;
        } else {
            heroes.SubHeroLevelPurchaseCostTemp[h] =
                BulkPrice(single, LevelsForMode(heroes.SubHeroUpgradeID, single, gold));
        }
    }
    PriceMainHero(battle);
}

// An unknown mode is ignored and the old one stays in force. SlotHit reads maxIsSelected to decide
// whether a kill's gold calls for new prices.
void SelectBuyMode(Battle& battle, int mode) {
    Heroes& heroes = battle.heroes;
    if (mode < kBuyOne || mode > kBuyMax) return;
    heroes.SubHeroUpgradeID = mode;
    heroes.maxIsSelected = mode == kBuyMax;
    RepriceHeroes(battle);
    RefreshSlots(battle);
}

int DetermineLevelsPurchased(const Battle& battle, int mode, int h) {
    return LevelsForMode(mode, battle.heroes.SubHeroLevelPurchaseCost[h], battle.wallet->GoldWalletValue);
}

// Compares against the stored price, so RepriceHeroes must have run since the gold, the mode or
// the hero's cost last changed. A count below one refuses the press whatever that price says.
bool CanLevelSlot(const Battle& battle, int slot) {
    const Heroes& heroes = battle.heroes;
    if (!heroes.SubHeroActiveHeroConditionCollection[slot]) return false;
    int h = heroes.UnEquipActiveHeroID[slot];
    if (DetermineLevelsPurchased(battle, heroes.SubHeroUpgradeID, h) < 1) return false;
    return battle.wallet->GoldWalletValue >= heroes.SubHeroLevelPurchaseCostTemp[h];
}

int UpgradeHeroBaseDPS(Battle& battle, int slot) {
    Heroes& heroes = battle.heroes;
    if (!heroes.SubHeroActiveHeroConditionCollection[slot]) return 0;
    int h = heroes.UnEquipActiveHeroID[slot];
    int levels = DetermineLevelsPurchased(battle, heroes.SubHeroUpgradeID, h);
    float cost = heroes.SubHeroLevelPurchaseCost[h];
    float damage = heroes.SubHeroDPSBaseLevel[h];
    float sum = 0;
    // Works on local copies so that nothing changes when the gold falls short. With a growth
    // factor g, three levels from a price of 100 charge 100 + 100g + 100g², and the next level
    // then costs 100g³.
    for (int k = 0; k < levels; ++k) {
        sum = sum + cost;
        cost = cost * kHeroLevelGrowth;
        damage = damage * kHeroLevelGrowth;
    }
    int bought = 0;
    if (levels > 0 && battle.wallet->GoldWalletValue >= sum) {
        battle.wallet->GoldWalletValue -= sum;
        heroes.SubHeroLevelPurchaseCost[h] = cost;
        heroes.SubHeroDPSBaseLevel[h] = damage;
        heroes.SubHeroLevel[h] += levels;
        bought = levels;
    }
    // Counts presses, not levels: a press that buys ten levels adds one.
    heroes.SubHeroTempLevelCount[h] += 1;
    if (heroes.SubHeroTempLevelCount[h] >= heroes.SubHeroLevelMilestoneTarget[h]) {
        heroes.SubHeroLevelMilestoneTarget[h] += 100;
        // Set afresh rather than added to, from the level damage after this purchase: 40 gives a
        // bonus of 80 whatever it was before. The target moves on by 100, so the bonus then stays
        // fixed until the count gets there.
        heroes.SubHeroDPSBonusDamage[h] = 2 * heroes.SubHeroDPSBaseLevel[h];
    }
    RepriceHeroes(battle);
    RefreshSlots(battle);
    return bought;
}

// The range test comes first because the later terms index the hero's arrays. The card need is the
// one RebuildRoster stored for the present star.
bool CanEvolveHero(const Battle& battle, int h) {
    const Heroes& heroes = battle.heroes;
    return h >= 0 && h < heroes.heroCount() && heroes.SubHeroActive[h] && heroes.SubHeroEvolveLevelID[h] < kMaxStars &&
           heroes.SubHeroItemCount[h] >= heroes.SubHeroEvolveRequirements[h];
}

bool EvolveHero(Battle& battle, int h) {
    if (!CanEvolveHero(battle, h)) return false;
    Heroes& heroes = battle.heroes;
    // Surplus cards are kept: 25 held with a need of 20 leaves 5. Both changes precede the
    // rebuild, which reads the new star to set the attack and the next need.
    heroes.SubHeroItemCount[h] -= heroes.SubHeroEvolveRequirements[h];
    heroes.SubHeroEvolveLevelID[h] += 1;
    RebuildRoster(battle);
    return true;
}

void GrantHeroCards(Battle& battle, int h, float cards) {
    Heroes& heroes = battle.heroes;
    if (h < 0 || h >= heroes.heroCount()) return;
    heroes.SubHeroItemCount[h] += cards;
    heroes.SubHeroActive[h] = true;
    RebuildRoster(battle);
}

void PutFirstInRoster(Heroes& heroes, int h) {
    if (h < 0 || h >= heroes.heroCount()) return;
    // Removed before it is inserted, so a hero obtained again moves to the front instead of
    // appearing twice.
    std::erase(heroes.rosterFirst, h);
    heroes.rosterFirst.insert(heroes.rosterFirst.begin(), h);
}

int EquipSubHero(Battle& battle, int h) {
    Heroes& heroes = battle.heroes;
    if (h < 0 || h >= heroes.heroCount() || !heroes.SubHeroActive[h]) return -1;
    // All slots are searched before one is taken, since a lower slot may be free while the hero
    // already stands in a higher one.
    for (int s = 0; s < kSlotCount; ++s)
        if (heroes.SubHeroActiveHeroConditionCollection[s] && heroes.UnEquipActiveHeroID[s] == h) return -1;
    for (int s = 0; s < kSlotCount; ++s) {
        if (heroes.SubHeroActiveHeroConditionCollection[s]) continue;
        heroes.SubHeroActiveHeroConditionCollection[s] = true;
        heroes.SubHeroActiveImageIDCollection[s] = h;
        heroes.UnEquipActiveHeroID[s] = h;
        RepriceHeroes(battle);
        RefreshSlots(battle);
        return s;
    }
    return -1;
}

void UnEquipSubHero(Battle& battle, int slot) {
    Heroes& heroes = battle.heroes;
    if (slot < 0 || slot >= kSlotCount || !heroes.SubHeroActiveHeroConditionCollection[slot]) return;
    // Read before the id is zeroed below, because DefaultLevels needs to know whose levels to
    // drop. The gold spent on those levels is not paid back.
    int h = heroes.UnEquipActiveHeroID[slot];
    heroes.SubHeroActiveHeroConditionCollection[slot] = false;
    DefaultLevels(heroes, h);
    ClearSlot(heroes, slot);
    heroes.UnEquipActiveHeroID[slot] = 0;
    heroes.SubHeroActiveImageIDCollection[slot] = 0;
    RepriceHeroes(battle);
    RefreshSlots(battle);
}

// Free slots are skipped, so their numbers must already have been cleared. The team total adds
// level damage and bonus on top of each slot's value: 155 with 10 and 20 counts as 185. With a
// scream value of 0.5 the slot's value would be 232.5 and its share 262.5.
void RefreshSlots(Battle& battle) {
    Heroes& heroes = battle.heroes;
    float total = 0;
    for (int s = 0; s < kSlotCount; ++s) {
        if (!heroes.SubHeroActiveHeroConditionCollection[s]) continue;
        int h = heroes.UnEquipActiveHeroID[s];
        float dps = HeroDps(battle, h);
        float value =
            battle.talents.ScaryScreamSkillActivate ? dps + dps * battle.talents.ScaryScreamReferenceValue : dps;
        heroes.SubHeroActiveAttack[s] = value;
        heroes.SubHeroAnimatorAttackSpeed[s] = heroes.SubHeroAttackSpeedCollection[h];
        total += value + heroes.SubHeroDPSBaseLevel[h] + heroes.SubHeroDPSBonusDamage[h];
        // Comes after the slot's attack and speed are stored, because the hit damage is worked out
        // from them.
        RecomputeSlotDamage(battle, s);
    }
    heroes.SubHeroTotalAttackValue = total;
    battle.wallet->SubHeroTotalDPS = total;
    // Called last: it refreshes the wallet, which must already hold the new team total.
    ManualUpdateDPS(battle);
}

bool CheckEquipButton(Battle& battle) {
    Heroes& heroes = battle.heroes;
    const int h = heroes.ActiveHeroID;
    if (h < 0 || h >= heroes.heroCount() || !heroes.SubHeroActive[size_t(h)]) return false;
    bool cardShown = true;  // a hero in a slot has its roster card hidden
    for (int s = 0; s < kSlotCount; ++s)
        if (heroes.SubHeroActiveHeroConditionCollection[size_t(s)] && heroes.UnEquipActiveHeroID[size_t(s)] == h)
            cardShown = false;
    bool interactable = false;
    // Stops at the first free slot. With slots 0 and 1 used and 2 free, the first two are
    // recomputed and the button is enabled, provided the hero is in neither. A full team leaves it
    // disabled.
    for (int s = 0; s < kSlotCount; ++s) {
        if (!heroes.SubHeroActiveHeroConditionCollection[size_t(s)]) {
            interactable = cardShown;
            break;
        }
        if (cardShown) RecomputeSlotDamage(battle, s);
    }
    return interactable;
}

int PlayerActiveCountInField(const Heroes& heroes) {
    return int(std::count(heroes.SubHeroActiveHeroConditionCollection.begin(),
                          heroes.SubHeroActiveHeroConditionCollection.end(), true));
}

// The caller puts the slot into UnEquipButtonID first and must name a used one, since the flag is
// not tested here. The hero stays in the slot, so a later RefreshSlots fills the cleared numbers
// again.
void PrestigeResetSubHero(Battle& battle) {
    Heroes& heroes = battle.heroes;
    int s = heroes.UnEquipButtonID;
    if (s < 0 || s >= kSlotCount) return;
    DefaultLevels(heroes, heroes.UnEquipActiveHeroID[s]);
    ClearSlot(heroes, s);
}

void ResetSpeedTalent(Battle& battle) {
    float bonus = battle.talents.TotalAttackSpeedSubHero;
    for (float& speed : battle.heroes.SubHeroAttackSpeedCollection)
        for (float scene : {1.8f, 1.9f, 2.0f, 2.1f})
            if (speed == scene) speed += bonus;
}

void ResetSpeedTalent2(Battle& battle) {
    battle.heroes.SubHeroAttackSpeedCollection = battle.heroes.SubHeroAttackSpeedCollectionDefault;
}

std::string HeroDescription(const HeroInfo& hero, int h, const HeroWords& words) {
    const std::string& rarity = h == 0 ? words.leaderRarity : words.rarities[size_t(hero.rarity)];
    std::string text = fmt::format("{} \n {}{} \n {}{} \n {}", hero.flavour, words.attack, hero.attack, words.rarity,
                                   rarity, words.future);
    if (h == 33) text += " ";
    return text;
}

std::string HeroDpsLabel(const Battle& battle, int h) {
    auto text = FormatLargeValue(HeroDps(battle, h), battle.doubleGold() ? " X2" : "", LargeValueForm::Whole);
    return text ? "DPS: " + *text : "";
}

}  // namespace zirra::idle
