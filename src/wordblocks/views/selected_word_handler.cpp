/*
 * Shows the dragged letters at a fixed home position and takes them away by a fade, a shake and
 * fade, or at once. The shake is a routine that plays one sideways tween after another, while the
 * other changes act directly on the strip. Initialize must run first, because every horizontal
 * position is measured from the x it records.
 */
#include "wordblocks/views/selected_word_handler.h"

#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_animation.h"

namespace zirra::wordblocks {

void SelectedWordHandler::Initialize() {
    homeX_ = node().anchoredPosition().x;
    CG().SetAlpha(0);
    CG().blocksRaycasts = false;
    node().SetActive(true);
}

void SelectedWordHandler::StopAll() {
    StopAllRoutines();
    if (auto* fade = UIAnimation::GetAnimation(node(), UIAnimation::Type::Alpha)) fade->Stop();
    if (auto* move = UIAnimation::GetAnimation(node(), UIAnimation::Type::PositionX)) move->Stop();
}

void SelectedWordHandler::SetSelectedLetters(const std::string& selectedLetters) {
    // A new selection can arrive in the middle of a shake or fade, so both are stopped and the
    // strip is put back at its home x.
    StopAll();
    CG().SetAlpha(selectedLetters.empty() ? 0.f : 1.f);
    node().SetAnchoredPosition({homeX_, node().anchoredPosition().y});
    if (selectedLettersText) selectedLettersText->SetText(selectedLetters);
}

void SelectedWordHandler::FadeOut() {
    // Starts from the current alpha, so a half-faded strip does not flash back to full.
    UIAnimation& fade = UIAnimation::Alpha(CG(), CG().alpha, 0, fadeAnimDuration);
    fade.startOnFirstFrame = true;
    fade.Play();
}

void SelectedWordHandler::ShakeAndFadeOut() {
    StopAllRoutines();
    StartRoutine(ShakeThenFade());
}

Routine SelectedWordHandler::ShakeThenFade() {
    Node& strip = node();
    // With an amount of 3 and a force of 10 the strip goes to 10 left, 10 right and 10 left of
    // home. At 0.5 seconds a move, plus one move home, the fade starts after 2 seconds.
    for (int i = 0; float(i) < shakeAmount; ++i) {
        UIAnimation& move = UIAnimation::PositionX(strip, strip.anchoredPosition().x,
                                                   homeX_ + (i % 2 == 0 ? -shakeForce : shakeForce), shakeAnimDuration);
        move.startOnFirstFrame = true;
        move.Play();
        co_await Seconds(shakeAnimDuration);
    }
    UIAnimation& back = UIAnimation::PositionX(strip, strip.anchoredPosition().x, homeX_, shakeAnimDuration);
    back.startOnFirstFrame = true;
    back.Play();
    co_await Seconds(shakeAnimDuration);
    FadeOut();
}

void SelectedWordHandler::Clear() {
    StopAll();
    CG().SetAlpha(0);
}

}  // namespace zirra::wordblocks
