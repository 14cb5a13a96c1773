#pragma once

// The tables the home's cards read by card index: the category label under a card, the look of its difficulty
// (every third card is easy, medium or hard), and the player level a pet needs before it can be chosen.

#include <string>

#include "engine/geometry.h"

namespace zirra::home {

std::string CategoryLabel(int index);

struct DifficultyLook {
    int challengeStars = 0;    // the challenge card's star text
    int difficultyTextId = 0;  // the localisation id of the challenge card's difficulty text
    int petStars = 0;          // the pet card's star text
    Color color;               // of the difficulty and description texts
};
// Negative indices count as index 0.
DifficultyLook DifficultyOf(int index);

// The player level ("ReachedLevel") that pet `index` needs.
int PetUnlockLevel(int index);

}  // namespace zirra::home
