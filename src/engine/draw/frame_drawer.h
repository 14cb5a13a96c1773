#pragma once

// Turns what the world shows into the frame's draw list: the world passes first (see world_pass.h), then the
// root canvases by sorting order (a nested canvas with `overrideSorting` in its own), each graphic in hierarchy
// order with its canvas groups' alpha and clipped by its masks, merged into as few batches as textures and clip
// rectangles allow: a graphic joins an earlier batch of its texture and clip when nothing drawn since overlaps it.
// Inactive subtrees are not visited; a graphic whose mesh, place and alpha are unchanged is copied from its last frame.

#include "platform/draw_list.h"

namespace zirra {

class World;

void DrawFrame(World& world, DrawList& out);

}  // namespace zirra
