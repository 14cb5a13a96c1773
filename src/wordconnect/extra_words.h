#pragma once

// The extra-words button beside the wheel: how many extra words the level has given, and a shake for one formed
// again. Extra words fly into it.

#include "wordconnect/game_views.h"

namespace zirra {
class Text;
}

namespace zirra::wordconnect {

class ExtraWords final : public ExtraWordsView {
public:
    Ref<Text> extraWordsText;

    void SetNumExtraWordsFound(int count) override;
    void Shake() override;

private:
    // Right, left, right, left and home again to `restX_`.
    Routine ShakeContainer();

    RoutineHandle shake_;
    // The button's x at rest, taken when a shake starts with none running.
    float restX_ = 0;
};

}  // namespace zirra::wordconnect
