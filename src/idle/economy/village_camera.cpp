/*
 * Turns pointer, wheel and pinch input into a new centre and size for the village view, all
 * through one scale of world units per pixel. CameraMovementUpdate runs CameraMovement and then
 * derives the name labels from the size that results. ClampCamera has to come afterwards, since
 * neither dragging nor zooming looks at the borders.
 */
#include "idle/economy/village_camera.h"

#include <algorithm>
#include <cmath>

namespace zirra::idle {
namespace {

// Pinch distance in pixels to zoom units.
constexpr float kPinchUnitsPerPixel = 0.01f;

// The view is twice orthographicSize high, so size 5 on 1000 pixels gives 0.01 units per pixel. A
// screen without height gives 0, which WorldToScreen must not divide by.
float UnitsPerPixel(const VillageCamera& camera, const CameraScreen& screen) {
    return screen.size.y > 0 ? 2 * camera.orthographicSize / screen.size.y : 0;
}

float Distance(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

Vec2 ScreenToWorld(const VillageCamera& camera, const CameraScreen& screen, Vec2 point) {
    float k = UnitsPerPixel(camera, screen);
    return {camera.position.x + (point.x - screen.centre.x) * k, camera.position.y + (point.y - screen.centre.y) * k};
}

Vec2 WorldToScreen(const VillageCamera& camera, const CameraScreen& screen, Vec2 world) {
    float k = UnitsPerPixel(camera, screen);
    if (k <= 0) return screen.centre;
    return {screen.centre.x + (world.x - camera.position.x) / k, screen.centre.y + (world.y - camera.position.y) / k};
}

void Zoom(VillageCamera& camera, float increment) {
    camera.orthographicSize = std::clamp(camera.orthographicSize - increment, camera.zoomOutMin, camera.zoomOutMax);
}

void CameraMovement(VillageCamera& camera, const CameraScreen& screen, const CameraInput& input) {
    if (input.covered) return;
    if (input.primaryDown) camera.touchStart = ScreenToWorld(camera, screen, input.primary);
    if (input.primaryHeld) {
        Vec2 now = ScreenToWorld(camera, screen, input.primary);
        // Moving the centre by start minus now brings the grabbed world point back under the
        // pointer, so touchStart stays valid for the whole drag.
        camera.position.x += camera.touchStart.x - now.x;
        camera.position.y += camera.touchStart.y - now.y;
    }
    Zoom(camera, input.wheel);
    if (input.touchCount == 2) {
        float now = Distance(input.touch[0], input.touch[1]);
        // Position minus movement is where each finger was a frame ago; 200 pixels apart then and
        // 300 now shrinks the size by 1.
        Vec2 before0{input.touch[0].x - input.touchDelta[0].x, input.touch[0].y - input.touchDelta[0].y};
        Vec2 before1{input.touch[1].x - input.touchDelta[1].x, input.touch[1].y - input.touchDelta[1].y};
        Zoom(camera, (now - Distance(before0, before1)) * kPinchUnitsPerPixel);
    }
}

void CameraMovementUpdate(VillageCamera& camera, const CameraScreen& screen, const CameraInput& input) {
    if (input.covered) return;
    CameraMovement(camera, screen, input);
    camera.namesShown = camera.orthographicSize <= camera.zoomOutMin + 1;
}

void ClampCamera(VillageCamera& camera, float aspect) {
    float s = camera.orthographicSize;
    // At size 5 and aspect 2 the half width is 10, so with borders at -12 and 12 the centre may
    // move between -2 and 2.
    float w = s * aspect;
    auto clamp = [](float& value, float low, float high) {
        if (value < low)
            value = low;
        else if (value > high)
            value = high;
    };
    clamp(camera.position.x, camera.XLeftBorder + w, camera.XRightBorder - w);
    clamp(camera.position.y, camera.YBottomBorder + s, camera.YTopBorder - s);
}

}  // namespace zirra::idle
