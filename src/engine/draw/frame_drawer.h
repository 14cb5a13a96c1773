#pragma once

// Turns what the world shows into the frame's draw list: the cameras' world objects first, by depth, then the
// root canvases by sorting order, each graphic in hierarchy order, merged into as few batches as textures and
// clip rectangles allow.

#include "platform/draw_list.h"

namespace zirra {

class World;

void DrawFrame(World& world, DrawList& out);

}  // namespace zirra
