/*
 * Keeps a renderer listed in its world's Scene2DRegistry while it is enabled, and asks for a
 * redraw when it joins, leaves or is restyled.
 */
#include "engine/scene2d/world_renderer.h"

#include "engine/scene2d/scene2d_registry.h"
#include "engine/world.h"

namespace zirra {

void WorldRenderer::SetSortingOrder(int order) {
    if (sortingOrder_ == order) return;
    sortingOrder_ = order;
    world().SetNeedsRedraw();
}

void WorldRenderer::SetLayer(int layer) {
    layer_ = std::clamp(layer, 0, 31);
    world().SetNeedsRedraw();
}

void WorldRenderer::OnEnable() {
    auto& registry = Scene2DRegistry::Of(world());
    // A fresh number on each enable: a renderer switched off and on again moves behind its equals
    // in sorting order.
    sequence_ = registry.nextSequence++;
    registry.renderers.emplace_back(this);
    world().SetNeedsRedraw();
}

void WorldRenderer::OnDisable() {
    if (auto* registry = Scene2DRegistry::Find(world())) Scene2DRegistry::Remove(registry->renderers, *this);
    world().SetNeedsRedraw();
}

}  // namespace zirra
