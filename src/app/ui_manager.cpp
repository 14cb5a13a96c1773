/*
 * Runs the wait as a detached routine, passing values as parameters because captures would not
 * outlive the lambda.
 */
#include "app/ui_manager.h"

namespace zirra {

void TVM_UIManager::ForceShowRateGamePopup(float delayTime) {
    Detach([](TVM_UIManager& self, float wait) -> Routine {
        co_await Seconds(wait);
        ++self.rateTasksEnded;
        TVM_Logger::Log("RateGame popup shown");
    }(*this, delayTime));
}

}  // namespace zirra
