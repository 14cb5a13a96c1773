/*
 * Looks up the world's cursor service on each call and passes the request on, once a new image has
 * been checked.
 */
#include "engine/input/cursor_service.h"

#include "engine/world.h"
#include "platform/log.h"

namespace zirra {

void SetCursor(World& world, const CursorImage& image) {
    // A 32 by 32 image needs exactly 4096 bytes and a hotspot from 0 to 31 on both axes.
    if (!image.valid()) {
        LogWarning("Cursor image {}x{} with {} bytes and hotspot ({}, {}) ignored", image.width, image.height,
                   image.rgba.size(), image.hotspotX, image.hotspotY);
        return;
    }
    if (auto* cursor = world.services().Get<CursorService>()) cursor->SetCursor(image);
}

void ResetCursor(World& world) {
    if (auto* cursor = world.services().Get<CursorService>()) cursor->ResetCursor();
}

}  // namespace zirra
