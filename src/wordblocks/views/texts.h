#pragma once

// The word-blocks game's texts in the player's language: by key, with "{0}" standing for a number or a word.
// Without the texts service a key reads as itself.

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/world.h"
#include "services/localization.h"

namespace zirra::wordblocks {

inline std::string Say(const Component& from, std::string_view key, std::string_view fill = {}) {
    const Localization* texts = from.world().services().Get<Localization>();
    std::string text = texts ? texts->Text(key) : std::string(key);
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, fill);
    return text;
}

inline std::string Say(const Component& from, std::string_view key, int number) {
    return Say(from, key, std::to_string(number));
}

// A pack's name in the player's language, under "Blocks_Pack_" + the name with spaces as "_" + "_ID"; a pack
// the texts do not know keeps the name of its content file.
inline std::string PackName(const Component& from, std::string_view name) {
    const Localization* texts = from.world().services().Get<Localization>();
    std::string key = "Blocks_Pack_" + std::string(name) + "_ID";
    for (char& c : key)
        if (c == ' ') c = '_';
    return texts && texts->Has(key) ? texts->Text(key) : std::string(name);
}

}  // namespace zirra::wordblocks
