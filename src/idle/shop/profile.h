#pragma once

// The player's profile: a name, an id, an avatar and the prestige points earned so far; and the prestige accept,
// which resets the waves and the village and grants the points collected since the last one.

#include <string>

namespace zirra {
class Random;
}

namespace zirra::idle {

struct Battle;
struct VillageBonuses;

// "UID: " and a new id in lower-case 8-4-4-4-12 hexadecimal groups.
std::string GenerateGUID(Random& random);
// The panel's refresh: an empty id gets a new one, an empty name becomes "NO NAME".
void ProfileFirstCheck(std::string& name, std::string& guid, Random& random);

// The accept button's state on the points collected since the last prestige: enabled from 1, disabled at 0 or
// below (a negative count is set to 0), unchanged between.
void PrestigeCheckAcceptButton(float& tempPoints, bool& enabled);

// Accepts a prestige: the waves and the village start again, and the points are granted. Gives the points really
// granted, for the pop-up.
float PrestigeAccept(Battle& battle, const VillageBonuses& bonuses);

}  // namespace zirra::idle
