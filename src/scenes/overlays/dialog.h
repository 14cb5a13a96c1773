#pragma once

// The frame the services' dialogs share: a veil over the whole screen that takes every press, and a white card
// in its middle. Rows are placed from the card's top down.

#include <string>

#include "engine/geometry.h"
#include "engine/node.h"

namespace zirra::overlays {

struct Dialog {
    Node* root = nullptr;  // destroy it to close the dialog
    Node* card = nullptr;  // the card's content
};

Dialog OpenDialog(Node& layer, std::string name, Vec2 cardSize);
// A child of `card` centred across it, `top` units below its top edge, of `size`.
Node& Row(Node& card, std::string name, float top, Vec2 size);

}  // namespace zirra::overlays
