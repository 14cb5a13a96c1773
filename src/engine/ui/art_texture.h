#pragma once

// Where a graphic's pixels lie on the atlas: the raster of its sprite at its size on screen, or a white patch
// for a plain colour, so that plain and textured graphics share a batch.

#include "engine/draw/sprite.h"
#include "engine/geometry.h"

namespace zirra {

class World;

struct ArtTexture {
    int page = -1;  // -1: vertex colours alone
    Vec2 uvTopLeft{0, 0}, uvBottomRight{0, 0};

    // The texture coordinates at a fraction of the picture, (0, 0) at its bottom-left and y upwards.
    Vec2 Uv(Vec2 fraction) const {
        return {uvTopLeft.x + (uvBottomRight.x - uvTopLeft.x) * fraction.x,
                uvBottomRight.y + (uvTopLeft.y - uvBottomRight.y) * fraction.y};
    }
};

// The pixels of `sprite` (none: plain colour) at `pixelsPerUnit` pixels per unit of its native size, from the
// world's art library. Without a library everything draws as plain colour.
ArtTexture ArtTextureFor(World& world, const Sprite& sprite, float pixelsPerUnit);

}  // namespace zirra
