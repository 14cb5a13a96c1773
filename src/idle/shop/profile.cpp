/*
 * Fills in a new player's id and name and carries out a prestige. ProfileFirstCheck changes only
 * what is empty, so an id once made stays. PrestigeAccept resets the waves, then the village and
 * last the main hero.
 */
#include "idle/shop/profile.h"

#include <fmt/format.h>

#include "engine/clock.h"
#include "idle/battle/battle.h"
#include "idle/battle/enemy_waves.h"
#include "idle/battle/main_hero.h"
#include "idle/economy/village_away.h"

namespace zirra::idle {

std::string GenerateGUID(Random& random) {
    std::string hex;
    for (int i = 0; i < 32; ++i) hex += "0123456789abcdef"[random.Range(0, 16)];
    hex[12] = '4';  // version 4: random
    // The fourth group opens with 8, 9, a or b, the variant digits of the UUID layout.
    hex[16] = "89ab"[random.Range(0, 4)];
    return fmt::format("UID: {}-{}-{}-{}-{}", hex.substr(0, 8), hex.substr(8, 4), hex.substr(12, 4), hex.substr(16, 4),
                       hex.substr(20));
}

void ProfileFirstCheck(std::string& name, std::string& guid, Random& random) {
    if (guid.empty()) guid = GenerateGUID(random);
    if (name.empty()) name = "NO NAME";
}

void PrestigeCheckAcceptButton(float& tempPoints, bool& enabled) {
    if (tempPoints >= 1) {
        enabled = true;
    } else if (tempPoints <= 0) {
        tempPoints = 0;
        enabled = false;
    }
}

float PrestigeAccept(Battle& battle, const VillageBonuses& bonuses) {
    const float before = battle.PointsValue ? *battle.PointsValue : 0;
    ResetEnemyWave(battle);
    if (battle.village && battle.wallet) {
        ResetPrestigeActivate(*battle.village, *battle.wallet, bonuses);
        // The village's prestige ends with the main hero's.
        HeroResetPrestigeActivate(battle);
    }
    // Measured as the change across the resets, so a battle without PointsValue gives 0.
    return (battle.PointsValue ? *battle.PointsValue : 0) - before;
}

}  // namespace zirra::idle
