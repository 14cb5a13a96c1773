#pragma once

// The captions of a level ("LEVEL 3") and of a category in the player's language, as the level tiles and the top
// bar show them.

#include <string>

namespace zirra {
class Component;
}

namespace zirra::wordsearch {

// "LEVEL " and the 1-based `number`, its first word translated when the texts service has it.
std::string LevelCaption(const Component& from, int number);

// The category's name for the top bar (`TopBarTitle`), translated under "WordSearch_Category_" + that name with
// spaces as "_" + "_ID" where the texts have it: the play modes' own categories are named in the player's language
// like the home's tabs; a theme keeps the name of its content file.
std::string CategoryCaption(const Component& from, const std::string& displayName);

}  // namespace zirra::wordsearch
