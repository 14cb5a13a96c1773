#pragma once

// What the files of the word-search screens share inside the main scene.

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "framework/ui/screen_manager.h"
#include "scenes/word_game_scene.h"

namespace zirra {

inline constexpr Vec2 kCategoryRowSize{960, 230};
inline constexpr Vec2 kLevelRowSize{960, 190};

// Builds one row of the category screen's list on `row`.
void BuildCategoryRow(Node& row);

// A node anchored at one point of `parent` (0 to 1 on each axis), placed `at` from it, of `size`.
Node& Place(Node& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size);

// A screen of type T under the frame's screens, registered with the screen manager as `id`.
template <class T>
T& AddScreenOf(WordGameScene& frame, const std::string& id) {
    Node& node = frame.screens->AddChild(id);
    node.Stretch();
    T& screen = node.template Add<T>();
    screen.id = id;
    screen.showTransition.animate = screen.hideTransition.animate = true;
    screen.showTransition.animationType = screen.hideTransition.animationType = TransitionInfo::Type::Swipe;
    frame.screenManager->screens.push_back(&screen);
    return screen;
}

}  // namespace zirra
