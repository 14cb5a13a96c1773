#pragma once

// Time to the first frame on screen and the memory it took, for the game and for a bare window with the same
// renderer (the floor), each measured in a child process from its start.

namespace zirra::bench {

// Runs in the child: "bare" opens the window and shows an empty frame; "game" boots the whole game first; "still"
// leaves the game's first screen alone and measures its share of a core. Prints "kb=<peak memory>" ("kb=" with
// the share in hundredths of a percent for "still") and returns 0, or 1 when there is no display.
int FirstFrameChild(const char* what);

}  // namespace zirra::bench
