#pragma once

// The figures that need a real window, each measured in a child process of this program from its start: the
// first frame and its memory for the game and for a bare window with the same renderer (the floor), the peak
// memory once every scene has been shown, the share of a core that a still screen takes, and what a minimised
// window draws.

namespace zirra::bench {

// Runs in the child. "bare" opens the window and shows an empty frame; "game" boots the whole game first; "tour"
// shows every scene in turn. Each prints "kb=<peak memory>". "still" leaves the home screen alone and "minimised"
// the same screen minimised; they print "kb=<share of a core in hundredths of a percent>
// frames=<frames run>". Returns 0, or 1 when there is no display.
int FirstFrameChild(const char* what);

}  // namespace zirra::bench
