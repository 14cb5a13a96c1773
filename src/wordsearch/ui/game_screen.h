#pragma once

// The word-search game screen (id "game"): the grid, the word list and the two hint buttons with their prices.

#include "framework/ui/screen.h"

namespace zirra {
class Text;
}

namespace zirra::wordsearch {

class GameScreen final : public Screen {
public:
    Ref<Text> wordHintCostText, letterHintCostText;

    void Initialize() override;
};

}  // namespace zirra::wordsearch
