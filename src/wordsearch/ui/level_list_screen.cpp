/*
 * Builds the tile list of the active category and starts the level a player taps. The screen turns
 * the category's level files into a list of zero-based indices and hands them to a recyclable list
 * handler, which it creates once and keeps. Each tile reads its own state from the game manager
 * when it is set up, so the list itself carries nothing but indices. A tap comes back through the
 * handler's callback to the screen, which checks the lock again before starting.
 */
#include "wordsearch/ui/level_list_screen.h"

#include "engine/ui/image.h"
#include "engine/ui/layout/layout_system.h"
#include "engine/ui/text.h"
#include "wordsearch/ui/level_caption.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::wordsearch {

// Runs first in Setup because a tile may still show the icon of the level it stood for before.
void LevelListItem::HideAllIcons() {
    for (const Ref<Node>& icon : {completedIcon, lockedIcon, playIcon})
        if (Node* n = icon.get()) n->SetActive(false);
}

// The index counts from 0 and the caption from 1, so index 0 reads as level 1. With no active
// category the tile keeps its caption but shows no state icon.
void LevelListItem::Setup(const int& levelIndex) {
    HideAllIcons();
    if (Text* text = levelText.get()) text->SetText(LevelCaption(*this, levelIndex + 1));
    const WordSearchGameManager* manager =
        WordSearchGameManager::Exists() ? WordSearchGameManager::Instance() : nullptr;
    const CategoryInfo* category = manager ? manager->ActiveCategoryInfo() : nullptr;
    if (!category) return;
    if (Text* icon = categoryIcon.get()) icon->SetText(category->icon);
    // Completed is tested before locked, so a level that counts as both is drawn as completed.
    if (manager->IsLevelCompleted(*category, levelIndex))
        SetCompleted();
    else if (manager->IsLevelLocked(*category, levelIndex))
        SetLocked();
    else
        SetPlayable();
}

namespace {
void Paint(const Ref<Image>& face, Color faceColor, const Ref<Image>& edge, Color edgeColor) {
    if (Image* image = face.get()) image->SetColor(faceColor);
    if (Image* image = edge.get()) image->SetColor(edgeColor);
}
}  // namespace

void LevelListItem::SetCompleted() {
    if (Node* n = completedIcon.get()) n->SetActive(true);
    Paint(lockedBackground, kLevelCompleted, lockedBackground_1, kLevelCompletedEdge);
}

void LevelListItem::SetLocked() {
    if (Node* n = lockedIcon.get()) n->SetActive(true);
    Paint(lockedBackground, kLevelLocked, lockedBackground_1, kLevelLocked);
}

void LevelListItem::SetPlayable() {
    if (Node* n = playIcon.get()) n->SetActive(true);
    Paint(lockedBackground, kLevelPlayable, lockedBackground_1, kLevelPlayableEdge);
}

void LevelListScreen::Show(bool back, bool immediate, const ScreenData& data) {
    Screen::Show(back, immediate, data);
    // Coming back needs a list that was built earlier; without one, even a return falls through
    // and builds it.
    if (back && levelListHandler_) {
        levelListHandler_->Refresh();
        return;
    }
    // The list fills the viewport it measures, which must stand at its size first.
    LayoutSystem::Rebuild(world());
    const WordSearchGameManager* manager =
        WordSearchGameManager::Exists() ? WordSearchGameManager::Instance() : nullptr;
    const CategoryInfo* category = manager ? manager->ActiveCategoryInfo() : nullptr;
    auto items = std::make_shared<std::vector<int>>();
    for (int i = 0; category && i < int(category->levelFiles.size()); ++i) items->push_back(i);
    if (levelListHandler_) {
        levelListHandler_->UpdateDataObjects(items);
        return;
    }
    // Both are dereferenced just below. The handler stays null on this return, so the next Show
    // tries again.
    if (!levelListContainer || !levelListScrollRect) return;
    levelListHandler_ = std::make_unique<RecyclableListHandler<int>>(items, levelListItemPrefab, levelListItemSize,
                                                                     *levelListContainer, *levelListScrollRect);
    Ref<LevelListScreen> self = this;
    // The callback holds a reference to the screen and looks it up at each tap, so a tap after the
    // screen has gone does nothing.
    levelListHandler_->OnListItemClicked = [self](const int& level) {
        if (LevelListScreen* screen = self.get()) screen->OnLevelListItemClicked(level);
    };
    levelListHandler_->Setup();
}

void LevelListScreen::OnLevelListItemClicked(int levelIndex) {
    WordSearchGameManager* manager = WordSearchGameManager::Instance();
    const CategoryInfo* category = manager ? manager->ActiveCategoryInfo() : nullptr;
    if (!category || manager->IsLevelLocked(*category, levelIndex)) return;
    manager->StartLevel(*category, levelIndex);
}

}  // namespace zirra::wordsearch
