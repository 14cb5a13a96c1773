#pragma once

// A word-search category as the menus and the manager see it: its names, how it is unlocked, the word file of its
// random boards and its pre-made levels in play order. `LoadCategories` reads them from the content folder.

#include <filesystem>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace zirra::wordsearch {

// A content file held in memory: its name without extension and its text.
struct TextAsset {
    std::string name;
    std::string text;
};

struct CategoryInfo {
    enum class LockType { None = 0, Coins = 1, Keys = 2 };

    std::string displayName;
    std::string saveId;
    std::string icon;   // an emoji or art name, handed to the views
    std::string panel;  // where the home screen lists it: "groups", "songs", "lyrics", or a play mode's name
    Color categoryColor = colors::White;
    LockType lockType = LockType::None;
    int unlockAmount = 0;
    TextAsset wordFile;
    std::vector<TextAsset> levelFiles;  // level index = position
};

// Whether the category stands on one of the home's three themed panels ("groups", "songs", "lyrics"), rather than
// belonging to a play mode such as the timed journey, the challenge, the daily board or a song challenge.
bool IsThemed(const CategoryInfo& category);

// "categories.json" of `folder` (an array of {"displayName", "saveId", "icon", "color" "#RRGGBB", "lockType"
// "none"|"coins"|"keys", "unlockAmount", "wordFile"}), with the word file from words/NAME.txt and the levels from
// levels/SAVEID/*.json sorted by name. Bad entries are logged with the file and key and left out.
std::vector<CategoryInfo> LoadCategories(const std::filesystem::path& folder);

}  // namespace zirra::wordsearch
