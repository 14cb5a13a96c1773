#pragma once

// A battle over the shipped content with a preference store of its own, for the shops' rules.

#include <unistd.h>
#include <filesystem>

#include "../battle/battle_fixture.h"
#include "engine/data/preferences.h"
#include "idle/economy/date_quit.h"
#include "idle/economy/village.h"
#include "idle/shop/boost_shop.h"
#include "idle/shop/summon_shop.h"

namespace zirra::idle {

inline std::filesystem::path FreshPrefsFile() {
    static int n = 0;
    auto file = std::filesystem::temp_directory_path() /
                ("zirra-shop-prefs-" + std::to_string(::getpid()) + "-" + std::to_string(++n) + ".json");
    std::filesystem::remove(file);
    return file;
}

struct ShopFixture : BattleFixture {
    std::filesystem::path file = FreshPrefsFile();
    Preferences prefs{file};
    Boosts boosts;
    BoostShop shop;
    SummonShop summons;
    ShopFixture() {
        village = NewVillage(std::vector<BuildingInfo>(kBuildingCount, {"b", "", "🏠", 50, 7, 10, {10}}));
        BuildRarityLists(summons, ShippedBattle().heroes);
    }
    ~ShopFixture() { std::filesystem::remove(file); }
};

// Local midnight of a day in March 2027, plus `hours`.
inline LocalTime March(int day, int hours = 10) {
    using namespace std::chrono;
    return sys_days{year{2027} / std::chrono::March / day} + std::chrono::hours(hours);
}

}  // namespace zirra::idle
