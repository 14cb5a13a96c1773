#pragma once

// Runs a world in a window: each frame hands the window's events to the world, advances it and, when something
// changed, draws it. Between frames it sleeps until the next event or the next thing due, so a still screen costs
// next to nothing. A minimised window is a pause and draws nothing.

#include <atomic>

#include "platform/draw_list.h"

namespace zirra {

class Lifecycle;
class TextureStore;
class Window;
class World;
struct InputQueue;

class HostLoop {
public:
    HostLoop(World& world, Window& window, InputQueue& input, TextureStore& textures, Lifecycle& lifecycle);
    HostLoop(const HostLoop&) = delete;
    HostLoop& operator=(const HostLoop&) = delete;

    // Runs until the window is closed, the world asks to quit or `stop` turns true (a signal); then quits the
    // world the way closing the window does.
    void Run(const std::atomic<bool>& stop);

private:
    World& world_;
    Window& window_;
    InputQueue& input_;
    TextureStore& textures_;
    Lifecycle& lifecycle_;
    DrawList drawList_;
    bool vSync_ = true;  // the window starts in step with the screen
};

}  // namespace zirra
