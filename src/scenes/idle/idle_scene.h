#pragma once

// The `idle` scene: the idle RPG's village, battle and team behind a wallet bar and five navigation buttons
// ("Village", "Games" back to `main`, "Battle", "Team", "Shop"). The frame is made in idle_scene.cpp; the
// village (idle_village*.cpp) and the battle and team views (idle_battle.cpp) are built into it and bind to each
// other through `IdleScene`.

#include <functional>

namespace zirra {

class IdleBattle;
class IdleState;
class Node;
class World;

namespace idle {
struct Wallet;
struct Village;
}  // namespace idle

inline constexpr const char* kIdleScene = "idle";

// The views by navigation button; "Games" leaves the scene.
enum class IdleView { Village, Games, Battle, Team, Shop };

struct IdleScene {
    Node* managers = nullptr;  // the scene's managers sit here
    Node* canvas = nullptr;    // the screen-space canvas over the whole window
    // One full-window view per navigation button; the frame shows one at a time.
    Node* village = nullptr;
    Node* battle = nullptr;
    Node* team = nullptr;
    Node* shop = nullptr;
    Node* popups = nullptr;  // over the views and the bars
    // The wallet, the village, the boost, achievement and profile records and every save file.
    IdleState* state = nullptr;
    // Shows a view, as its navigation button does.
    std::function<void(IdleView)> show;
    // The battle, once built.
    IdleBattle* battleState = nullptr;
};

// The canvas units the wallet bar takes at the top and the navigation at the bottom; views keep clear of them.
inline constexpr float kIdleTopBar = 150;
inline constexpr float kIdleNavBar = 196;

void RegisterIdleScene(World& world);

// The village map, its camera, buildings, shop list, status and info panels and the offline collect.
void BuildIdleVillage(IdleScene& idle);
// The battle field and the team views: roster, team slots, main hero, talents and artifacts.
void BuildIdleBattle(IdleScene& idle);
// The shop, the achievements, calendar, inbox, profile, settings, music and the first-run tutorial.
void BuildIdleShop(IdleScene& idle);

}  // namespace zirra
