#pragma once

// Placing the pieces of the word-blocks screens: a child at an anchor of its parent with a size and an offset.

#include <string>

#include "engine/node.h"
#include "framework/ui/screen.h"
#include "framework/ui/screen_manager.h"
#include "scenes/word_game_scene.h"

namespace zirra::blocks {

inline Node& Place(Node& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 offset = {0, 0}) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors(anchor, anchor);
    node.SetSize(size);
    node.SetAnchoredPosition(offset);
    return node;
}

// A band across the parent's width, `height` tall, its top `top` units below the parent's top.
inline Node& Band(Node& parent, std::string name, float top, float height, float margin = 40) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors({0, 1}, {1, 1});
    node.SetPivot({0.5f, 1});
    node.SetOffsets({margin, -top - height}, {-margin, -top});
    return node;
}

// A full-window screen of type `S` under the frame's screens, registered under `id`, moving in as the frame's own
// screens do.
template <class S>
S& AddScreenAs(WordGameScene& frame, const std::string& id, bool swipe = true) {
    Node& node = frame.screens->AddChild(id);
    node.Stretch();
    S& screen = node.template Add<S>();
    screen.id = id;
    screen.showTransition.animate = screen.hideTransition.animate = true;
    screen.showTransition.animationType = screen.hideTransition.animationType =
        swipe ? TransitionInfo::Type::Swipe : TransitionInfo::Type::Fade;
    frame.screenManager->screens.push_back(&screen);
    return screen;
}

}  // namespace zirra::blocks
