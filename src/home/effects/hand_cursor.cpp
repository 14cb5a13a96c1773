/*
 * Swaps the cursor picture at start and whenever pointer 0 goes down or up.
 */
#include "home/effects/hand_cursor.h"

#include "engine/input/event_system.h"
#include "engine/world.h"

namespace zirra::home {

void HandCursor::Show(CursorImage image) {
    if (!image.valid() && image.rgba.empty()) return;
    // Changes the by-value copy, so the stored pictures keep their own hotspots.
    std::tie(image.hotspotX, image.hotspotY) = Hotspot();
    SetCursor(world(), image);
}

void HandCursor::Start() {
    Show(cursorTex);
}

void HandCursor::Update() {
    const EventSystem* events = EventSystem::Of(world());
    const PointerInfo* mouse = events ? events->pointer(0) : nullptr;
    if (!mouse) return;
    if (mouse->pressedThisFrame) Show(cursorTexDown);
    // Tested last, so a press and release within one frame end on the up picture.
    if (mouse->releasedThisFrame) Show(cursorTexUp);
}

}  // namespace zirra::home
