#pragma once

// The frame the services' dialogs share: a veil over the whole screen that takes every press, and a white card
// in its middle. Rows are placed from the card's top down.

#include <functional>
#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/object.h"

namespace zirra::overlays {

struct Dialog {
    Node* root = nullptr;  // destroy it to close the dialog
    Node* card = nullptr;  // the card's content
};

// The dimmed world behind a dialog, a press target over the whole screen and a little past it.
Node& Veil(Node& parent);
// The back key goes no further than a standing dialog: it runs `onBack` (when given) and is used up.
Dialog OpenDialog(Node& layer, std::string name, Vec2 cardSize, std::function<void()> onBack = {});
// A bar that fills from the left: a capsule track and a capsule of `fill` over the part done.
struct Meter {
    Ref<Node> fill;
    // 0 to 1; a sliver too thin to keep its round ends is not drawn.
    void Set(float fraction) const;
};
Meter MakeMeter(Node& parent, Color fill);

// A child of `card` centred across it, `top` units below its top edge, of `size`.
Node& Row(Node& card, std::string name, float top, Vec2 size);

}  // namespace zirra::overlays
