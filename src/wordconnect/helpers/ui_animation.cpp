#include "wordconnect/helpers/ui_animation.h"

#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"

namespace zirra::wordconnect {

zirra::UIAnimation& UIAnimation::OwnGroup(Node& node, bool hadGroup, zirra::UIAnimation& fade) {
    if (hadGroup) return fade;
    if (CanvasGroup* group = node.Get<CanvasGroup>()) group->blocksRaycasts = false;
    fade.AddFinishedCallback([](Node& faded) {
        if (CanvasGroup* group = faded.Get<CanvasGroup>()) faded.world().Destroy(*group);
    });
    return fade;
}

zirra::UIAnimation& UIAnimation::Alpha(Node& node, float to, float duration) {
    const bool hadGroup = node.Get<CanvasGroup>() != nullptr;
    return OwnGroup(node, hadGroup, zirra::UIAnimation::Alpha(node, to, duration));
}

zirra::UIAnimation& UIAnimation::Alpha(Node& node, float from, float to, float duration) {
    const bool hadGroup = node.Get<CanvasGroup>() != nullptr;
    return OwnGroup(node, hadGroup, zirra::UIAnimation::Alpha(node, from, to, duration));
}

}  // namespace zirra::wordconnect
