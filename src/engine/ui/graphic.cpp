#include "engine/ui/graphic.h"

#include <cmath>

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
    CheckVertices();
    if (verticesDirty_) {
        mesh_.Clear();
        populatedRect_ = node().rect();
        Populate(mesh_);
        verticesDirty_ = false;
        ++meshVersion_;
    }
    return mesh_;
}

bool Graphic::Raycast(Vec2 worldPoint) const {
    const Node& n = node();
    const Vec2 local = Apply(n.WorldToLocal(), worldPoint);
    return n.rect().Contains(local);
}

void Graphic::TransformChanged() {
    if (node().rect() != populatedRect_) verticesDirty_ = true;
    OnTransformChanged();
}

float Graphic::pixelsPerUnit() const {
    const Affine& m = node().LocalToWorld();
    return std::sqrt(std::abs(m[0][0] * m[1][1] - m[1][0] * m[0][1]));
}

void Graphic::OnEnable() {
    SetVerticesDirty();
}
void Graphic::OnDisable() {
    world().SetNeedsRedraw();
}

}  // namespace zirra
