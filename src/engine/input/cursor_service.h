#pragma once

// The pointer's picture on a desktop. The host's window implements it and provides it to the world; without one
// (a phone, a test without a fake) setting a cursor does nothing.

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace zirra {

class World;

struct CursorImage {
    int width = 0, height = 0;
    // Row by row from the top-left, four bytes a pixel: red, green, blue, alpha.
    std::vector<uint8_t> rgba;
    // The pixel of the image that points, from its top-left.
    int hotspotX = 0, hotspotY = 0;

    bool valid() const {
        return width > 0 && height > 0 && rgba.size() == size_t(width) * size_t(height) * 4 && hotspotX >= 0 &&
               hotspotY >= 0 && hotspotX < width && hotspotY < height;
    }
};

class CursorService {
public:
    virtual ~CursorService() = default;
    virtual void SetCursor(const CursorImage& image) = 0;
    // Back to the system's arrow.
    virtual void ResetCursor() = 0;
};

// Sets the world's cursor; an image whose pixels do not match its size, or whose hotspot lies outside it, is
// logged and leaves the cursor as it was.
void SetCursor(World& world, const CursorImage& image);
void ResetCursor(World& world);

}  // namespace zirra
