#include "wordconnect/extra_words.h"

#include "engine/node.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "wordconnect/helpers/ui_animation.h"

namespace zirra::wordconnect {

void ExtraWords::SetNumExtraWordsFound(int count) {
    if (extraWordsText) extraWordsText->SetText(std::to_string(count));
}

void ExtraWords::Shake() {
    // A shake cut short has the button off its place: the new one swings about where the first one started.
    const zirra::UIAnimation* move = zirra::UIAnimation::GetAnimation(node(), zirra::UIAnimation::Type::PositionX);
    if (!world().routines().IsRunning(shake_) && !(move && move->IsPlaying())) restX_ = node().anchoredPosition().x;
    StopRoutine(shake_);
    shake_ = StartRoutine(ShakeContainer());
}

Routine ExtraWords::ShakeContainer() {
    constexpr float kAmount = 10, kStep = 0.05f;
    constexpr int kSteps = 5;
    const float x0 = restX_;
    float direction = 1;
    for (int k = 0; k < kSteps; ++k) {
        UIAnimation::PositionX(node(), k + 1 == kSteps ? x0 : x0 + direction * kAmount, kStep).Play();
        direction = -direction;
        co_await Seconds(kStep);
    }
}

}  // namespace zirra::wordconnect
