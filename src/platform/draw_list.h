#pragma once

// What one frame draws: coloured, textured triangles in window pixels (y downwards), in batches that share a
// texture page and a clip rectangle. The engine fills it; the window presents it.

#include <cstdint>
#include <vector>

namespace zirra {

// Laid out as the renderer's own vertex, so a batch goes to it without copying.
struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

struct DrawBatch {
    int texture = -1;  // a page of the texture store; -1 draws vertex colours only
    bool clipped = false;
    PixelRect clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

struct DrawList {
    int width = 0, height = 0;
    uint8_t clearR = 0x1B, clearG = 0x16, clearB = 0x33;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<DrawBatch> batches;

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
    }
};

}  // namespace zirra
