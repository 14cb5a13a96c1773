#pragma once

// The window as the engine sees it: its size in pixels, the area not covered by notches or bars, how dense its
// pixels are. The host sets it; canvases and cameras read it.

#include "engine/geometry.h"

namespace zirra {

struct Display {
    int width = 540, height = 960;
    // In pixels, y upwards from the bottom-left corner.
    Rect safeArea{0, 0, 540, 960};
    // Pixels per logical point (2 on a high-density screen).
    float density = 1;
    // Bumped whenever any of the above changes.
    uint64_t version = 1;

    void Resize(int w, int h) {
        width = w;
        height = h;
        safeArea = {0, 0, float(w), float(h)};
        ++version;
    }
};

}  // namespace zirra
