/*
 * Registers a builder that, when the scene is made, fills one canvas with a background, a name and
 * a tagline.
 */
#include "scenes/title/title_scene.h"

#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "scenes/kit/widgets.h"

namespace zirra {

void RegisterTitleScene(World& world) {
    world.RegisterScene(kTitleScene, [](Scene& scene) {
        Node& root = scene.AddRoot("title");
        root.Add<Canvas>();
        kit::Background(root, "loading");
        Node& logo = root.AddChild("logo");
        // Both bands span the width at mid-height, inset 60 on each side. Offsets 60 to 300 here
        // and -40 to 40 below leave a gap of 20.
        logo.SetAnchors({0, 0.5f}, {1, 0.5f});
        logo.SetOffsets({60, 60}, {-60, 300});
        kit::Label(logo, "name", "Zirra Words", 150, kit::colors::White);
        Node& tagline = root.AddChild("tagline");
        tagline.SetAnchors({0, 0.5f}, {1, 0.5f});
        tagline.SetOffsets({60, -40}, {-60, 40});
        kit::Label(tagline, "text", "Find the words, feel the music", kit::sizes::Body, kit::colors::Paper);
    });
}

}  // namespace zirra
