#pragma once

// The village's view: an orthographic camera over a map larger than the screen, dragged by the primary pointer,
// zoomed by the wheel and by a two-finger pinch, and kept inside the map's borders. Its building names show only
// when the view is zoomed in close. Plain values and rules; the scene feeds it the pointer and draws the map as
// it says.

#include "engine/geometry.h"

namespace zirra::idle {

struct VillageCamera {
    Vec2 position{0, 0};         // the view's centre, in world units
    float orthographicSize = 5;  // half the view's height, in world units
    float zoomOutMin = 3.5f;     // closest
    float zoomOutMax = 7;        // farthest
    float XLeftBorder = -12, XRightBorder = 12, YTopBorder = 10, YBottomBorder = -10;
    Vec2 touchStart{0, 0};    // the world point under the pointer when the drag began
    bool namesShown = false;  // the buildings' name labels
};

// What the pointer did this frame, in window pixels with y upwards.
struct CameraInput {
    bool covered = false;      // a panel over the village: the camera takes no input
    bool primaryDown = false;  // the primary pointer went down this frame
    bool primaryHeld = false;
    Vec2 primary{0, 0};
    float wheel = 0;  // the wheel's axis value; positive zooms in
    int touchCount = 0;
    Vec2 touch[2]{};       // the first two touches now
    Vec2 touchDelta[2]{};  // and their movement this frame
};

// The screen the camera shows: its size in pixels and its centre, y upwards.
struct CameraScreen {
    Vec2 centre{0, 0};
    Vec2 size{1, 1};
    float aspect() const { return size.y > 0 ? size.x / size.y : 1; }
};

Vec2 ScreenToWorld(const VillageCamera& camera, const CameraScreen& screen, Vec2 point);
Vec2 WorldToScreen(const VillageCamera& camera, const CameraScreen& screen, Vec2 world);

// Size less `increment`, kept within [zoomOutMin, zoomOutMax]: a positive increment zooms in.
void Zoom(VillageCamera& camera, float increment);

// One frame's input: drag, wheel, pinch (100 pixels wider in a frame brings the view 1 unit closer), then the
// name labels. Nothing happens while the village is covered.
void CameraMovementUpdate(VillageCamera& camera, const CameraScreen& screen, const CameraInput& input);

// The same drag, wheel and pinch, leaving the name labels as they are.
void CameraMovement(VillageCamera& camera, const CameraScreen& screen, const CameraInput& input);

// Keeps the view inside the borders; run every frame after all other work. A view wider than the borders allow
// takes the left bound when below it and the right bound otherwise.
void ClampCamera(VillageCamera& camera, float aspect);

}  // namespace zirra::idle
