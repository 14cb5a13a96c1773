/*
 * Maps a pet's stored experience total onto levels of set widths, and moves the stored level when
 * the total lies outside its span. Apart from the reset of a negative level, a call moves it one
 * step at most, so a total several levels ahead takes several calls.
 */
#include "home/pets/pet_levels.h"

#include <array>

#include <fmt/core.h>

#include "engine/data/preferences.h"

namespace zirra::home {

namespace {
constexpr std::array<int, 13> kWidths{10, 20, 50, 100, 200, 500, 1000, 2000, 5000, 10000, 20000, 50000, 100000};
}  // namespace

// Level 4 starts at 10 + 20 + 50 = 80 and is 100 wide, so it covers totals 80 to 179.
std::optional<PetLevelSpan> PetLevelTable(int level) {
    if (level < 1 || level > int(kWidths.size())) return std::nullopt;
    PetLevelSpan span;
    for (int l = 1; l < level; ++l) span.start += kWidths[size_t(l - 1)];
    span.width = kWidths[size_t(level - 1)];
    return span;
}

std::string PetKey(int pet, std::string_view field) {
    return fmt::format("Pet.{:03}.{}", pet, field);
}

PetShown CheckPetLevel(Preferences& store, int pet, bool firstLevelForNegative) {
    const std::string levelKey = PetKey(pet, "Level"), expKey = PetKey(pet, "Exp");
    int level = store.GetInt(levelKey);
    const int total = store.GetInt(expKey);
    PetShown shown;
    if (firstLevelForNegative && level < 0) {
        level = 1;
        store.SetInt(levelKey, level);
        store.Save();
        shown = {level, total, kWidths[0]};
    } else if (auto span = PetLevelTable(level)) {
        shown = {level, total - span->start, span->width};
    } else {
        // A level outside the table takes its width from the store: level 0 with total 0 and width
        // 0 passes the last test below and becomes level 1.
        shown = {level, total, store.GetInt(PetKey(pet, "ExpMax"))};
    }
    // At level 2 (start 10, width 20) a total of 5 gives -5 and drops to level 1, while 35 gives
    // 25 and rises to level 3 below.
    if (shown.experience < 0) {
        --level;
        store.SetInt(levelKey, level);
        store.Save();
    }
    if (shown.experience >= shown.width) {
        ++level;
        if (level >= kPetTopLevel) {
            store.SetInt(expKey, kPetTopExperience);
            level = kPetTopLevel;
        }
        store.SetInt(levelKey, level);
        store.Save();
    }
    shown.level = level;
    return shown;
}

}  // namespace zirra::home
