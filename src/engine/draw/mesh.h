#pragma once

// Triangles in a node's local space, in parts that each use one texture page. Graphics fill one; the canvas
// moves it to the window and merges it into the frame's draw list.

#include <cstdint>
#include <vector>

#include "engine/geometry.h"

namespace zirra {

struct MeshVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

class Mesh {
public:
    struct Part {
        int texture = -1;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    void Clear() {
        vertices.clear();
        indices.clear();
        parts.clear();
        texture_ = -1;
    }
    // The triangles added from now on use this page (-1: none).
    void SetTexture(int page) { texture_ = page; }
    uint32_t AddVertex(Vec2 position, Vec2 uv, Color color) {
        vertices.push_back({position, uv, color});
        return uint32_t(vertices.size() - 1);
    }
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
        if (parts.empty() || parts.back().texture != texture_) parts.push_back({texture_, uint32_t(indices.size()), 0});
        indices.insert(indices.end(), {a, b, c});
        parts.back().indexCount += 3;
    }
    // A quad from its corners bottom-left, top-left, top-right, bottom-right, with the matching texture corners.
    void AddQuad(const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color) {
        const uint32_t first = uint32_t(vertices.size());
        for (int i = 0; i < 4; ++i) AddVertex(corners[i], uvs[i], color);
        AddTriangle(first, first + 1, first + 2);
        AddTriangle(first, first + 2, first + 3);
    }
    // An axis-aligned quad; `uv` gives the texture's (u0, v0) at the top-left and (u1, v1) at the bottom-right.
    void AddRect(const Rect& r, Vec2 uvTopLeft, Vec2 uvBottomRight, Color color) {
        const Vec2 corners[4] = {
            {r.x, r.y}, {r.x, r.y + r.height}, {r.x + r.width, r.y + r.height}, {r.x + r.width, r.y}};
        const Vec2 uvs[4] = {{uvTopLeft.x, uvBottomRight.y}, uvTopLeft, {uvBottomRight.x, uvTopLeft.y}, uvBottomRight};
        AddQuad(corners, uvs, color);
    }
    bool empty() const { return indices.empty(); }

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Part> parts;

private:
    int texture_ = -1;
};

}  // namespace zirra
