#pragma once

// What the window's own events do to the game, the same for the real window and for the test tool: a resize
// refits the display, minimising is a pause (and saves the preferences), focus is told to every component, and
// quitting pauses, tells every component and saves.

#include "platform/input_event.h"

namespace zirra {

class World;
struct Display;
class Preferences;

class Lifecycle {
public:
    Lifecycle(World& world, Display& display, Preferences& preferences)
        : world_(world), display_(display), preferences_(preferences) {}

    // Applies a window event; true when it was one (the others are the event system's).
    bool Apply(const InputEvent& event);
    void SetPaused(bool paused);
    // Pause, then quit: every component hears of it and the preferences are saved. Once only.
    void Quit();
    bool minimised() const { return minimised_; }
    bool quit() const { return quit_; }

private:
    World& world_;
    Display& display_;
    Preferences& preferences_;
    bool minimised_ = false;
    bool quit_ = false;
};

}  // namespace zirra
