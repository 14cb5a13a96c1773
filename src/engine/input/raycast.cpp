/*
 * Finds the node under a point, first among the canvases and then through the world raycasters.
 * One CanvasWalk goes through every active root canvas, so its best hit and its drawing count
 * carry over from one to the next.
 */
#include "engine/input/raycast.h"

#include <algorithm>

#include "engine/input/world_raycaster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/world.h"

namespace zirra {

namespace {

// Walks one root canvas in drawing order, keeping the topmost hit.
struct CanvasWalk {
    Vec2 point;
    Node* best = nullptr;
    int bestOrder = 0;
    uint64_t bestSequence = 0;
    uint64_t sequence = 0;

    void Visit(const Node& node, int order, bool blocks) {
        if (!node.activeInHierarchy()) return;
        if (auto* canvas = node.Get<Canvas>()) {
            // A disabled canvas takes its whole subtree out of the walk.
            if (!canvas->enabled()) return;
            // A nested canvas that does not override sorting keeps the order it was handed. The
            // parameter is a copy, so siblings are not affected.
            if (canvas->overrideSorting() || canvas->isRoot()) order = canvas->sortingOrder();
        }
        bool ignoresParents = false, own = true;
        for (auto* group : node.GetAll<CanvasGroup>()) {
            if (!group->isActiveAndEnabled()) continue;
            ignoresParents = ignoresParents || group->ignoreParentGroups;
            own = own && group->blocksRaycasts;
        }
        // Under a group that lets raycasts through, an inner group that ignores its parents and
        // blocks gives true again. That is why the children are visited even when blocks is false.
        blocks = (ignoresParents || blocks) && own;
        for (auto* mask : node.GetAll<RectMask>())
            if (mask->isActiveAndEnabled() && !mask->ClipRect().Contains(point)) return;
        if (blocks) {
            for (auto* graphic : node.GetAll<Graphic>()) {
                if (!graphic->isActiveAndEnabled() || !graphic->raycastTarget()) continue;
                // Counted before the hit test, so it follows drawing order. Sorting order comes
                // first: order 5 at sequence 2 beats order 0 at sequence 40.
                ++sequence;
                if (!graphic->Raycast(point)) continue;
                if (!best || order > bestOrder || (order == bestOrder && sequence > bestSequence)) {
                    best = const_cast<Node*>(&node);
                    bestOrder = order;
                    bestSequence = sequence;
                }
            }
        }
        for (auto& child : node.children()) Visit(*child, order, blocks);
    }
};

}  // namespace

RaycastHit RaycastPointer(const World& world, Vec2 point) {
    CanvasWalk walk{point};
    for (Canvas* canvas : world.FindObjectsOfType<Canvas>())
        if (canvas->isRoot() && canvas->isActiveAndEnabled()) walk.Visit(canvas->node(), canvas->sortingOrder(), true);
    if (walk.best) return {walk.best, true};

    std::vector<WorldRaycaster*> raycasters;
    for (Component* c : world.FindObjectsOfType<Component>())
        if (auto* r = dynamic_cast<WorldRaycaster*>(c); r && c->isActiveAndEnabled()) raycasters.push_back(r);
    // Highest order first; equal ones keep the order they were found in, and the first to return a
    // node wins.
    std::stable_sort(raycasters.begin(), raycasters.end(),
                     [](auto* a, auto* b) { return a->raycastOrder() > b->raycastOrder(); });
    for (WorldRaycaster* r : raycasters)
        if (Node* hit = r->RaycastWorld(point)) return {hit, false};
    return {};
}

}  // namespace zirra
