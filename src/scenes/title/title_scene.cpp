#include "scenes/title/title_scene.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/world.h"

namespace zirra {
namespace {

// A rectangle of one colour filling its node.
class Backdrop final : public Graphic {
public:
    void Populate(Mesh& mesh) override { mesh.AddRect(node().rect(), {0, 0}, {1, 1}, color()); }
};

constexpr Color kViolet = Color::Hex(0x6B3FE0);

}  // namespace

void RegisterTitleScene(World& world) {
    world.RegisterScene(kTitleScene, [](Scene& scene) {
        Node& root = scene.AddRoot("title");
        root.Add<Canvas>();
        Node& backdrop = root.AddChild("backdrop");
        backdrop.Stretch();
        backdrop.Add<Backdrop>().SetColor(kViolet);
    });
}

}  // namespace zirra
