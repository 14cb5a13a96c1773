#pragma once

// A world with canvases and art but no session, for the benchmarks of one screen built in code: a frame of it is
// update, layout and the batching of its draw list, at 60 frames a second on a simulated clock.

#include <functional>

#include "engine/draw/art_library.h"
#include "engine/draw/canvas_system.h"
#include "engine/draw/frame_drawer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/world.h"

namespace zirra::bench {

struct BenchWorld {
    ManualClock clock{WallTime{}};
    Random random{1};
    Display display;
    World world{clock, random};
    TextureStore store;
    Atlas atlas{store};
    ArtLibrary art{atlas};
    CanvasSystem canvases{world};
    DrawList list;

    BenchWorld() {
        world.services().Provide<Display>(&display);
        world.services().Provide<ArtLibrary>(&art);
    }
    // Starts the one scene, whose canvas `build` fills.
    void Boot(std::function<void(Node& canvas)> build) {
        world.RegisterScene("bench", [build = std::move(build)](Scene& scene) {
            Node& root = scene.AddRoot("ui");
            root.Add<Canvas>();
            build(root);
        });
        world.Boot("bench");
    }
    void Frame() {
        clock.Advance(std::chrono::duration<double>(1 / 60.0));
        world.Frame(1 / 60.0);
        DrawFrame(world, list);
    }
};

}  // namespace zirra::bench
