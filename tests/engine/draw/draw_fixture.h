#pragma once

// A world with a 540 x 960 window and one root canvas (half a pixel per canvas unit), for the drawing tests.

#include <gtest/gtest.h>

#include "engine/draw/frame_drawer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/graphic.h"
#include "engine/world.h"

namespace zirra::testing {

// A rectangle in one texture page, counting how often it is populated.
struct Quad : Graphic {
    int page;
    int* populated;
    explicit Quad(int page = -1, int* populated = nullptr) : page(page), populated(populated) {}
    void Populate(Mesh& mesh) override {
        if (populated) ++*populated;
        mesh.SetTexture(page);
        mesh.AddRect(node().rect(), {0, 0}, {1, 1}, color());
    }
};

struct DrawFixture : ::testing::Test {
    ManualClock clock{WallTime{}};
    Random random{1};
    Display display;
    World world{clock, random};
    DrawList list;

    DrawFixture() { world.services().Provide<Display>(&display); }

    Node& AddCanvas(std::string name, int sortingOrder = 0) {
        Node& node = world.activeScene().AddRoot(std::move(name));
        node.Add<Canvas>().SetSortingOrder(sortingOrder);
        return node;
    }
    // A child of `parent` of `size` canvas units centred at `position` (from the parent's centre).
    static Node& AddBox(Node& parent, std::string name, Vec2 position, Vec2 size) {
        Node& node = parent.AddChild(std::move(name));
        node.SetSize(size);
        node.SetAnchoredPosition(position);
        return node;
    }
    void Draw() { DrawFrame(world, list); }

    // The window rectangle that the vertices of batch `b` span.
    PixelRect Span(size_t b) const {
        const DrawBatch& batch = list.batches.at(b);
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (uint32_t i = 0; i < batch.indexCount; ++i) {
            const Vertex& v = list.vertices.at(size_t(list.indices.at(batch.firstIndex + i)));
            x0 = std::min(x0, v.x), y0 = std::min(y0, v.y), x1 = std::max(x1, v.x), y1 = std::max(y1, v.y);
        }
        return {int(x0), int(y0), int(x1 - x0), int(y1 - y0)};
    }
};

}  // namespace zirra::testing
