#include "engine/host/window_cursor.h"

#include <cstring>
#include <vector>

#include "platform/window.h"

namespace zirra {

void WindowCursor::SetCursor(const CursorImage& image) {
    if (!image.valid()) return;
    // The window takes whole pixels; the bytes are already red, green, blue, alpha in memory order.
    std::vector<uint32_t> pixels(size_t(image.width) * size_t(image.height));
    std::memcpy(pixels.data(), image.rgba.data(), pixels.size() * 4);
    window_.SetCursorImage(pixels.data(), image.width, image.height, image.width, image.hotspotX, image.hotspotY);
}

void WindowCursor::ResetCursor() {
    window_.SetSystemCursor();
}

}  // namespace zirra
