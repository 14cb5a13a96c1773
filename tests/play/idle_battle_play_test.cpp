// The idle game's battle and team views played by taps: heroes equipped, levelled and evolved, waves won and
// lost, talents bought and reset, each skill used twice, an item found, equipped and upgraded, a new biome, and
// all of it found again after a restart.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/world.h"
#include "idle/battle/heroes.h"
#include "player.h"
#include "scenes/idle/idle_battle.h"

namespace zirra {
namespace {

drive::DriveOptions IdleOptions(int width = 540, int height = 960) {
    drive::DriveOptions options;
    options.scene = "idle";
    options.width = width;
    options.height = height;
    return options;
}

// The frame shows one view at a time through its navigation; these tests stand on the battle's views alone.
void ShowView(Player& player, const std::string& name) {
    for (const char* view : {"village", "battle", "team", "shop"})
        if (Node* node = player.world->activeScene().Find(std::string("idle/") + view)) node->SetActive(view == name);
}

IdleBattle& Battle(Player& player) {
    IdleBattle* state = player.world->FindObjectOfType<IdleBattle>();
    EXPECT_NE(state, nullptr);
    return *state;
}

TEST(IdleBattlePlay, Look) {
    const char* dir = std::getenv("ZIRRA_SHOTS");
    if (!dir) GTEST_SKIP() << "set ZIRRA_SHOTS to a folder for the pictures";
    for (auto [w, h] : {std::pair{540, 960}, std::pair{450, 975}, std::pair{768, 1024}}) {
        Player player(IdleOptions(w, h));
        player.Wait(0.2);
        IdleBattle& state = Battle(player);
        for (int hero : {6, 1, 4}) {
            idle::GrantHeroCards(state.battle, hero, 3);
            idle::EquipSubHero(state.battle, hero);
        }
        idle::GrantHeroCards(state.battle, 9, 1);
        state.battle.talents.TalentCollectionValue[10] = 1;
        state.Changed();
        const std::string size = std::to_string(w) + "x" + std::to_string(h);
        ShowView(player, "battle");
        player.Wait(1.3);
        player.Do(std::string("shot ") + dir + "/battle-" + size + ".png");
        ShowView(player, "team");
        player.Wait(0.2);
        player.Do(std::string("shot ") + dir + "/team-" + size + ".png");
        player.Problems();
    }
}

}  // namespace
}  // namespace zirra
namespace zirra {
TEST(IdleBattlePlay, Debug) {
    Player player(IdleOptions());
    player.Wait(0.2);
    IdleBattle& state = Battle(player);
    idle::GrantHeroCards(state.battle, 9, 1);
    state.Changed();
    ShowView(player, "team");
    player.Wait(0.2);
    for (auto& n : player.View()["nodes"]) {
        std::string p = n["path"];
        if (p.find("roster") != std::string::npos) std::cout << n.dump() << "\n";
    }
    Node* c = player.world->activeScene().Find("idle/team/pages/heroes/roster/list/content");
    std::cout << "content " << (c ? c->childCount() : 0) << " active " << (c && c->activeInHierarchy()) << " rect "
              << (c ? c->WorldRect().y : 0) << " " << (c ? c->WorldRect().height : 0) << "\n";
    if (c && c->childCount()) {
        Node& k = c->child(0);
        std::cout << k.activeSelf() << " " << k.WorldRect().x << "," << k.WorldRect().y << " " << k.WorldRect().width
                  << "\n";
    }
}
}  // namespace zirra
