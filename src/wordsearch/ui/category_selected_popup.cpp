/*
 * Fills the popup from its input on each showing, then turns it from the play modes to the
 * difficulty buttons when a new random board is asked for. The two halves are canvas groups, and
 * one helper sets a group's opacity and input together so that a faded-out half takes no taps.
 * OnShowing resets both halves, so a popup closed on the difficulty side opens on the modes again.
 * The result leaves through Hide as an action text followed by the difficulty index.
 */
#include "wordsearch/ui/category_selected_popup.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/ui/ui_animation.h"
#include "services/localization.h"
#include "wordsearch/category_info.h"

namespace zirra::wordsearch {

namespace {

void SetGroup(CanvasGroup* group, float alpha, bool live) {
    if (!group) return;
    group->SetAlpha(alpha);
    group->SetInteractable(live);
    group->blocksRaycasts = live;
}

void Fade(CanvasGroup* group, float from, float to) {
    if (!group) return;
    UIAnimation& fade = UIAnimation::Alpha(*group, from, to, CategorySelectedPopup::kFadeSeconds);
    fade.style = UIAnimation::Style::EaseOut;
    fade.Play();
}

}  // namespace

void CategorySelectedPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    const auto flag = [&](size_t i) {
        // The pointer form of any_cast gives null for another type, so a missing or wrongly typed
        // entry reads as false instead of throwing.
        const bool* value = i < inData.size() ? std::any_cast<bool>(&inData[i]) : nullptr;
        return value && *value;
    };
    // The entry must hold exactly a `const CategoryInfo*`; a non-const pointer would not match and
    // would count as no category.
    const auto* held = inData.empty() ? nullptr : std::any_cast<const CategoryInfo*>(&inData[0]);
    const CategoryInfo* category = held ? *held : nullptr;
    const bool saved = flag(1), allDone = flag(2);
    if (category) {
        if (Text* t = categoryNameText.get()) t->SetText(category->displayName);
        if (Text* t = categoryIconImage.get()) t->SetText(category->icon);
    }
    SetGroup(selectModeContainer.get(), 1, true);
    SetGroup(selectDifficultyContainer.get(), 0, false);
    const Localization* texts = world().services().Get<Localization>();
    const auto tr = [texts](const char* key) { return texts ? texts->Text(key) : std::string(key); };
    if (Text* t = casualPlayButtonText.get()) t->SetText(tr(saved ? "Button_PLAY_ID" : "Button_NEW_GAME_ID"));
    SetGroup(casualContinueButton.get(), saved ? 1.f : 0.3f, saved);
    // SetGroup has just let taps through a dimmed button; catching them again keeps a tap on it
    // from reaching whatever lies behind.
    if (CanvasGroup* group = casualContinueButton.get()) group->blocksRaycasts = true;
    // Without levels there is no next one to ask for (it would be level -1) and no list to show.
    const bool levels = category && !category->levelFiles.empty();
    const bool next = levels && !allDone;
    SetGroup(progressPlayButton.get(), next ? 1.f : 0.3f, next);
    if (CanvasGroup* group = progressPlayButton.get()) group->blocksRaycasts = true;
    SetGroup(progressLevelsButton.get(), levels ? 1.f : 0.3f, levels);
    if (CanvasGroup* group = progressLevelsButton.get()) group->blocksRaycasts = true;
    if (Text* t = progressMessageText.get())
        t->SetText(levels && allDone ? tr("CategorySelected_All_levels_completed_ID") : "");
}

void CategorySelectedPopup::OnCasualSelected() {
    if (CanvasGroup* mode = selectModeContainer.get()) {
        // Input changes hands before the fades start, so a second tap during the 0.35 seconds
        // cannot choose a mode again.
        mode->SetInteractable(false);
        mode->blocksRaycasts = false;
        Fade(mode, 1, 0);
    }
    if (CanvasGroup* difficulty = selectDifficultyContainer.get()) {
        difficulty->SetInteractable(true);
        difficulty->blocksRaycasts = true;
        Fade(difficulty, 0, 1);
    }
}

void CategorySelectedPopup::OnDifficultySelected(int difficultyIndex) {
    Hide(false, PopupData{std::string("casual_newgame"), difficultyIndex});
}

}  // namespace zirra::wordsearch
