#pragma once

// The word-connect game's tweens: the framework's, but a fade takes only a node and adds no canvas group itself:
// its Play adds one, letting presses through, to a node that has none, and removing the fade removes that group
// again, so that the node shows at full opacity once more. There is no text swap.

#include "framework/ui/ui_animation.h"

namespace zirra::wordconnect {

class UIAnimation : public zirra::UIAnimation {
public:
    static zirra::UIAnimation& Alpha(Node& node, float to, float duration);
    static zirra::UIAnimation& Alpha(Node& node, float from, float to, float duration);
    static void SwapText(Text&, std::string, float) = delete;
};

}  // namespace zirra::wordconnect
