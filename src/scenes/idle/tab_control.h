#pragma once

// Switches the idle views' tabs: a tab button shows its page and hides the others, or enables and disables a
// canvas. Every tabbed view of the idle game (the shop, the team, the achievements) switches through one.

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"

namespace zirra {

class Canvas;
class Node;

class TabControl final : public Component {
public:
    void ShowObject(Node& object);
    void HideObject(Node& object);
    void ShowCanvas(Canvas& canvas);
    void HideCanvas(Canvas& canvas);
};

// What a set of tab buttons calls with the index chosen: that page shown, every other hidden. The control lives on
// `at`; pages that are gone by then are skipped.
std::function<void(int)> SwitchPages(Node& at, std::vector<Ref<Node>> pages);

}  // namespace zirra
