/*
 * Builds the analytics placement name of a rewarded video and asks the ads service whether one is
 * ready, answering no without the service.
 */
#include "wordsearch/ui/rewarded.h"

#include <algorithm>

#include "app/game_manager.h"
#include "engine/world.h"
#include "services/ads.h"

namespace zirra::wordsearch {

std::string RewardedPlacement(const char* what) {
    const GameManager* hub = GameManager::Instance();
    // Without a hub the name ends in its underscore: RV_Progress_Continue_.
    std::string name = hub ? hub->activeCategoryInfo_displayName : "";
    std::replace(name.begin(), name.end(), ' ', '_');
    return std::string("RV_Progress_") + what + "_" + name;
}

bool RewardedVideoAvailable(World& world) {
    const Ads* ads = world.services().Get<Ads>();
    return ads && ads->IsRewardedVideoAvailable();
}

}  // namespace zirra::wordsearch
