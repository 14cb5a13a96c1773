/*
 * Maps between window pixels and world units for one camera. The rectangles are worked out on
 * demand from the node's position, the display size and the stored size and viewport, so a resized
 * window needs no update here. PixelRect feeds aspect, aspect feeds ViewRect, and the two point
 * conversions join both rectangles. Enabled cameras are listed in the world's registry.
 */
#include "engine/scene2d/camera.h"

#include "engine/scene2d/scene2d_registry.h"
#include "engine/ui/display.h"
#include "engine/world.h"

namespace zirra {

const Display& Camera::display() const {
    // Stands in when the world has no Display service, so callers need no null check.
    static const Display fallback;
    const Display* d = world().services().Get<Display>();
    return d ? *d : fallback;
}

void Camera::SetOrthographicSize(float size) {
    // The floor keeps the view's height above zero, as WorldToScreen divides by it.
    size_ = std::max(1e-4f, size);
    world().SetNeedsRedraw();
}

void Camera::SetViewport(Rect viewport) {
    viewport_ = viewport;
    world().SetNeedsRedraw();
}

void Camera::SetDepth(float depth) {
    depth_ = depth;
    world().SetNeedsRedraw();
}

Rect Camera::PixelRect() const {
    const Display& d = display();
    const float w = float(d.width), h = float(d.height);
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::aspect() const {
    const Rect px = PixelRect();
    return px.height > 0 ? px.width / px.height : 1;
}

Rect Camera::ViewRect() const {
    const Vec2 centre = node().WorldPosition();
    const float halfWidth = size_ * aspect();
    return {centre.x - halfWidth, centre.y - size_, 2 * halfWidth, 2 * size_};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    const Rect view = ViewRect(), px = PixelRect();
    // With size 5 at the origin and an 800x400 viewport the view is {-10, -5, 20, 10}, so world
    // (5, 0) lands on pixel (600, 200).
    return {px.x + (world.x - view.x) / view.width * px.width, px.y + (world.y - view.y) / view.height * px.height};
}

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    const Rect view = ViewRect(), px = PixelRect();
    // Without pixels there is nothing to divide by, so the middle of the view is the answer.
    if (px.width <= 0 || px.height <= 0) return view.center();
    return {view.x + (screen.x - px.x) / px.width * view.width, view.y + (screen.y - px.y) / px.height * view.height};
}

void Camera::OnEnable() {
    Scene2DRegistry::Of(world()).cameras.emplace_back(this);
    world().SetNeedsRedraw();
}

void Camera::OnDisable() {
    // Find, unlike Of, does not create a registry just to remove from it.
    if (auto* registry = Scene2DRegistry::Find(world())) Scene2DRegistry::Remove(registry->cameras, *this);
    world().SetNeedsRedraw();
}

}  // namespace zirra
