/*
 * Holds a colour and a mesh that is rebuilt lazily: changes set a dirty flag and ask for a redraw,
 * and mesh() populates when it is next read.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace zirra {

void Graphic::SetColor(Color color) {
    if (color_ == color) return;
    color_ = color;
    SetVerticesDirty();
}

Canvas* Graphic::canvas() const {
    return node().GetInParent<Canvas>();
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
    world().SetNeedsRedraw();
}

const Mesh& Graphic::mesh() {
    if (verticesDirty_) {
        // Populate adds to the mesh, so the previous triangles would otherwise remain under the
        // new ones.
        mesh_.Clear();
        Populate(mesh_);
        verticesDirty_ = false;
    }
    return mesh_;
}

bool Graphic::Raycast(Vec2 worldPoint) const {
    const Node& n = node();
    const Vec2 local = Apply(n.WorldToLocal(), worldPoint);
    return n.rect().Contains(local);
}

void Graphic::OnEnable() {
    SetVerticesDirty();
}
void Graphic::OnDisable() {
    world().SetNeedsRedraw();
}

}  // namespace zirra
