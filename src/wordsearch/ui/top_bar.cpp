/*
 * Keeps the coin, key and level texts current on each update and fades the parts of the bar as
 * screens change. Update also makes the one subscription to the screen manager, whose switch
 * events then drive the fades, the category title and the level number. Texts and groups are
 * optional, and each one missing is passed over.
 */
#include "wordsearch/ui/top_bar.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/ui/screen_manager.h"
#include "framework/ui/ui_animation.h"
#include "wordsearch/ui/level_caption.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::wordsearch {

// Each number is searched for until none is left, and two characters go each time, the blank and
// the digit: "Animals 2" becomes "Animals".
std::string TopBarTitle(std::string name) {
    for (const char* number : {" 1", " 2", " 3"})
        for (size_t at; (at = name.find(number)) != std::string::npos;) name.erase(at, 2);
    return name;
}

// The back button starts clear and deaf to taps, the same state FadeOut leaves it in.
void TopBar::Start() {
    if (CanvasGroup* back = backButton.get()) {
        back->SetAlpha(0);
        back->blocksRaycasts = false;
    }
}

void TopBar::Update() {
    const WordSearchGameManager* manager =
        WordSearchGameManager::Exists() ? WordSearchGameManager::Instance() : nullptr;
    if (!manager) return;
    const std::string coins = "x " + std::to_string(manager->Coins());
    const std::string keys = "x " + std::to_string(manager->Keys());
    // These three are written as a set: if one is missing, none of them is updated here. The TMP
    // pair below is tested one by one.
    if (coinAmountText && keyAmountText && levelNumberText) {
        coinAmountText->SetText(coins);
        keyAmountText->SetText(keys);
        levelNumberText->SetText(LevelCaption(*this, manager->ActiveLevelIndex + 1));
    }
    if (Text* t = coinAmountText_TMP.get()) t->SetText(coins);
    if (Text* t = keyAmountText_TMP.get()) t->SetText(keys);
    // Tried on each update until a screen manager exists; the flag then keeps the handler from
    // being subscribed twice.
    if (!subscribed_ && ScreenManager::Exists()) {
        subscribed_ = true;
        ScreenManager::Instance()->OnSwitchingScreens.Subscribe(
            *this, [this](const std::string& from, const std::string& to) { OnSwitchingScreens(from, to); });
    }
}

// Only switches that leave or reach home fade anything. A switch between two other screens changes
// just the title and the level number.
void TopBar::OnSwitchingScreens(const std::string& from, const std::string& to) {
    if (from == homeScreenId) {
        if (CanvasGroup* g = backButton.get()) FadeIn(*g);
        if (CanvasGroup* g = mainScreenContainer.get()) FadeOut(*g);
        if (CanvasGroup* g = categoryContainer.get()) FadeIn(*g);
    } else if (to == homeScreenId) {
        if (CanvasGroup* g = backButton.get()) FadeOut(*g);
        if (CanvasGroup* g = mainScreenContainer.get()) FadeIn(*g);
        if (CanvasGroup* g = categoryContainer.get()) FadeOut(*g);
    }
    // Every switch away from home names the category: the player may have picked another on the way.
    const WordSearchGameManager* manager =
        WordSearchGameManager::Exists() ? WordSearchGameManager::Instance() : nullptr;
    const CategoryInfo* category = manager ? manager->ActiveCategoryInfo() : nullptr;
    if (Text* name = categoryNameText.get()) {
        // The menu clears the title. Going home leaves the old text in place while its container
        // fades out.
        if (to == menuScreenId)
            name->SetText("");
        else if (to != homeScreenId && category)
            name->SetText(CategoryCaption(*this, category->displayName));
    }
    if (Text* level = levelNumberText.get()) {
        // The number shows only for a Progress game and is hidden again on leaving the game
        // screen; other switches leave it alone.
        if (to == kGameScreenId)
            level->node().SetActive(manager && manager->ActiveGameMode == WordSearchGameManager::GameMode::Progress);
        else if (from == kGameScreenId)
            level->node().SetActive(false);
    }
}

// Taps are accepted from the start of the fade, and the fade runs from alpha 0 whatever the
// group's alpha was.
void TopBar::FadeIn(CanvasGroup& group) {
    group.blocksRaycasts = true;
    UIAnimation& fade = UIAnimation::Alpha(group, 0, 1, kFadeSeconds);
    fade.style = UIAnimation::Style::EaseOut;
    fade.Play();
}

void TopBar::FadeOut(CanvasGroup& group) {
    // A clear bar takes no taps: the home screen's own controls lie under it.
    group.blocksRaycasts = false;
    UIAnimation& fade = UIAnimation::Alpha(group, 1, 0, kFadeSeconds);
    fade.style = UIAnimation::Style::EaseOut;
    fade.Play();
}

}  // namespace zirra::wordsearch
