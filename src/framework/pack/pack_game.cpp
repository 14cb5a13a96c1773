/*
 * Finds the first live component on the manager node that has the pack interface and caches it,
 * casting again on each call.
 */
#include "framework/pack/pack_game.h"

namespace zirra {

IPackGameManager* PackGameInfo::GameManager() {
    if (!gameManager_ && manager)
        for (auto& component : manager->components())
            if (dynamic_cast<IPackGameManager*>(component.get()) && component->IsAlive()) {
                gameManager_ = Ref<Component>(component.get());
                break;
            }
    return dynamic_cast<IPackGameManager*>(gameManager_.get());
}

}  // namespace zirra
