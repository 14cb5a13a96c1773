/*
 * Turns window events into calls on the world, the display and the preferences. Minimising,
 * restoring and quitting all go through SetPaused.
 */
#include "engine/host/lifecycle.h"

#include <algorithm>

#include "engine/data/preferences.h"
#include "engine/ui/display.h"
#include "engine/world.h"

namespace zirra {

void Lifecycle::SetPaused(bool paused) {
    world_.SetPaused(paused);
    // Saved on the way into a pause; resuming writes nothing.
    if (paused) preferences_.Save();
}

bool Lifecycle::Apply(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::Quit:
            Quit();
            return true;
        case Kind::Minimised:
            minimised_ = true;
            SetPaused(true);
            return true;
        case Kind::Restored:
            minimised_ = false;
            SetPaused(false);
            world_.SetNeedsRedraw();
            return true;
        case Kind::FocusGained:
        case Kind::FocusLost:
            world_.SetFocused(event.kind == Kind::FocusGained);
            return true;
        case Kind::Resize:
            // A window reported as 0 by 0 becomes 1 by 1 for the display.
            display_.Resize(std::max(1, event.width), std::max(1, event.height));
            world_.SetNeedsRedraw();
            return false;  // the event system hears of it too
        default:
            return false;
    }
}

void Lifecycle::Quit() {
    if (quit_) return;
    // Set before the calls below, so a Quit made from within them returns at once.
    quit_ = true;
    SetPaused(true);
    world_.Quit();
    world_.RequestQuit();
    // A preference changed during world_.Quit() comes after the pause's save, so it is written
    // here.
    preferences_.Save();
}

}  // namespace zirra
