/*
 * Keeps the bar in step with the hub and the current screen. The level and experience are read
 * afresh on every update, while the buttons change only on a screen switch that leaves or reaches
 * the home screen. `Start` puts the buttons in their home state and subscribes to the switches,
 * and the fades take over from there.
 */
#include "framework/pack/ui/pack_top_bar.h"

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/pack/puzzle_pack_game_manager.h"
#include "framework/ui/screen_manager.h"
#include "framework/ui/ui_animation.h"
#include "framework/ui/ui_line.h"

namespace zirra {

namespace {

// Sets the state at once, without a fade. Alpha and input go together, so a hidden button can't
// catch a click.
void Set(const Ref<CanvasGroup>& group, bool shown) {
    if (!group) return;
    group->SetAlpha(shown ? 1.f : 0.f);
    group->SetInteractable(shown);
    group->blocksRaycasts = shown;
}

}  // namespace

void PackTopBar::Start() {
    Set(backButton, false);
    Set(homeButton, false);
    Set(settingsButton, true);
    Set(storeButton, true);
    // Added beside the other handlers rather than in place of them: the games hosted here listen to the same
    // switches (the word-blocks board drops its pending build when its screen is left).
    if (ScreenManager* screens = ScreenManager::Instance())
        screens->OnSwitchingScreens.Subscribe(Bind(*this, &PackTopBar::OnSwitchingScreens));
}

void PackTopBar::Update() {
    PuzzlePackGameManager* hub = PuzzlePackGameManager::Instance();
    if (!hub) return;
    const int needed = hub->GetNextLevelXp(hub->PlayerLevel);
    // The guard avoids dividing by zero, and the cast keeps the fraction: 30 of 120 gives 0.25,
    // where whole numbers would give 0.
    if (playerLevelProgressBar) playerLevelProgressBar->SetProgress(needed > 0 ? float(hub->PlayerXp) / needed : 0.f);
    if (playerLevelText) playerLevelText->SetText(std::to_string(hub->PlayerLevel));
}

void PackTopBar::OnSwitchingScreens(const std::string& from, const std::string& to) {
    const std::string home = ScreenManager::Instance() ? ScreenManager::Instance()->HomeScreenId() : "main";
    // A switch between two screens that are both away from home matches neither branch, so the
    // buttons stay as they are and no fade is replayed.
    if (from == home) {
        FadeIn(backButton);
        FadeIn(homeButton);
        FadeOut(settingsButton);
        FadeOut(storeButton);
    } else if (to == home) {
        FadeOut(backButton);
        FadeOut(homeButton);
        FadeIn(settingsButton);
        FadeIn(storeButton);
    }
}

void PackTopBar::FadeIn(const Ref<CanvasGroup>& group) {
    if (!group) return;
    // Input is turned on at the start of the fade, so the button can be used while it is still
    // appearing.
    group->SetInteractable(true);
    group->blocksRaycasts = true;
    UIAnimation& fade = UIAnimation::Alpha(*group, 0, 1, kFadeSeconds);
    fade.style = UIAnimation::Style::EaseOut;
    fade.Play();
}

void PackTopBar::FadeOut(const Ref<CanvasGroup>& group) {
    if (!group) return;
    // Input goes first, so a button can't be clicked during the half second it takes to disappear.
    group->SetInteractable(false);
    group->blocksRaycasts = false;
    UIAnimation& fade = UIAnimation::Alpha(*group, 1, 0, kFadeSeconds);
    fade.style = UIAnimation::Style::EaseOut;
    fade.Play();
}

}  // namespace zirra
