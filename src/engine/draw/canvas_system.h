#pragma once

// The world's canvases as a whole: fits the root canvases to the window in the layout phase whenever the
// window changes, before layout reads their size, and keeps the world passes that draw beneath them. One per
// world, made by the host; it provides itself to the world's services for as long as it lives.

#include <vector>

#include "engine/draw/world_pass.h"

namespace zirra {

class World;

class CanvasSystem {
public:
    explicit CanvasSystem(World& world);
    ~CanvasSystem();
    CanvasSystem(const CanvasSystem&) = delete;
    CanvasSystem& operator=(const CanvasSystem&) = delete;

    void AddWorldPass(WorldPass& pass);
    void RemoveWorldPass(WorldPass& pass);
    // In drawing order, as their orders stand now.
    const std::vector<WorldPass*>& worldPasses();

    // Fits every root canvas to the window now (the layout phase does it when the window changes).
    void FitRootCanvases();

private:
    World& world_;
    int hook_ = 0;
    uint64_t fittedVersion_ = 0;
    std::vector<WorldPass*> passes_;
};

}  // namespace zirra
