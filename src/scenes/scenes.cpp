/*
 * Puts in place what must exist before a first scene, then registers the game's scenes with the
 * world that a Session has just made.
 */
#include <mutex>

#include "app/boot_manager.h"
#include "scenes/blocks/blocks_scene.h"
#include "scenes/calendar_samples/calendar_samples_scene.h"
#include "scenes/connect/connect_scene.h"
#include "scenes/idle/idle_scene.h"
#include "scenes/loading/loading_scene.h"
#include "scenes/main/main_scene.h"
#include "scenes/overlays/service_overlays.h"
#include "scenes/pack/pack_scene.h"
#include "scenes/session.h"

namespace zirra {

void RegisterScenes(World& world) {
    // Before every world's first scene: the boot object, then the layer the services draw on.
    TVM_GameManager::ForceInit();
    // Sessions can follow one another in a process, each with its own world, so the flag keeps the
    // hook from being added again for a later one.
    static std::once_flag overlays;
    std::call_once(overlays, [] { World::AddStartupHook(ServiceOverlays::Install); });
    RegisterLoadingScene(world);
    RegisterMainScene(world);
    RegisterIdleScene(world);
    RegisterConnectScene(world);
    RegisterCalendarSamplesScene(world);
    RegisterBlocksScene(world);
    RegisterPackScene(world);
}

// Session::Boot falls back on this when given no name.
std::string_view FirstScene() {
    return kLoadingScene;
}

}  // namespace zirra
