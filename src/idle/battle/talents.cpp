/*
 * Spends talent points on pages and turns each page's level into battle bonuses. ButtonPurchase
 * checks the page through TalentButtonState, raises its level and skill value, opens the pages
 * behind it and then lets ApplyEffect work the bonus out from the raised value; page 0 goes to
 * Reset instead. The skill pages also feed SkillValueManualUpdate, which fills the countdowns that
 * TickTalentSkills runs down into on/off flags. All of this state lives in battle.talents, though
 * some effects write straight into the hero, sub-hero and enemy data.
 */
#include "idle/battle/talents.h"

#include <cmath>

#include "idle/battle/heroes.h"
#include "idle/battle/main_hero.h"
#include "idle/economy/large_value.h"

namespace zirra::idle {

namespace {

// The skill value rounded half to even at two decimals.
float TwoDecimals(float value) {
    // The skill value grows by repeated float additions, and GeneralNumber would print any stray
    // digits these leave. A tie goes to the even neighbour: 0.125 becomes 12.5, then 12, then
    // 0.12.
    return float(std::nearbyint(double(value) * 100) / 100);
}

void ApplyEffect(Battle& battle, int p) {
    Talents& t = battle.talents;
    float s = t.TalentSkillsCollectionValue[p];
    float mainDamage = battle.mainHero.MainHeroDPSMaxDamageValue;
    switch (p) {
        case 1:
            t.TotalAttackValueSubHero += mainDamage * s / 100 * 2;
            break;
        case 2:
            for (float& speed : battle.heroes.SubHeroAttackSpeedCollection) speed += s / 100 * 4;
            t.TotalAttackSpeedSubHero = s / 100 * 4;
            break;
        case 3:
            t.TotalCritialDamageSubHeroes += mainDamage * s / 100 * 2;
            break;
        case 4:
            t.TotalAttackValue += mainDamage * s / 100 * 2;
            // The talent total has to change first, so that the refreshed damage is worked out
            // with the new bonus in place.
            ManualUpdateDPS(battle);
            break;
        case 5:
            battle.mainHero.AttackSpeedValue += battle.mainHero.AttackSpeedValue * s / 100 * 2;
            ManualUpdateDPS(battle);
            break;
        case 6:
            t.TotalCriticalDamage += mainDamage * s / 100 * 2;
            break;
        case 7:
            // Worked out from the chance as already raised, so levels compound: a chance of 10
            // with s = 1.01 gains 0.101 and becomes 10.101, the base for the next level.
            t.TotalAdditionalItemDropChance = battle.enemies.ItemChanceDropMaxValue * s / 100;
            battle.enemies.ItemChanceDropMaxValue += t.TotalAdditionalItemDropChance;
            break;
        case 8:
            t.TotalAdditionalGoldValue = battle.village->TotalIncomeValue * s / 100 * 2;
            break;
        case 9:
            // Assigned, not added: s already carries all the levels, so the third level at s =
            // 3.01 gives 0.0602 in whole.
            t.TotalReduceUpgradeCost = s / 100 * 2;
            break;
        case kMeteorPage:
            t.MeteorShowerTimerValue += 1;
            SkillValueManualUpdate(battle, kMeteorPage);
            break;
        case kIcePage:
            t.IceSpikeTimerValue += 1;
            // The same product as in SkillValueManualUpdate, but without restarting the ice
            // spike's countdown, so a purchase does not set the effect going.
            t.TotalAdditionalGoldValueIceSpike = battle.enemies.CurrentGoldCoinEnemyDropValue * s * 2;
            break;
        case kScreamPage:
            t.ScaryScreamTimerValue += 1;
            break;
        default:
            break;
    }
}

void Reset(Battle& battle) {
    Talents& t = battle.talents;
    std::fill(t.TalentCollectionValue.begin(), t.TalentCollectionValue.end(), 0.f);
    std::fill(t.TalentCollectionRequireValue.begin(), t.TalentCollectionRequireValue.end(), 1.f);
    for (int p : {kMeteorPage, kIcePage, kScreamPage}) t.TalentCollectionUnlockCondition[p] = false;
    // Starts at index 1, leaving the reset page's own entry alone. From 0.01 the first purchase
    // brings a page to 1.01.
    for (size_t p = 1; p < t.TalentSkillsCollectionValue.size(); ++p) t.TalentSkillsCollectionValue[p] = 0.01f;
    t.TalentPointValue = battle.PointsValue ? *battle.PointsValue : 0;
    t.MeteorShowerTimerValue = t.IceSpikeTimerValue = t.ScaryScreamTimerValue = 5;
    t.TotalCriticalDamage = t.TotalCritialDamageSubHeroes = t.TotalAdditionalItemDropChance = 0;
    t.TotalAdditionalGoldValue = t.TotalAttackSpeed = t.TotalAttackSpeedSubHero = t.TotalReduceUpgradeCost = 0;
    t.TotalAttackValue = t.TotalAttackValueSubHero = 0;
    // Page 7 raises this chance in place, so clearing the talent's total is not enough; without
    // the default put back, the raise would outlive the reset.
    battle.enemies.ItemChanceDropMaxValue = battle.enemies.ItemChanceDropMaxValueDefault;
    ResetSpeedTalent2(battle);
}

}  // namespace

std::string TalentPageText(const Battle& battle, const TalentPageInfo& page, int p, const TalentWords& words) {
    const Talents& t = battle.talents;
    if (p == kResetPage) return page.description + " " + GeneralNumber(t.TalentPointValue);
    std::string r = GeneralNumber(TwoDecimals(t.TalentSkillsCollectionValue[p]));
    switch (p) {
        case kLightningPage:
            return page.description + " " + r + "%" + words.ofBossHealth;
        case kMeteorPage:
            return page.description + " " + r + "%" + words.ofBossHealthOver + GeneralNumber(t.MeteorShowerTimerValue) +
                   words.secondsDuration;
        case kIcePage:
            return page.description + " " + r + "%" + words.forWord + GeneralNumber(t.IceSpikeTimerValue) +
                   words.seconds;
        case kScreamPage:
            return page.description + r + "%" + words.moreDamageFor + GeneralNumber(t.ScaryScreamTimerValue) +
                   words.seconds;
        default:
            return page.description + " " + r + "%";
    }
}

TalentButton TalentButtonState(const Battle& battle, int p) {
    const Talents& t = battle.talents;
    if (p == kResetPage) return {"RESET", true};
    if (!t.TalentCollectionUnlockCondition[p]) return {"LOCKED", false};
    return {"UNLOCK: " + GeneralNumber(t.TalentPointValue) + "/" + GeneralNumber(t.TalentCollectionRequireValue[p]),
            t.TalentPointValue >= t.TalentCollectionRequireValue[p]};
}

bool ButtonPurchase(Battle& battle) {
    Talents& t = battle.talents;
    int p = t.TalentPageCount;
    // TalentPageCount is used as the index of the shown page, so it must lie inside the talent
    // list before anything is read with it.
    if (p < 0 || p >= int(t.TalentCollectionValue.size())) return false;
    if (p == kResetPage) {
        Reset(battle);
    } else {
        if (!TalentButtonState(battle, p).interactable) return false;
        // One point is charged whatever the page requires; the required value is a threshold. With
        // 5 points on a page that requires 3, 4 are left.
        t.TalentPointValue -= 1;
        t.TalentCollectionValue[p] += 1;
        t.TalentSkillsCollectionValue[p] += 1;
        // The unlock list may be shorter than the list of talents; a page beyond its end opens
        // nothing.
        if (p < int(t.pageUnlocks.size()))
            for (int opened : t.pageUnlocks[p]) t.TalentCollectionUnlockCondition[opened] = true;
        ApplyEffect(battle, p);
    }
    SelectBuyMode(battle, kBuyOne);
    return true;
}

void SkillValueManualUpdate(Battle& battle, int id) {
    Talents& t = battle.talents;
    switch (id) {
        case kScreamPage:
            // The value is copied when the scream starts, and the refilled countdown is what makes
            // TickTalentSkills raise the flag on its next call.
            t.ScaryScreamReferenceValue = t.TalentSkillsCollectionValue[kScreamPage];
            t.CurrentScaryScreamCountDownTimer = t.ScaryScreamCountDownTimerResetReference;
            break;
        case kIcePage:
            t.CurrentIceSpikeCountDownTimer = t.IceSpikeCountDownTimerResetReference;
            t.TotalAdditionalGoldValueIceSpike =
                battle.enemies.CurrentGoldCoinEnemyDropValue * t.TalentSkillsCollectionValue[kIcePage] * 2;
            break;
        case kMeteorPage:
            t.TotalAdditionalDamageMeteorShowerFromEnemyHealth =
                battle.enemies.EnemyHealthValue * t.TalentSkillsCollectionValue[kMeteorPage] * 2;
            t.MeteorDamageValue = t.TotalAdditionalDamageMeteorShowerFromEnemyHealth;
            break;
        default:
            break;
    }
}

void AdditionalBossDamageHealthPercentageUpdate(Battle& battle) {
    Talents& t = battle.talents;
    // Taken from the health at the moment of the call, so it has to be called again for the damage
    // to follow a change in health.
    t.TotalAdditionalDamageFromEnemyHealth =
        battle.enemies.EnemyHealthValue * t.TalentSkillsCollectionValue[kLightningPage] * 2;
    t.LightningStrikeDamageValue = t.TotalAdditionalDamageFromEnemyHealth;
}

void TickTalentSkills(Battle& battle, float seconds) {
    Talents& t = battle.talents;
    for (auto [left, flag] : {std::pair{&t.CurrentIceSpikeCountDownTimer, &t.IceSpikeSkillActivate},
                              {&t.CurrentScaryScreamCountDownTimer, &t.ScaryScreamSkillActivate}}) {
        // The two checks run in this order so that the frame that ends an effect also clears its
        // flag. With 0.02 left and a 0.016 second frame, the flag is set, 0.004 remains, and the
        // second check zeroes it and drops the flag. The countdown thus never ends a frame
        // negative.
        if (*left >= 0.01f) {
            *flag = true;
            *left -= seconds;
        }
        if (*left < 0.01f) {
            *left = 0;
            *flag = false;
        }
    }
}

bool SkillAvailable(const Talents& talents, Skill skill) {
    // Relies on the skills being numbered in the order of their pages: skill 0 maps to page 10 and
    // skill 3 to page 13. A reset zeroes the levels and so takes the skills away again.
    size_t page = size_t(kLightningPage + int(skill));
    return page < talents.TalentCollectionValue.size() && talents.TalentCollectionValue[page] >= 1;
}

std::string TalentPointsText(const Talents& talents) {
    return "POINTS: " + GeneralNumber(talents.TalentPointValue);
}

}  // namespace zirra::idle
