#pragma once

// A picture in memory, as rasterisers make it and the atlas takes it: RGBA pixels, not premultiplied, rows from
// the top with no gap between them.

#include <cstdint>
#include <vector>

namespace zirra {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAABBGGRR, so R, G, B, A in memory order

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), 0) {}
    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t& at(int x, int y) { return pixels[size_t(y) * size_t(width) + size_t(x)]; }

    static constexpr uint32_t Pack(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
    }
};

}  // namespace zirra
