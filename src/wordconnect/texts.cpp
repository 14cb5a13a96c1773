/*
 * Looks up display strings and pack art through services of the calling component's world, and
 * falls back to something showable: the key, the plain name, the unformatted pattern or an empty
 * sprite.
 */
#include "wordconnect/texts.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/component.h"
#include "engine/draw/art_library.h"
#include "engine/world.h"
#include "platform/log.h"
#include "services/localization.h"

namespace zirra::wordconnect {

std::string Tr(const Component& from, const std::string& key) {
    const Localization* texts = from.world().services().Get<Localization>();
    return texts ? texts->Text(key) : key;
}

std::string NameText(const Component& from, const std::string& name) {
    const Localization* texts = from.world().services().Get<Localization>();
    // The name "Big Cats" gives the key "Connect_Name_Big_Cats_ID"; the prefix and suffix hold no
    // spaces, so replacing over the whole key changes just the name.
    std::string key = "Connect_Name_" + name + "_ID";
    std::replace(key.begin(), key.end(), ' ', '_');
    return texts && texts->Has(key) ? texts->Text(key) : name;
}

std::string ComposeArgs(const std::string& pattern, fmt::format_args args) {
    try {
        return fmt::vformat(pattern, args);
    } catch (const fmt::format_error&) {
        LogWarning("[WordConnect] The text \"{}\" does not take its values", pattern);
        return pattern;
    }
}

Sprite BackgroundArt(const Component& from, const std::string& file) {
    const ArtLibrary* art = from.world().services().Get<ArtLibrary>();
    // The library is asked by bare stem, without folder or extension: "connect-ocean.svg" is
    // looked up as "connect-ocean".
    return art ? art->Find(std::filesystem::path(file).stem().string()) : Sprite{};
}

}  // namespace zirra::wordconnect
