#include "scenes/session.h"
#include "scenes/title/title_scene.h"

namespace zirra {

void RegisterScenes(World& world) {
    RegisterTitleScene(world);
}

std::string_view FirstScene() {
    return kTitleScene;
}

}  // namespace zirra
