#pragma once

// What draws beneath the canvases: a camera's world sprites, lines and particles. A pass registers with the
// canvas system (`world.services().Get<CanvasSystem>()`) and, on every frame drawn, appends its triangles to the
// draw list in window pixels before any canvas does. Passes draw in ascending `drawOrder`, then in the order they
// registered. A pass unregisters itself before it goes away, typically in its component's OnDisable.

#include "platform/draw_list.h"

namespace zirra {

class WorldPass {
public:
    virtual ~WorldPass() = default;
    virtual int drawOrder() const = 0;
    // Appends batches to `out`; `out.width` and `out.height` are set to the window's size already.
    virtual void Draw(DrawList& out) = 0;
};

}  // namespace zirra
