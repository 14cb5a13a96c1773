/*
 * Fades the overlay in, and for a level played in order also moves the pack's progress bar and
 * pays out the reward on the pack's last level. ShowLevelComplete fills in the texts and starts
 * one routine, which fades first and then fills the bar. The coins and the fading of their
 * container are timed by a delay equal to the length of both steps. Hide cancels the routine and
 * makes the overlay invisible and closed to input.
 */
#include "wordblocks/views/level_complete_handler.h"

#include <fmt/format.h>

#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_animation.h"
#include "wordblocks/views/texts.h"
#include "wordblocks/word_blocks_game_manager.h"

namespace zirra::wordblocks {

void LevelCompleteHandler::Hide() {
    // The routine has to stop first: a pending FadeIn would turn input back on after the overlay
    // was hidden.
    StopAllRoutines();
    CanvasGroup& group = CG();
    if (auto* fade = UIAnimation::GetAnimation(node(), UIAnimation::Type::Alpha)) fade->Stop();
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.blocksRaycasts = false;
}

bool LevelCompleteHandler::IsShown() const {
    const CanvasGroup* group = node().Get<CanvasGroup>();
    // Interactable is set at the end of FadeIn, so the overlay does not count as shown while it is
    // still fading in.
    return group && group->interactable;
}

Routine LevelCompleteHandler::FadeIn() {
    UIAnimation& fade = UIAnimation::Alpha(CG(), 0, 1, fadeInAnimDuration);
    fade.startOnFirstFrame = true;
    fade.Play();
    co_await Seconds(fadeInAnimDuration);
    CG().SetInteractable(true);
    CG().blocksRaycasts = true;
}

Routine LevelCompleteHandler::FadeInThenFill(float from, float to) {
    co_await FadeIn();
    for (float t = 0; t < progressBarAnimDuration; t += float(time().deltaTime)) {
        if (setProgress) setProgress(from + (to - from) * (t / progressBarAnimDuration));
        co_await EndOfFrame();
    }
    // The loop ends before t yields the full fraction, so the exact end value is set here.
    if (setProgress) setProgress(to);
}

void LevelCompleteHandler::ShowLevelComplete(int n, bool nextLevelCompleted) {
    WordBlocksGameManager* game = manager.get();
    if (!game) return;
    const GameState& state = game->state;
    if (nextLevelText) nextLevelText->SetText(Say(*this, "Blocks_Level_ID", state.LastCompletedLevel + 1));
    // Visible again for this completion, whatever an earlier pack reward did to it.
    if (coinContainer) {
        if (auto* fade = UIAnimation::GetAnimation(*coinContainer, UIAnimation::Type::Alpha)) fade->Stop();
        coinContainer->SetActive(true);
        if (auto* group = coinContainer->Get<CanvasGroup>()) group->SetAlpha(1);
    }
    // With the level played out of order, or no active pack left, there is no progress to show and
    // just the fade runs.
    if (!nextLevelCompleted || state.ActivePackIndex >= int(state.packInfos.size())) {
        if (rewardProgressSlider) rewardProgressSlider->SetActive(false);
        if (coinContainer) coinContainer->SetActive(false);
        StartRoutine(FadeIn());
        return;
    }
    const PackInfo& pack = state.packInfos[size_t(state.ActivePackIndex)];
    if (rewardProgressSlider) rewardProgressSlider->SetActive(true);
    if (coinAmountText) coinAmountText->SetText(fmt::format("x{}", state.packCompleteReward));
    // The level's place in its pack, counted from 1. Level 13 in a pack of 10 that starts at 11
    // gives 3: the text reads "3 / 10" and the bar moves from 0.2 to 0.3.
    const int k = n - pack.FromLevelNumber + 1;
    const int count = std::max(1, pack.NumLevelsInPack());
    if (rewardProgressText) rewardProgressText->SetText(fmt::format("{} / {}", k, count));
    const float from = float(k - 1) / float(count), to = float(k) / float(count);
    if (setProgress) setProgress(from);
    StartRoutine(FadeInThenFill(from, to));
    // The reward belongs to the last level of the pack alone.
    if (k != count) return;
    // With the default durations this is 0.95 seconds, when the bar has just filled.
    const float delay = fadeInAnimDuration + progressBarAnimDuration;
    if (coinMarker)
        game->AddCoinsAnimate(state.packCompleteReward, *coinMarker, delay);
    else
        game->AddCoins(state.packCompleteReward);
    if (coinContainer) {
        UIAnimation& fade = UIAnimation::Alpha(*coinContainer, 1, 0, progressBarAnimDuration);
        fade.startDelay = delay;
        fade.ClearFinishedCallbacks();
        // Deactivated once faded; the next ShowLevelComplete activates it again and restores its
        // alpha.
        fade.AddFinishedCallback([](Node& n) { n.SetActive(false); });
        fade.Play();
    }
}

}  // namespace zirra::wordblocks
