#pragma once

// Draws the 2D world into the frame's draw list, before the canvases: each enabled camera by depth, lowest
// first, clears its viewport when it has a background and draws the renderers it sees, clipped to its viewport.
// The draw list's size must already be the window's.

#include "platform/draw_list.h"

namespace zirra {

class World;

void DrawWorld(World& world, DrawList& out);

}  // namespace zirra
