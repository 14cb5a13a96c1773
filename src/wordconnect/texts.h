#pragma once

// The word-connect views' texts in the player's language, by key, and the art of a pack's background.

#include <string>

#include <fmt/core.h>

#include "engine/draw/sprite.h"

namespace zirra {
class Component;
}

namespace zirra::wordconnect {

// The text of `key`, or the key itself without the texts service.
std::string Tr(const Component& from, const std::string& key);
// A pack's or a category's name in the player's language: the text of "Connect_Name_<name>_ID" (spaces as
// underscores) where the texts hold one, else the name as the pack table gives it.
std::string NameText(const Component& from, const std::string& name);
// A translated pattern ("LEVEL {0}") with its values; the pattern as it stands, logged, when a translation
// does not take them.
std::string ComposeArgs(const std::string& pattern, fmt::format_args args);
template <class... Args>
std::string Compose(const std::string& pattern, const Args&... args) {
    return ComposeArgs(pattern, fmt::make_format_args(args...));
}
// The picture of an art file of content/art/backgrounds ("connect-ocean.svg"); none when it is not there.
Sprite BackgroundArt(const Component& from, const std::string& file);

}  // namespace zirra::wordconnect
