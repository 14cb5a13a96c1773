/*
 * Finds colliders under a point by testing the registered ones in turn. RaycastWorld starts from
 * window pixels, converts them through a candidate camera and hands the world point to
 * OverlapPoint. A world without a registry gives an empty answer.
 */
#include "engine/scene2d/physics2d.h"

#include "engine/scene2d/camera.h"
#include "engine/scene2d/collider.h"
#include "engine/scene2d/scene2d_registry.h"
#include "engine/scene2d/sprite_renderer.h"
#include "engine/world.h"

namespace zirra {

std::vector<Collider2D*> OverlapPoint(World& world, Vec2 worldPoint) {
    std::vector<Collider2D*> found;
    if (Scene2DRegistry* registry = Scene2DRegistry::Find(world))
        for (auto& ref : registry->colliders)
            if (Collider2D* c = ref.get(); c && c->isActiveAndEnabled() && c->IsAlive() && c->OverlapPoint(worldPoint))
                found.push_back(c);
    return found;
}

std::optional<WorldHit> RaycastWorld(World& world, Vec2 screenPoint) {
    Scene2DRegistry* registry = Scene2DRegistry::Find(world);
    if (!registry) return std::nullopt;
    std::vector<Camera*> cameras;
    for (auto& ref : registry->cameras)
        if (Camera* c = ref.get(); c && c->isActiveAndEnabled()) cameras.push_back(c);
    // The camera with the highest depth is drawn last and so lies on top; equal depths keep their
    // registry order.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() > b->depth(); });
    for (Camera* camera : cameras) {
        if (!camera->PixelRect().Contains(screenPoint)) continue;
        const Vec2 point = camera->ScreenToWorld(screenPoint);
        Collider2D* best = nullptr;
        int bestOrder = 0;
        for (Collider2D* c : OverlapPoint(world, point)) {
            const auto* sprite = c->node().Get<SpriteRenderer>();
            const int order = sprite ? sprite->sortingOrder() : 0;
            // Starting from registry order, "not less" lets the later of two equals win: orders 2,
            // 5, 5 pick the third. A collider without a sprite counts as order 0.
            if (!best || order >= bestOrder) {
                best = c;
                bestOrder = order;
            }
        }
        // Without a hit the search goes on, so a camera further down can still answer.
        if (best) return WorldHit{best, camera, point};
    }
    return std::nullopt;
}

}  // namespace zirra
