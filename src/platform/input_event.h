#pragma once

// What the window hears from the player and the system, in the window's pixels from the top left.

#include <cstdint>
#include <string>

namespace zirra {

enum class Key { Unknown, Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Tab, Space, A, C, V, X };

struct Modifiers {
    bool shift = false, control = false, command = false, alt = false;
    bool operator==(const Modifiers&) const = default;
};

struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerUp,
        PointerMove,
        PointerLeave,  // the mouse left the window
        Wheel,
        KeyDown,
        KeyUp,
        Text,    // typed characters, UTF-8
        Resize,  // the window's size in pixels changed
        Minimised,
        Restored,
        FocusGained,
        FocusLost,
        Quit,  // closing the window or a signal
    };
    Kind kind = Kind::PointerMove;
    int pointer = 0;  // 0 the mouse, 1 and up the fingers of a touch screen
    float x = 0, y = 0;
    float wheel = 0;  // notches, positive away from the player
    Key key = Key::Unknown;
    Modifiers modifiers;
    std::string text;
    int width = 0, height = 0;  // for Resize
};

}  // namespace zirra
