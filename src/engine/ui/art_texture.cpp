/*
 * Turns a sprite and a pixel density into an atlas page with corner coordinates, trying the
 * sprite's raster first, then the white patch, then page -1 when the atlas has neither.
 */
#include "engine/ui/art_texture.h"

#include "engine/draw/art_library.h"
#include "engine/world.h"
#include "platform/log.h"

namespace zirra {

ArtTexture ArtTextureFor(World& world, const Sprite& sprite, float pixelsPerUnit) {
    ArtLibrary* library = world.services().Get<ArtLibrary>();
    if (!library) {
        if (sprite) LogWarning("art {} drawn as a plain colour: the world has no art library", sprite.name());
        return {};
    }
    AtlasRegion region = sprite ? library->Raster(sprite, pixelsPerUnit) : AtlasRegion{};
    if (!region.valid()) {
        // The middle of the white patch, away from its filtered edges.
        const AtlasRegion white = library->White();
        if (!white.valid()) return {};
        const Vec2 centre{(white.u0 + white.u1) * 0.5f, (white.v0 + white.v1) * 0.5f};
        // Both corners are one point, so Uv gives that point for any fraction.
        return {white.page, centre, centre};
    }
    return {region.page, {region.u0, region.v0}, {region.u1, region.v1}};
}

}  // namespace zirra
