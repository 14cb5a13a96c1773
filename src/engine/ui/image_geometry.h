#pragma once

// The triangles of an image, by type: whole, in nine slices, or filled in part. Rectangles are in the node's
// own space (y upwards); texture coordinates come from the art's place on the atlas.

#include <array>

#include "engine/draw/mesh.h"
#include "engine/ui/art_texture.h"

namespace zirra {

enum class FillMethod { Horizontal, Vertical, Radial360 };

// Where a fill starts: from the left or right for horizontal fills, from the bottom or top for vertical ones, and
// from the bottom, right, top or left for radial ones.
enum class FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
enum class RadialOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

void AddWholeImage(Mesh& mesh, const Rect& rect, const ArtTexture& texture, Color color);

// `border` (left, bottom, right, top) is in the rectangle's units and shrinks evenly on an axis too short for
// it; `uvBorder` is the same border as fractions of the picture.
void AddSlicedImage(Mesh& mesh, const Rect& rect, const ArtTexture& texture, std::array<float, 4> border,
                    std::array<float, 4> uvBorder, bool fillCenter, Color color);

// `origin` is one of FillOrigin for straight fills, of RadialOrigin for radial ones; `amount` runs from 0 to 1.
void AddFilledImage(Mesh& mesh, const Rect& rect, const ArtTexture& texture, FillMethod method, int origin,
                    bool clockwise, float amount, Color color);

}  // namespace zirra
