#pragma once

// The art of the look that is made in code rather than drawn: white shapes that images tint and slice, a soft
// shadow to lay beneath cards and buttons, and the gradient backdrop with its soft shapes. The same arguments
// give the same sprite, so its pixels are made once per size on screen.

#include "engine/draw/sprite.h"

namespace zirra::art {

// A white rounded rectangle to slice: its border is the corner radius (canvas units), so any size keeps the
// corners round.
Sprite RoundedRect(float radius);
// A white pill to slice along its length, `height` canvas units tall: round ends, straight sides.
Sprite Capsule(float height);
// A white disc, 64 units across, drawn whole.
Sprite Circle();
// A soft shadow of a rounded rectangle with corner `radius`, fading out over `blur` units past its edge. Slice it
// and lay it a little larger than the shape; tint it with the ink colour at low alpha.
Sprite SoftShadow(float radius, float blur);
// The screen background: a vertical gradient from `top` to `bottom` (0xRRGGBB) under a few large soft discs,
// 1080 x 1920 units, drawn whole.
Sprite Backdrop(uint32_t top = 0x6B3FE0, uint32_t bottom = 0xF0559B);

}  // namespace zirra::art
