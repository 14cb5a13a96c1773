/*
 * Turns the game manager's level data into lists, labels and backgrounds, and turns clicks on them
 * into started levels and screen changes. Start builds the row pools, fills the lists and
 * subscribes to the screen manager. From there a click on a category sets the selected pack and
 * category and refills the level list, and a click on a level asks the manager to start it before
 * the game screen is shown. The selected pair is the state shared by the lists and the top bar,
 * while the screen events drive the top bar fades and restore the main background.
 */
#include "wordconnect/ui_controller.h"

#include <fmt/format.h>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/screen_manager.h"
#include "wordconnect/helpers/ui_animation.h"
#include "wordconnect/level_order.h"
#include "wordconnect/list_items.h"
#include "wordconnect/texts.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra::wordconnect {
void UIController::Start() {
    WordConnectGameManager* manager = game.get();
    if (!manager) return;
    // The pools are built in this branch alone, so a null pool marks the hosted mode; UpdateUI and
    // the list methods test for it and leave the lists alone there.
    if (!packGameMode) {
        packItemUIPool_ = std::make_unique<ObjectPool>(
            packItemUIPrefab, 1, ObjectPool::CreatePoolContainer(node(), "pack_item_pool_container"), "pack");
        categoryItemUIPool_ = std::make_unique<ObjectPool>(
            categoryItemUI, 1, ObjectPool::CreatePoolContainer(node(), "category_item_pool_container"), "category");
        levelItemUIPool_ = std::make_unique<ObjectPool>(
            levelItemUIPrefab, 1, ObjectPool::CreatePoolContainer(node(), "level_item_pool_container"), "level");
        // A level that is already active gives the level list its first selection. Without one the
        // list stays empty until a category is chosen.
        if (const auto& level = manager->CurrentActiveLevel()) {
            selectedPackInfo_ = level->packInfo;
            selectedCategoryInfo_ = level->categoryInfo;
        }
        ShowGamePoints();
        UpdateUI();
        if (playButton) playButton->SetActive(!manager->IsLastLevelInGameCompleted());
        if (ScreenManager::Exists()) {
            ScreenManager& screens = *ScreenManager::Instance();
            screens.OnShowingScreen.Subscribe(Bind(*this, &UIController::OnScreenShowing));
            screens.OnSwitchingScreens.Subscribe(Bind(*this, &UIController::OnSwitchingScreens));
        }
    }
    if (coinsPerHintText) coinsPerHintText->SetText(std::to_string(manager->CoinCostPerHint()));
    if (coinsPerMultiHintText) coinsPerMultiHintText->SetText(std::to_string(manager->CoinCostPerMultiHint()));
    if (coinsPerTargetHintText) coinsPerTargetHintText->SetText(std::to_string(manager->CoinCostPerTargetHint()));
}

void UIController::ShowGamePoints() {
    if (gamePointsText && game) gamePointsText->SetText(std::to_string(game->GamePoints()));
}

bool UIController::IsHome(const std::string& id) const {
    return ScreenManager::Exists() ? id == ScreenManager::Instance()->HomeScreenId() : id == "main";
}

void UIController::UpdatePlayButtonText() {
    // With nothing left to play the label keeps its last text; Start and OnScreenShowing hide the
    // button in that state.
    if (!game || game->IsLastLevelInGameCompleted() || !playButtonText) return;
    if (auto next = NextLevelToPlay(game->PackInfos(), game->LastCompletedLevelNumber()))
        playButtonText->SetText(Compose(Tr(*this, "Connect_Play_Level_ID"), next->level()->GameLevelNumber));
}

void UIController::UpdateUI() {
    if (!game) return;
    UpdatePlayButtonText();
    if (packItemUIPool_) {
        UpdatePackListItems();
        UpdateLevelListItems();
    }
}

void UIController::UpdatePackListItems() {
    if (!packItemUIPool_ || !game || !packListContainer) return;
    // Category rows leave the pack rows before those are handed out again.
    categoryItemUIPool_->ReturnAllObjectsToPool();
    packItemUIPool_->ReturnAllObjectsToPool();
    // The row callbacks capture this Ref and test it before use, instead of holding a bare pointer
    // to the controller.
    Ref<UIController> self(this);
    for (const auto& pack : game->PackInfos()) {
        PackItemUI* row = packItemUIPool_->GetObject<PackItemUI>(*packListContainer);
        if (!row) continue;
        // A reused row may already sit among its siblings, so moving each one last as it is handed
        // out makes the list follow the order of PackInfos.
        row->node().SetAsLastSibling();
        row->Setup(*game, pack, *categoryItemUIPool_);
        row->OnCategorySelected = [self](std::shared_ptr<PackInfo> packInfo, int index) {
            if (self) self->OnCategorySelected(packInfo, index);
        };
    }
}

