#include "scenes/idle/idle_scene.h"

#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "scenes/kit/widgets.h"

namespace zirra {

namespace {

Node& View(Node& canvas, const char* name) {
    Node& view = canvas.AddChild(name);
    view.Stretch();
    return view;
}

void BuildIdle(Scene& scene) {
    IdleScene idle;
    idle.managers = &scene.AddRoot("managers");
    idle.canvas = &scene.AddRoot(kIdleScene);
    idle.canvas->Add<Canvas>();
    kit::Background(*idle.canvas, "game");
    idle.village = &View(*idle.canvas, "village");
    idle.battle = &View(*idle.canvas, "battle");
    idle.team = &View(*idle.canvas, "team");
    idle.shop = &View(*idle.canvas, "shop");
    idle.popups = &View(*idle.canvas, "popups");
    BuildIdleVillage(idle);
    BuildIdleBattle(idle);
}

}  // namespace

void RegisterIdleScene(World& world) {
    world.RegisterScene(kIdleScene, BuildIdle);
}

}  // namespace zirra
