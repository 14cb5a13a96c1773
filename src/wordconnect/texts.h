#pragma once

// The word-connect views' texts in the player's language, by key, and the art of a pack's background.

#include <string>

#include "engine/draw/sprite.h"

namespace zirra {
class Component;
}

namespace zirra::wordconnect {

// The text of `key`, or the key itself without the texts service.
std::string Tr(const Component& from, const std::string& key);
// The picture of an art file of content/art/backgrounds ("connect-ocean.svg"); none when it is not there.
Sprite BackgroundArt(const Component& from, const std::string& file);

}  // namespace zirra::wordconnect
