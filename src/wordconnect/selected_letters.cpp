/*
 * Shows the letters being selected on a coloured background and plays one of four endings:
 * correct, wrong, already found or extra word. A correct or extra word leaves as a separate copy
 * of the text, so the next selection can use the original while the copy is still moving. The
 * endings leave things faded, hidden or shifted, and SetSelectedLetters undoes all of that before
 * it shows new letters.
 */
#include "wordconnect/selected_letters.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "wordconnect/helpers/ui_animation.h"
#include "wordconnect/helpers/utilities.h"

namespace zirra::wordconnect {

void SelectedLetters::SetSelectedLetters(const std::string& letters, Color packColor) {
    // A shake still running would go on to move the container and then fade it out under the new
    // letters.
    StopAllRoutines();
    shake_ = {};
    if (container) {
        // Running animations go first, or they would overwrite the position and alpha restored
        // next. A broken-off shake can leave x off centre; y is not touched by it and is kept.
        UIAnimation::DestroyAllAnimations(*container);
        container->SetAnchoredPosition({0, container->anchoredPosition().y});
        if (CanvasGroup* group = container->Get<CanvasGroup>()) group->SetAlpha(1);
        container->SetActive(true);
    }
    if (Image* background = backgroundImage.get()) {
        UIAnimation::DestroyAllAnimations(background->node());
        background->SetColor(packColor);
    }
    if (Text* text = selectedLettersText.get()) {
        // CopyText hides the original by setting its alpha to 0, so it has to be brought back
        // here.
        text->SetColor(text->color().WithAlpha(1));
        text->SetText(letters);
        // Measured after the text is set, as the width depends on it. A text 100 wide with a
        // padding of 12 gives a container 124 wide.
        if (container) container->SetSize({text->preferredWidth() + 2 * padding, container->size().y});
    }
}

void SelectedLetters::SetCorrect() {
    FadeOutBackground();
    FadeUpText();
}

void SelectedLetters::SetWrong() {
    shake_ = StartRoutine(ShakeRoutine());
}

void SelectedLetters::SetAlreadyFound() {
    FadeOutContainer();
}

void SelectedLetters::SetExtraWord(Node& animateTo) {
    FadeOutBackground();
    FadeTextTo(animateTo);
}

void SelectedLetters::FadeOutBackground() {
    Image* background = backgroundImage.get();
    if (!background) return;
    UIAnimation::Color(*background, background->color().WithAlpha(0), kFadeAnimDuration).Play();
}

// Puts a lookalike of the text exactly over it and hides the original. Gives null when there is no
// text; otherwise the caller must see to the copy's removal, which both users do through
// RemoveWhenFaded.
Node* SelectedLetters::CopyText() {
    Text* text = selectedLettersText.get();
    if (!text) return nullptr;
    if (!copies_) {
        copies_ = node().AddChild("text copies");
        copies_->Stretch();
    }
    Node& copy = copies_->AddChild("copy");
    copy.SetSize({text->preferredWidth(), text->preferredHeight()});
    // The copy hangs under another parent than the original, so the place is matched in world
    // space.
    copy.SetWorldPosition(text->node().WorldPosition());
    Text& shown = copy.Add<Text>(text->text());
    shown.SetSettings(text->settings());
    // The node is just as wide as the text, so wrapping is turned off to keep the copy on one
    // line.
    shown.SetWrap(false);
    shown.SetColor(text->color());
    shown.SetRaycastTarget(false);
    // Comes after the colour was copied; the other way round the copy would be invisible too.
    text->SetColor(text->color().WithAlpha(0));
    return &copy;
}

namespace {

// The copy goes with the end of its fade.
void RemoveWhenFaded(zirra::UIAnimation& fade) {
    // Set on the fade alone: the copy's other tweens last kFadeAnimDuration as well, so one
    // removal serves them all.
    fade.AddFinishedCallback([](Node& copy) { copy.world().Destroy(copy); });
}

}  // namespace

void SelectedLetters::FadeUpText() {
    Node* copy = CopyText();
    if (!copy) return;
    Text& text = *copy->Get<Text>();
    auto& fade = UIAnimation::Color(text, text.color().WithAlpha(0), kFadeAnimDuration);
    auto& rise = UIAnimation::PositionY(*copy, copy->anchoredPosition().y + 100, kFadeAnimDuration);
    fade.style = rise.style = UIAnimation::Style::EaseOut;
    RemoveWhenFaded(fade);
    fade.Play();
    rise.Play();
}

void SelectedLetters::FadeTextTo(Node& animateTo) {
    Node* copy = CopyText();
    if (!copy) return;
    Text& text = *copy->Get<Text>();
    auto& fade = UIAnimation::Color(text, text.color().WithAlpha(0), kFadeAnimDuration);
    fade.style = UIAnimation::Style::EaseIn;
    RemoveWhenFaded(fade);
    fade.Play();
    // The target is converted into the space of `copies_`, the copy's parent, because the tweens
    // below move its anchored position. CopyText has created that parent by now.
    const Vec2 target = Utilities::SwitchToRectTransform(animateTo, *copies_);
    for (auto* move : {&UIAnimation::PositionX(*copy, target.x, kFadeAnimDuration),
                       &UIAnimation::PositionY(*copy, target.y, kFadeAnimDuration)}) {
        move->style = UIAnimation::Style::EaseOut;
        move->Play();
    }
    // Shrinks to a fifth of the size, starting slowly while the move starts fast, so the word is
    // still readable as it sets off.
    for (auto* shrink :
         {&UIAnimation::ScaleX(*copy, 0.2f, kFadeAnimDuration), &UIAnimation::ScaleY(*copy, 0.2f, kFadeAnimDuration)}) {
        shrink->style = UIAnimation::Style::EaseIn;
        shrink->Play();
    }
}

void SelectedLetters::FadeOutContainer() {
    if (container) UIAnimation::Alpha(*container, 0, kFadeAnimDuration).Play();
}

int SelectedLetters::copiesInFlight() const {
    return copies_ ? int(copies_->childCount()) : 0;
}

// Swings left, right, left, right and back to 0, then fades the container. Each wait is as long as
// its move, so the moves follow one another without overlap and the fade starts after five
// durations, with the container centred.
Routine SelectedLetters::ShakeRoutine() {
    if (!container) co_return;
    for (float x : {-kShakeAmount, kShakeAmount, -kShakeAmount, kShakeAmount, 0.f}) {
        UIAnimation::PositionX(*container, x, kShakeAnimDuration).Play();
        co_await Seconds(kShakeAnimDuration);
    }
    FadeOutContainer();
}

}  // namespace zirra::wordconnect
