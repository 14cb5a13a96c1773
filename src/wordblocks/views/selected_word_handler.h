#pragma once

// The strip above the board that shows the letters being dragged: it fades out after a word and shakes before it
// fades after an invalid one.

#include <string>

#include "engine/object.h"
#include "framework/ui/ui_component_base.h"

namespace zirra {
class Text;
}

namespace zirra::wordblocks {

class SelectedWordHandler final : public UIComponentBase {
public:
    Ref<Text> selectedLettersText;
    float shakeForce = 10;
    float shakeAmount = 3;
    float shakeAnimDuration = 0.5f;
    float fadeAnimDuration = 0.5f;

    void Initialize();
    void SetSelectedLetters(const std::string& selectedLetters);
    void FadeOut();
    void ShakeAndFadeOut();
    void Clear();

private:
    void StopAll();
    Routine ShakeThenFade();
    float homeX_ = 0;
};

}  // namespace zirra::wordblocks