void UIController::UpdateLevelListItems() {
    if (!levelItemUIPool_ || !game || !levelListContainer) return;
    // The old rows go back before the selection is checked, so a missing selection leaves an empty
    // list instead of a stale one.
    levelItemUIPool_->ReturnAllObjectsToPool();
    if (!selectedPackInfo_ || !selectedCategoryInfo_) return;
    Ref<UIController> self(this);
    const auto& levels = selectedCategoryInfo_->LevelDatas;
    for (size_t i = 0; i < levels.size(); ++i) {
        LevelItemUI* row = levelItemUIPool_->GetObject<LevelItemUI>(*levelListContainer);
        if (!row) continue;
        row->node().SetAsLastSibling();
        row->Setup(*game, *levels[i], selectedPackInfo_->color);
        // The row's place in LevelDatas, counted from 0. OnLevelSelected hands it to StartLevel
        // and uses it to index the same vector.
        row->Index = int(i);
        row->OnListItemClicked = [self](int index, const std::any& data) {
            if (self) self->OnLevelSelected(index, data);
        };
    }
}

// Takes over the active level's pack and category, so the level list and the top bar names follow
// when play moves into another category without a click in the lists.
void UIController::OnNewLevelStarted() {
    if (!game || !game->CurrentActiveLevel()) return;
    const ActiveLevel& level = *game->CurrentActiveLevel();
    selectedPackInfo_ = level.packInfo;
    selectedCategoryInfo_ = level.categoryInfo;
    if (topBarLevelText)
        topBarLevelText->SetText(Tr(*this, "Connect_Level_Prefix_ID") +
                                 std::to_string(level.levelData->GameLevelNumber));
    SetBackground(BackgroundArt(*this, level.packInfo->background));
    UpdateUI();
}

// Cross-fades with two layers: backgroundImage below holds the outgoing picture and its child copy
// fades in the new one. With A on screen, asking for B adds the copy, which shows B over A; asking
// for C then moves B down to backgroundImage and fades C in on the copy.
void UIController::SetBackground(const Sprite& backgroundSprite) {
    if (!backgroundImage) return;
    Image& shown = backgroundCopy_ ? *backgroundCopy_ : *backgroundImage;
    // Compared with the top layer, which is the picture last asked for, so a repeated request does
    // not restart the fade.
    if (shown.sprite() == backgroundSprite) return;
    if (!backgroundCopy_) {
        Node& copy = backgroundImage->node().AddChild("background copy");
        copy.Stretch();
        Image& image = copy.Add<Image>(backgroundImage->sprite(), backgroundImage->type());
        // The copy covers the whole background, so it is kept out of pointer hits.
        image.SetRaycastTarget(false);
        backgroundCopy_ = image;
    } else {
        // This must come before the copy gets its new sprite, or the outgoing picture would be
        // lost and the new one would fade in over itself.
        backgroundImage->SetSprite(backgroundCopy_->sprite());
    }
    backgroundCopy_->SetSprite(backgroundSprite);
    auto& fade = UIAnimation::Color(*backgroundCopy_, Color{1, 1, 1, 0}, Color{1, 1, 1, 1}, backgroundFadeDuration);
    fade.startOnFirstFrame = true;
    fade.Play();
}

void UIController::ShowScreen(const std::string& id) {
    if (ScreenManager::Exists()) ScreenManager::Instance()->Show(id);
}

bool UIController::InPlay(const LevelData* level) const {
    // Mixing the optional with nullopt makes the conditional yield a temporary; the const
    // reference keeps it alive until the function returns.
    const auto& current = game ? game->CurrentActiveLevel() : std::nullopt;
    // Levels are compared by address, so this holds for the very LevelData object the manager has
    // active, not for another one with the same number.
    return level && current && current->levelData.get() == level;
}

void UIController::OnMainScreenPlayClicked() {
    if (!game) return;
    // Refused levels are passed over, as the level list does, or the button would stall on one for good.
    auto next = NextLevelToPlay(game->PackInfos(), game->LastCompletedLevelNumber());
    if (!next) return;
    const int number = next->level()->GameLevelNumber;
    game->StartLevel(number);
    // A level whose file was refused does not start: the board would show the last level played instead.
    const auto& current = game->CurrentActiveLevel();
    if (current && current->levelData->GameLevelNumber == number) ShowScreen(gameScreenId);
}

