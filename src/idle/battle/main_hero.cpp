/*
 * Computes the main hero's damage and price, sells its levels and resets it at a prestige. It
 * shares the buy mode with the roster heroes, so PriceMainHero reads the mode from there and
 * RepriceHeroes calls back into it. The price of one level and the price of the whole purchase are
 * separate fields, and only buying or a reset moves the first. Damage totals reach the display
 * through the wallet.
 */
#include "idle/battle/main_hero.h"

#include "idle/battle/bulk_price.h"
#include "idle/battle/heroes.h"
#include "idle/economy/large_value.h"

namespace zirra::idle {

// With a base of 100, a talent attack of 20, 10 from enemy health, a sword share of 0.5 and no
// scream, the total is 10 + 120 + 50 = 180, or 360 under double gold. The scream scales
// TempValueHeroDamage, not the base.
float MainHeroTotalDps(const Battle& battle) {
    const MainHero& hero = battle.mainHero;
    const Talents& talents = battle.talents;
    float base = hero.MainHeroDPSMaxDamageValue;
    float scream = talents.ScaryScreamSkillActivate ? talents.ScaryScreamReferenceValue * hero.TempValueHeroDamage : 0;
    float total = scream + talents.TotalAdditionalDamageFromEnemyHealth + (talents.TotalAttackValue + base) +
                  base * battle.artifacts.TrippleSwordTotalValue;
    return battle.doubleGold() ? total * 2 : total;
}

void PriceMainHero(Battle& battle) {
    MainHero& hero = battle.mainHero;
    int mode = battle.heroes.SubHeroUpgradeID;
    float single = hero.DPSBasePurchaseCostValue;
    hero.maxIsSelected = mode == kBuyMax;
    if (mode == kBuyMax) {
        MaxPurchase max = MaxLevels(single, battle.wallet->GoldWalletValue);
        hero.FinalTempMaxPurchaseGroupValue = max.levels;
        hero.DPSBasePurchaseCostValueTemp = max.price;
    } else {
        // Gold is passed as 0 because the fixed modes take their level count from the mode alone.
        hero.DPSBasePurchaseCostValueTemp = BulkPrice(single, LevelsForMode(mode, single, 0));
    }
}

bool CanUpgradeMainHero(const Battle& battle) {
    const MainHero& hero = battle.mainHero;
    // In MAX mode the count can be zero, and then the price alone must not allow a purchase.
    if (hero.maxIsSelected && hero.FinalTempMaxPurchaseGroupValue < 1) return false;
    return battle.wallet->GoldWalletValue >= hero.DPSBasePurchaseCostValueTemp;
}

int BaseDPSUpgradeButton(Battle& battle) {
    // The price may be stale if the gold moved since the last frame: price again so the charge matches the levels.
    PriceMainHero(battle);
    if (!CanUpgradeMainHero(battle)) return 0;
    MainHero& hero = battle.mainHero;
    int levels =
        hero.maxIsSelected ? hero.FinalTempMaxPurchaseGroupValue : LevelsForMode(battle.heroes.SubHeroUpgradeID, 0, 0);
    // The whole price is paid at once, before the loop; the loop only moves the single price and
    // the damage on by one growth step per level.
    battle.wallet->GoldWalletValue -= hero.DPSBasePurchaseCostValueTemp;
    for (int k = 0; k < levels; ++k) {
        hero.DPSBasePurchaseCostValue *= kHeroLevelGrowth;
        hero.MainHeroDPSMaxDamageValue *= kHeroLevelGrowth;
    }
    hero.MainHeroLevel += levels;
    // The gold and the single price have both changed, so the stored price is out of date until
    // this runs.
    PriceMainHero(battle);
    hero.animatorSpeed = std::min(hero.animatorSpeed, kAnimatorSpeedCap);
    return levels;
}

void ManualUpdateDPS(Battle& battle) {
    battle.wallet->MainHeroTotalDPS = MainHeroTotalDps(battle);
    // Only the animation is capped; AttackSpeedValue keeps its full value.
    battle.mainHero.animatorSpeed = std::min(battle.mainHero.AttackSpeedValue, kAnimatorSpeedCap);
    RefreshWallet(*battle.wallet);
}

void MainHeroFirstCheck(Battle& battle) {
    battle.wallet->MainHeroTotalDPS = MainHeroTotalDps(battle);
    battle.mainHero.DPSBasePurchaseCostValueTemp = battle.mainHero.DPSBasePurchaseCostValue;
    RefreshWallet(*battle.wallet);
    // The shown price follows the buy mode in force, also after a load.
    PriceMainHero(battle);
}

// Resets only heroes standing in a slot, handing each slot over through UnEquipButtonID. The main
// hero's price and damage must be back at their start values before SelectBuyMode, which prices
// from them, refreshes the slots just cleared and updates the totals.
void HeroResetPrestigeActivate(Battle& battle) {
    MainHero& hero = battle.mainHero;
    hero.AttackSpeedValue = 2;
    hero.animatorSpeed = kAnimatorSpeedCap;
    for (int s = 0; s < kSlotCount; ++s) {
        if (!battle.heroes.SubHeroActiveHeroConditionCollection[s]) continue;
        battle.heroes.UnEquipButtonID = s;
        PrestigeResetSubHero(battle);
    }
    hero.MainHeroLevel = 1;
    hero.DPSBasePurchaseCostValue = hero.DPSBasePurchaseCostValueReset;
    hero.MainHeroDPSMaxDamageValue = hero.MainHeroDPSMaxDamageValueReset;
    SelectBuyMode(battle, kBuyOne);
    MainHeroFirstCheck(battle);
}

std::string MainHeroUpgradeLabel(const MainHero& hero, bool maxMode) {
    auto price = FormatLargeValue(hero.DPSBasePurchaseCostValueTemp);
    // A price the formatter gives no text for leaves the button label empty.
    if (!price) return "";
    if (maxMode) return fmt::format("Count: {}\n{}", hero.FinalTempMaxPurchaseGroupValue, *price);
    return "UPGRADE\n" + *price;
}

std::string MainHeroDpsLabel(const Battle& battle) {
    auto text = FormatLargeValue(MainHeroTotalDps(battle), battle.doubleGold() ? " X2" : "");
    return text ? "DPS:" + *text : "";
}

float CalculateIncrementalCost(float initialCost, int levels) {
    return BulkPrice(initialCost, levels);
}

int CalculateMaxLevels(float costPerLevel, float availableFunds) {
    return MaxLevels(costPerLevel, availableFunds).levels;
}

}  // namespace zirra::idle
