#include "scenes/session.h"

namespace zirra {

void RegisterScenes(World& world) {
    world.RegisterScene("title", [](Scene& scene) { scene.AddRoot("title"); });
}

std::string_view FirstScene() { return "title"; }

}  // namespace zirra
