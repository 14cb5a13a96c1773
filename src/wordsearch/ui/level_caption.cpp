#include "wordsearch/ui/level_caption.h"

#include "engine/component.h"
#include "engine/world.h"
#include "services/localization.h"

namespace zirra::wordsearch {

std::string LevelCaption(const Component& from, int number) {
    constexpr const char* kKey = "WordSearch_Level_Prefix_ID";
    const Localization* texts = from.world().services().Get<Localization>();
    std::string prefix = texts ? texts->Text(kKey) : "";
    if (prefix.empty() || prefix == kKey) prefix = "LEVEL ";
    return prefix + std::to_string(number);
}

}  // namespace zirra::wordsearch
