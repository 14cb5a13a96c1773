#pragma once

// What the word-search popups share about rewarded videos.

#include <string>

namespace zirra {
class World;
}

namespace zirra::wordsearch {

// The placement analytics hears for a video of `what` ("Completed", "Continue") in the hub's active category:
// blanks become underscores, as in RV_Progress_Completed_On_Stage.
std::string RewardedPlacement(const char* what);
bool RewardedVideoAvailable(World& world);

}  // namespace zirra::wordsearch
