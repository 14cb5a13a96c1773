/*
 * Passes the player's answer from the scene's dialog to the caller, allowing one open dialog at a
 * time. A request made while one is showing is dropped and its answer function isn't called.
 */
#include "services/rate_prompt.h"

#include <memory>
#include <utility>

namespace zirra {

const char* ToString(RateResult result) {
    switch (result) {
        case RateResult::Rated:
            return "Rated";
        case RateResult::NotNow:
            return "NotNow";
        case RateResult::Never:
            return "Never";
        case RateResult::NativeSuccess:
            return "NativeSuccess";
        case RateResult::NativeFailed:
            return "NativeFailed";
    }
    return "";
}

void RatePrompt::ForceShow(Answer answer) {
    if (showing_) return;
    if (!present) {
        if (answer) answer(RateResult::NativeFailed, "no dialog in this scene");
        return;
    }
    // Set before `present` runs, so a dialog that answers from inside that call still leaves the
    // prompt closed.
    showing_ = true;
    // One answer at most, however often the dialog calls back.
    auto pending = std::make_shared<Answer>(std::move(answer));
    present([this, pending](RateResult result) {
        // Cleared before the answer is passed on, so the receiver may open the prompt again from
        // within it.
        showing_ = false;
        if (auto answer = std::exchange(*pending, nullptr)) answer(result, {});
    });
}

}  // namespace zirra
