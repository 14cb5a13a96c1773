#pragma once

// The caption of a level ("LEVEL 3") in the player's language, as the level tiles and the top bar show it.

#include <string>

namespace zirra {
class Component;
}

namespace zirra::wordsearch {

// "LEVEL " and the 1-based `number`, its first word translated when the texts service has it.
std::string LevelCaption(const Component& from, int number);

}  // namespace zirra::wordsearch
