/*
 * Grows a button in with two tweens, one for each scale axis, which Unpop and StopPop look up
 * again by type in order to stop them.
 */
#include "wordsearch/ui/pop.h"

#include "engine/node.h"
#include "framework/ui/ui_animation.h"

namespace zirra::wordsearch {

void Pop(Node& button) {
    button.SetActive(true);
    for (UIAnimation* tween :
         {&UIAnimation::ScaleX(button, 0, 1, kPopSeconds), &UIAnimation::ScaleY(button, 0, 1, kPopSeconds)}) {
        tween->style = UIAnimation::Style::EaseOut;
        tween->Play();
    }
}

void Unpop(Node& button) {
    // The tweens stop first, or a running one could overwrite the zero scale.
    StopPop(button);
    button.SetScale(0);
    button.SetActive(false);
}

void StopPop(Node& button) {
    for (auto type : {UIAnimation::Type::ScaleX, UIAnimation::Type::ScaleY})
        if (UIAnimation* tween = UIAnimation::GetAnimation(button, type)) tween->Stop();
}

}  // namespace zirra::wordsearch
