/*
 * Maps a card's index to its category label, difficulty look and pet level through fixed tables,
 * guarding each lookup against indices outside its table.
 */
#include "home/lists/card_looks.h"

#include <algorithm>
#include <array>

namespace zirra::home {

std::string CategoryLabel(int index) {
    static const std::array<const char*, 7> kLabels{"Zirra Groups", "Zirra Girlgroups",   "Zirra Boybands",
                                                    "Zirra Idols",  "Zirra Female Idlos", "Zirra Male Idols",
                                                    "???"};
    if (index >= 21) return "Halcyra";
    return kLabels[size_t(std::clamp(index, 0, 20) / 3)];
}

DifficultyLook DifficultyOf(int index) {
    static const std::array<DifficultyLook, 3> kLooks{{
        {2, 41, 50, {1, 0.85f, 0, 1}},
        {5, 42, 70, {0, 0.8f, 1, 1}},
        {10, 43, 100, {1, 0.25f, 1, 1}},
    }};
    // The clamp comes before the remainder, since a negative remainder would become a huge table
    // index.
    return kLooks[size_t(std::max(index, 0) % 3)];
}

int PetUnlockLevel(int index) {
    static const std::array<int, 23> kLevels{1,   10,  20,  30,  40,  50,  65,  80,  100, 120, 150, 180,
                                             210, 250, 300, 350, 400, 450, 500, 600, 700, 800, 900};
    if (index < 0) return kLevels[0];
    if (index < int(kLevels.size())) return kLevels[size_t(index)];
    // Carries on from the table in steps of 100: index 22 reads 900 and index 23 gives 1000.
    // Adding table entries means adjusting this formula.
    return 100 * index - 1300;
}

}  // namespace zirra::home
