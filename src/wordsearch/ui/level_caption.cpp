/*
 * Builds captions from the texts service, falling back to built-in words when the service or a
 * translation is absent.
 */
#include "wordsearch/ui/level_caption.h"

#include "engine/component.h"
#include "engine/world.h"
#include "services/localization.h"
#include "wordsearch/ui/top_bar.h"

namespace zirra::wordsearch {

std::string LevelCaption(const Component& from, int number) {
    constexpr const char* kKey = "WordSearch_Level_Prefix_ID";
    const Localization* texts = from.world().services().Get<Localization>();
    std::string prefix = texts ? texts->Text(kKey) : "";
    // A text equal to its own key counts as untranslated, the same as an empty one.
    if (prefix.empty() || prefix == kKey) prefix = "LEVEL ";
    return prefix + std::to_string(number);
}

std::string CategoryCaption(const Component& from, const std::string& displayName) {
    const std::string title = TopBarTitle(displayName);
    std::string key = "WordSearch_Category_" + title + "_ID";
    // The title "Big Cats" gives the key "WordSearch_Category_Big_Cats_ID"; only the key is
    // changed, so the fallback title keeps its spaces.
    for (char& c : key)
        if (c == ' ') c = '_';
    const Localization* texts = from.world().services().Get<Localization>();
    return texts && texts->Has(key) ? texts->Text(key) : title;
}

}  // namespace zirra::wordsearch