void UIController::UpdatePlayerSelectingHint() {
    const bool selecting = game && game->PlayerSelectingHint();
    if (hintSelectIcon) hintSelectIcon->SetColor(selecting ? hintSelectIconActiveColor : hintSelectIconNormalColor);
    if (hintSelectOverlay) hintSelectOverlay->SetActive(selecting);
}

void UIController::OnCategorySelected(const std::shared_ptr<PackInfo>& packInfo, int categoryIndex) {
    // The index comes from a list row; one outside the pack's categories is dropped before the
    // selection changes, so the old selection stays whole.
    if (!packInfo || categoryIndex < 0 || categoryIndex >= int(packInfo->categoryInfos.size())) return;
    selectedPackInfo_ = packInfo;
    selectedCategoryInfo_ = packInfo->categoryInfos[size_t(categoryIndex)];
    SetBackground(BackgroundArt(*this, packInfo->background));
    UpdateLevelListItems();
    // Shown last, because OnSwitchingScreens takes the pack and category names from the selection
    // set above.
    ShowScreen(kLevelScreen);
}

void UIController::OnLevelSelected(int index, const std::any&) {
    if (!game || !selectedCategoryInfo_) return;
    game->StartLevel(selectedPackInfo_, selectedCategoryInfo_, index);
    const auto& levels = selectedCategoryInfo_->LevelDatas;
    // The game screen opens when the chosen level really became the active one; after a refused
    // start the player stays on the level list.
    if (index >= 0 && index < int(levels.size()) && InPlay(levels[size_t(index)].get())) ShowScreen(gameScreenId);
}

void UIController::OnScreenShowing(const std::string& screenId) {
    // The home and the pack list share the main background. Other screens return here and keep the
    // picture of the pack last chosen or played.
    if (!IsHome(screenId) && screenId != kPackScreen) return;
    SetBackground(mainBackgroundSprite);
    ShowGamePoints();
    // A level finished since the home last showed (left by the back key, not by the next level) moves it on.
    UpdatePlayButtonText();
    if (playButton && game) playButton->SetActive(!game->IsLastLevelInGameCompleted());
}

void UIController::PlayTopBarAnimation(Node* element, float from, float to) {
    // Top bar parts are optional: a missing one arrives as null and its fade is skipped.
    if (!element) return;
    auto& fade = UIAnimation::Alpha(*element, from, to, topBarAnimDuration);
    fade.style = UIAnimation::Style::EaseOut;
    fade.startOnFirstFrame = true;
    fade.Play();
}

void UIController::OnSwitchingScreens(const std::string& from, const std::string& to) {
    auto textNode = [](const Ref<Text>& text) { return text ? &text->node() : nullptr; };
    // The back button fades out on the way to the home and in on the way from it; between two
    // other screens it is left as it is. Going from "level" to "game", for example, the button
    // stays, the pack and category names fade out and the level number fades in.
    if (IsHome(to))
        PlayTopBarAnimation(topBarBackButton.get(), 1, 0);
    else if (IsHome(from))
        PlayTopBarAnimation(topBarBackButton.get(), 0, 1);
    if (to == kLevelScreen) {
        if (topBarPackText && selectedPackInfo_) topBarPackText->SetText(NameText(*this, selectedPackInfo_->packName));
        if (topBarCategoryText && selectedCategoryInfo_)
            topBarCategoryText->SetText(NameText(*this, selectedCategoryInfo_->displayName));
        PlayTopBarAnimation(textNode(topBarPackText), 0, 1);
        PlayTopBarAnimation(textNode(topBarCategoryText), 0, 1);
    } else if (from == kLevelScreen) {
        PlayTopBarAnimation(textNode(topBarPackText), 1, 0);
        PlayTopBarAnimation(textNode(topBarCategoryText), 1, 0);
    }
    if (to == gameScreenId) {
        if (topBarLevelText && game && game->CurrentActiveLevel())
            topBarLevelText->SetText(Tr(*this, "Connect_Level_Prefix_ID") +
                                     std::to_string(game->CurrentActiveLevel()->levelData->GameLevelNumber));
        PlayTopBarAnimation(textNode(topBarLevelText), 0, 1);
    } else if (from == gameScreenId) {
        PlayTopBarAnimation(textNode(topBarLevelText), 1, 0);
    }
}

}  // namespace zirra::wordconnect
