#pragma once

// The word-search part of the main scene, as the home screen uses it. A home panel places category cards with
// `BuildCategoryCard`; it starts a board through the manager (`StartLevel_SaveID`, `StartCasual_SaveID`,
// `StartNextLevel`), which shows the "game" screen itself, and opens the game's own category menu with
// ScreenManager::Show("categories").

#include <string>

namespace zirra {

class Node;
struct MainScene;
namespace wordsearch {
class CategoryListItem_SaveID;
}

inline constexpr const char* kCategoriesScreen = "categories";

// A category card bound to `saveId` under `parent`, filling it: the category's emoji on its colour, the name, the
// progress bar, or the lock with its price. A tap opens its level list, or its unlock popup while locked.
wordsearch::CategoryListItem_SaveID& BuildCategoryCard(Node& parent, const std::string& saveId);

// The word-search popups (word_search_popups.cpp), built by BuildWordSearchScreens.
void BuildWordSearchPopups(MainScene& main);

}  // namespace zirra
