#include "engine/draw/frame_drawer.h"

#include "engine/ui/display.h"
#include "engine/world.h"

namespace zirra {

void DrawFrame(World& world, DrawList& out) {
    out.Clear();
    if (const Display* display = world.services().Get<Display>()) {
        out.width = display->width;
        out.height = display->height;
    }
}

}  // namespace zirra
