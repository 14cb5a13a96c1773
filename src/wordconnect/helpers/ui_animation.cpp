/*
 * Builds fades that add their canvas group at play and are destroyed on finish. Removing an added
 * group restores full opacity, so a caller fading a node out must hide it as well.
 */
#include "wordconnect/helpers/ui_animation.h"

#include "engine/node.h"

namespace zirra::wordconnect {

zirra::UIAnimation& UIAnimation::Alpha(Node& node, float to, float duration) {
    auto& fade = CreateAnimation(Type::Alpha, node, true, 0, to, duration);
    fade.addCanvasGroupAtPlay = true;
    fade.destroyOnFinish = true;
    return fade;
}

zirra::UIAnimation& UIAnimation::Alpha(Node& node, float from, float to, float duration) {
    auto& fade = CreateAnimation(Type::Alpha, node, false, from, to, duration);
    fade.addCanvasGroupAtPlay = true;
    fade.destroyOnFinish = true;
    return fade;
}

}  // namespace zirra::wordconnect
