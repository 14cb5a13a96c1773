#pragma once

// The artifacts' rules: the totals their skill values feed, the panel's text of one artifact and evolving it.

#include <string>

#include "idle/battle/battle.h"

namespace zirra::idle {

// Derives the total of every owned artifact. `afterEvolve` takes Golden Seeds without its 0.1 factor, as an
// evolve has always done.
void DeriveArtifactTotals(Battle& battle, bool afterEvolve = false);

// The evolve button: the artifact is owned and holds the copies its next evolve needs.
bool CanEvolveArtifact(const Artifacts& artifacts, int i);
// Evolves artifact `i`; false, changing nothing, when CanEvolveArtifact is false. The scene then re-prices the
// village.
bool EvolveArtifact(Battle& battle, int i);

// A copy from the shop or a chest: the first makes the artifact owned, later ones add to its count.
void GrantArtifact(Battle& battle, int i);

// The panel's description of artifact `i`, followed by its skill value; `bossDrop` names the golden seeds' second
// figure in the player's language.
std::string ArtifactDescription(const Artifacts& artifacts, const ArtifactInfo& info, int i,
                                const std::string& bossDrop = " BOSS DROP:");
// "EVOLVE 2/3".
std::string ArtifactCountText(const Artifacts& artifacts, int i);

}  // namespace zirra::idle
