#pragma once

// The word-connect game's tweens: the framework's, but a fade takes only a node, and the canvas group it adds to
// a node that had none (one that lets presses through) goes again when the fade ends, so that the node shows at
// full opacity once more. There is no text swap.

#include "framework/ui/ui_animation.h"

namespace zirra::wordconnect {

class UIAnimation : public zirra::UIAnimation {
public:
    static zirra::UIAnimation& Alpha(Node& node, float to, float duration);
    static zirra::UIAnimation& Alpha(Node& node, float from, float to, float duration);
    static void SwapText(Text&, std::string, float) = delete;

private:
    static zirra::UIAnimation& OwnGroup(Node& node, bool hadGroup, zirra::UIAnimation& fade);
};

}  // namespace zirra::wordconnect
