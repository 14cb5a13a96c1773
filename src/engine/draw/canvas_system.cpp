/*
 * Runs once per frame in the layout phase: refits the root canvases if the display's version has
 * moved on, then rebuilds layout, so drawing sees final sizes. World passes are held as plain
 * pointers, so each must be removed before it is destroyed.
 */
#include "engine/draw/canvas_system.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/world.h"

namespace zirra {

namespace {
// Root canvases stand at the top of a canvas-free path; nothing below a canvas needs looking at.
void FitBelow(Node& node) {
    if (Canvas* canvas = node.Get<Canvas>()) {
        canvas->FitToDisplay();
        return;
    }
    for (auto& child : node.children()) FitBelow(*child);
}
}  // namespace

CanvasSystem::CanvasSystem(World& world) : world_(world) {
    world_.services().Provide<CanvasSystem>(this);
    hook_ = world_.AddFrameHook(FramePhase::Layout, [this] {
        const Display* display = world_.services().Get<Display>();
        if (display && display->version != fittedVersion_) FitRootCanvases();
        // Whatever the fitting changed is laid out before anything is drawn.
        LayoutSystem::Rebuild(world_);
    });
}

CanvasSystem::~CanvasSystem() {
    world_.RemoveFrameHook(hook_);
    // Withdraws the service only if it is still this object, leaving a successor's registration
    // alone.
    if (world_.services().Get<CanvasSystem>() == this) world_.services().Provide<CanvasSystem>(nullptr);
}

void CanvasSystem::AddWorldPass(WorldPass& pass) {
    // A pass added twice would otherwise be drawn twice.
    if (std::find(passes_.begin(), passes_.end(), &pass) != passes_.end()) return;
    passes_.push_back(&pass);
    world_.SetNeedsRedraw();
}

void CanvasSystem::RemoveWorldPass(WorldPass& pass) {
    std::erase(passes_, &pass);
    world_.SetNeedsRedraw();
}

const std::vector<WorldPass*>& CanvasSystem::worldPasses() {
    // Sorted on each call because a pass's order may change; equal orders keep their sequence.
    std::stable_sort(passes_.begin(), passes_.end(),
                     [](const WorldPass* a, const WorldPass* b) { return a->drawOrder() < b->drawOrder(); });
    return passes_;
}

void CanvasSystem::FitRootCanvases() {
    // Recorded here, so a direct call also spares the next layout phase a second fitting.
    if (const Display* display = world_.services().Get<Display>()) fittedVersion_ = display->version;
    for (Scene* scene : {&world_.activeScene(), &world_.persistentScene()})
        for (auto& root : scene->roots()) FitBelow(*root);
}

}  // namespace zirra
