/*
 * Keeps a node clear of notches and system bars by writing its offsets from the display's safe
 * area. `OnEnable` registers it with `LayoutSystem`. `ChangedSinceLayout` compares the display
 * version and canvas scale with those stored by `RememberLayout`, and `SetLayout` moves the edges
 * one axis at a time.
 */
#include "engine/ui/layout/safe_area.h"

#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/world.h"

namespace zirra {

Insets SafeAreaInsets(const Display& d) {
    const Rect& s = d.safeArea;
    return {std::max(0.f, s.x), std::max(0.f, s.y), std::max(0.f, d.width - (s.x + s.width)),
            std::max(0.f, d.height - (s.y + s.height))};
}

float SafeArea::CanvasScale() const {
    const Canvas* canvas = node().GetInParent<Canvas>();
    return canvas ? canvas->scaleFactor() : 1;
}

void SafeArea::SetLayout(Axis axis) {
    const Display* display = world().services().Get<Display>();
    if (!display) return;
    const Insets insets = SafeAreaInsets(*display);
    // Insets are in pixels but offsets in canvas units: a 60 pixel inset at scale 2 becomes 30
    // units. The floor keeps a zero scale from dividing by zero.
    const float k = 1 / std::max(1e-4f, CanvasScale());
    Node& n = node();
    Vec2 min = n.offsetMin(), max = n.offsetMax();
    if (axis == Axis::Horizontal) {
        if (left) min.x = insets.left * k;
        if (right) max.x = -insets.right * k;
    } else {
        if (bottom) min.y = insets.bottom * k;
        if (top) max.y = -insets.top * k;
    }
    n.SetOffsets(min, max);
}

bool SafeArea::ChangedSinceLayout() const {
    const Display* display = world().services().Get<Display>();
    return display && (display->version != displayVersion_ || CanvasScale() != scale_);
}

void SafeArea::RememberLayout() {
    if (const Display* display = world().services().Get<Display>()) displayVersion_ = display->version;
    scale_ = CanvasScale();
}

void SafeArea::OnEnable() {
    displayVersion_ = 0;
    LayoutSystem::Watch(*this);
    LayoutSystem::MarkDirty(node());
}

void SafeArea::OnDisable() {
    LayoutSystem::Unwatch(*this);
}

}  // namespace zirra
