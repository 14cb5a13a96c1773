/*
 * Turns the skill values of owned artifacts into the totals kept beside them, and changes the
 * ownership, copy counts and skill values behind those totals. Granting and evolving both finish
 * by deriving the totals again, and evolving then updates the DPS. The text functions read the
 * same fields and change nothing.
 */
#include "idle/battle/artifacts.h"

#include <cmath>

#include "idle/battle/main_hero.h"
#include "idle/economy/large_value.h"

namespace zirra::idle {

// Totals are assigned, not added to, so repeated calls do not pile up. An artifact that is not
// owned keeps its old total.
void DeriveArtifactTotals(Battle& battle, bool afterEvolve) {
    Artifacts& a = battle.artifacts;
    auto owned = [&](ArtifactIndex i) { return bool(a.ArtifactActiveCollection[size_t(i)]); };
    auto skill = [&](ArtifactIndex i) { return a.ArtifactSkillValueCollection[size_t(i)]; };
    using enum ArtifactIndex;
    if (owned(BloodySkull)) a.BloodySkullTotalValue = skill(BloodySkull);
    if (owned(Deflation)) a.DeflationTotalValue = skill(Deflation) * 0.1f;
    if (owned(GoldenSeeds)) {
        // A snapshot of the village's income at this call. Income 200 with skill 5 gives 1000
        // after an evolve and 100 otherwise.
        float income = battle.village->TotalIncomeValue * skill(GoldenSeeds);
        a.GoldenSeedsTotalValue = afterEvolve ? income : income * 0.1f;
    }
    if (owned(HugeOpportunity)) a.HugeOpportunityTotalValue = skill(HugeOpportunity);
    if (owned(InevitableVictory)) a.InevitableVictoryTotalValue = skill(InevitableVictory);
    if (owned(Talented)) {
        // Rounded to a whole number; in the default rounding mode halves go to the even side, so
        // 2.5 gives 2.
        a.TalentedTotalValue = std::nearbyint(skill(Talented));
        battle.talents.TotalAdditionalArtifactTalentValue = a.TalentedTotalValue;
    }
    if (owned(TrippleSword)) a.TrippleSwordTotalValue = skill(TrippleSword) * 0.01f;
}

bool CanEvolveArtifact(const Artifacts& a, int i) {
    return i >= 0 && i < kArtifactCount && a.ArtifactActiveCollection[i] &&
           a.ArtifactEvolveCountCollection[i] >= a.ArtifactEvolveRequireCountCollection[i];
}

bool EvolveArtifact(Battle& battle, int i) {
    Artifacts& a = battle.artifacts;
    if (!CanEvolveArtifact(a, i)) return false;
    a.ArtifactSkillValueCollection[i] += a.ArtifactSkillIncreaseValueCollection[i];
    if (i == int(ArtifactIndex::GoldenSeeds)) a.GoldenSeedsBossDropValue += a.ArtifactSkillIncreaseValueCollection[i];
    a.ArtifactEvolveCountInputCollection[i] += 1;
    // From a need of 1 and a counter of 0, nine evolves take one copy each; the tenth raises the
    // need to 2 and takes two.
    if (a.ArtifactEvolveCountInputCollection[i] >= 10) {
        a.ArtifactEvolveRequireCountCollection[i] += 1;
        a.ArtifactEvolveCountInputCollection[i] = 0;
    }
    // On a tenth evolve the raised need is taken, which may leave the count at -1.
    a.ArtifactEvolveCountCollection[i] -= a.ArtifactEvolveRequireCountCollection[i];
    a.ArtifactButtonID = i;
    DeriveArtifactTotals(battle, true);
    // Comes after the totals, so the DPS update runs with the evolved values in place.
    ManualUpdateDPS(battle);
    return true;
}

// The first copy is not counted toward evolving, so the count moves from the second copy on. An
// index outside the table is ignored.
void GrantArtifact(Battle& battle, int i) {
    Artifacts& a = battle.artifacts;
    if (i < 0 || i >= kArtifactCount) return;
    if (a.ArtifactActiveCollection[i])
        a.ArtifactEvolveCountCollection[i] += 1;
    else
        a.ArtifactActiveCollection[i] = true;
    DeriveArtifactTotals(battle);
}

// The index is not checked here, so the caller must pass one within the artifact lists.
std::string ArtifactDescription(const Artifacts& a, const ArtifactInfo& info, int i, const std::string& bossDrop) {
    std::string skill = GeneralNumber(a.ArtifactSkillValueCollection[i]);
    if (i == int(ArtifactIndex::GoldenSeeds))
        return info.description + skill + "%" + bossDrop + GeneralNumber(a.GoldenSeedsBossDropValue) + "%";
    return info.description + skill + "%";
}

std::string ArtifactCountText(const Artifacts& a, int i) {
    return "EVOLVE " + GeneralNumber(a.ArtifactEvolveCountCollection[i]) + "/" +
           GeneralNumber(a.ArtifactEvolveRequireCountCollection[i]);
}

}  // namespace zirra::idle
