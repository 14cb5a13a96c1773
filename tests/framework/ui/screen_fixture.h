#pragma once

// The screens of a test scene: one child of `parent` for each id, filling it, each a plain screen registered with
// `manager` in the order given.

#include <initializer_list>

#include "engine/node.h"
#include "framework/ui/screen.h"
#include "framework/ui/screen_manager.h"

namespace zirra {

inline void AddScreens(ScreenManager& manager, Node& parent, std::initializer_list<const char*> ids) {
    for (const char* id : ids) {
        Node& node = parent.AddChild(id);
        node.Stretch();
        auto& screen = node.Add<Screen>();
        screen.id = id;
        manager.screens.push_back(&screen);
    }
}

}  // namespace zirra
