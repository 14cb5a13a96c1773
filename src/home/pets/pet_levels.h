#pragma once

// A pet's level and experience as the preference store keeps them, and the check that moves a stored level one
// step towards what its total experience says. Levels 1 to 13 have a table of start and width; any other level
// counts its experience from 0 against the pet's stored "ExpMax". Levelling up stops at 10, where the total
// experience is held at the start of level 11.

#include <optional>
#include <string>
#include <string_view>

namespace zirra {
class Preferences;
}

namespace zirra::home {

struct PetLevelSpan {
    int start = 0;  // total experience at which the level begins
    int width = 0;  // experience the level holds
};
// The table's span of `level`, for 1 to 13.
std::optional<PetLevelSpan> PetLevelTable(int level);

inline constexpr int kPetTopLevel = 10;
inline constexpr int kPetTopExperience = 18880;

// "Pet.004.Level" and its kin: `field` is "Level", "Exp" or "ExpMax".
std::string PetKey(int pet, std::string_view field);

// What a pet's display shows after a check: the level it settled on, with the experience into and the width of
// the level the check started from (the next check shows the settled values).
struct PetShown {
    int level = 0;
    int experience = 0;
    int width = 0;
    // The bar's fill, 0 for a level with no width.
    float Fill() const { return width <= 0 ? 0.f : float(experience) / float(width); }
    std::string ExperienceText() const { return std::to_string(experience) + "/" + std::to_string(width); }
};

// Runs the check on `pet`, storing and saving each change. `firstLevelForNegative`: the home display's check,
// which turns a negative level into level 1 before anything else.
PetShown CheckPetLevel(Preferences& store, int pet, bool firstLevelForNegative);

}  // namespace zirra::home
