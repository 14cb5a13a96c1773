#pragma once

// Runs a world in a window: each frame hands the window's events to the world, advances it and, when something
// changed, draws it. Between frames it sleeps until the next event or the next thing due, so a still screen costs
// next to nothing. A minimised window is a pause and draws nothing. Pausing and quitting save the preferences.

#include <atomic>

#include "engine/input/input_queue.h"
#include "engine/ui/display.h"
#include "platform/draw_list.h"

namespace zirra {

class Preferences;
class TextureStore;
class Window;
class World;

class HostLoop {
public:
    // Provides the display, the input queue, the window, the textures and the preferences to the world.
    HostLoop(World& world, Window& window, TextureStore& textures, Preferences& preferences);
    ~HostLoop();
    HostLoop(const HostLoop&) = delete;
    HostLoop& operator=(const HostLoop&) = delete;

    // Runs until the window is closed, the world asks to quit or `stop` turns true (a signal); then pauses the
    // world, tells it that the application quits and saves the preferences.
    void Run(const std::atomic<bool>& stop);

private:
    void Handle(const InputEvent& event);
    void SetPaused(bool paused);
    void FitDisplay(int width, int height);

    World& world_;
    Window& window_;
    TextureStore& textures_;
    Preferences& preferences_;
    Display display_;
    InputQueue input_;
    DrawList drawList_;
    bool quit_ = false;
    bool minimised_ = false;
};

}  // namespace zirra
