#pragma once

// The strip above the wheel: the letters being joined on a capsule of the pack's colour, and then what the word
// turned out to be. A right word floats up, an extra word flies to the extra-words button, a word found before
// fades and a wrong one shakes. The floating and flying letters are copies that go once their tweens end.

#include "wordconnect/game_views.h"

namespace zirra {
class Image;
class Text;
}  // namespace zirra

namespace zirra::wordconnect {

class SelectedLetters final : public SelectedLettersView {
public:
    static constexpr float kShakeAmount = 10;           // canvas units
    static constexpr float kShakeAnimDuration = 0.05f;  // seconds a step
    static constexpr float kFadeAnimDuration = 0.25f;   // seconds

    // Holds the strip; its canvas group fades it.
    Ref<Node> container;
    Ref<Image> backgroundImage;
    Ref<Text> selectedLettersText;
    // Canvas units around the text on the capsule.
    float padding = 60;

    void SetSelectedLetters(const std::string& letters, Color packColor) override;
    void SetCorrect() override;
    void SetWrong() override;
    void SetAlreadyFound() override;
    void SetExtraWord(Node& animateTo) override;

    void FadeOutBackground();
    void FadeUpText();
    void FadeTextTo(Node& animateTo);
    void FadeOutContainer();
    // The text copies still in flight.
    int copiesInFlight() const;

private:
    Routine ShakeRoutine();
    // A copy of the text at its place on screen, under the strip's own node; the original goes see-through.
    Node* CopyText();

    RoutineHandle shake_;
    Ref<Node> copies_;
};

}  // namespace zirra::wordconnect
