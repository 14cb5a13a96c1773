/*
 * Draws the two kinds of category card and carries out a click on a category. Both cards fill the
 * shared view in the same order: basics, progress, lock. The scene card looks its category up by
 * save id on each redraw and click, then passes it to OpenCategory, which either asks for the
 * unlock or moves on to the level list. A popup that closes without being cancelled leads back to
 * the card, which unlocks the category and redraws itself.
 */
#include "wordsearch/ui/category_list_item.h"

#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "platform/log.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::wordsearch {

// The callback is used only for a locked category; on the open path it is dropped without being
// called.
void OpenCategory(const CategoryInfo& category, PopupClosed closed) {
    LogInfo(" selectedCategory= {}", category.displayName);
    WordSearchGameManager* manager = WordSearchGameManager::Instance();
    if (!manager) return;
    if (manager->IsCategoryLocked(category)) {
        if (PopupManager* popups = PopupManager::Instance())
            popups->Show("unlock_category", PopupData{&category}, std::move(closed));
        return;
    }
    // Set before the level screen is shown, so that the screen finds the new category when it
    // opens.
    manager->SetActiveCategory(category);
    if (ScreenManager* screens = ScreenManager::Instance()) screens->Show("levels");
}

void CategoryListItem::Setup(const CategoryInfo& category) {
    const WordSearchGameManager* manager = WordSearchGameManager::Instance();
    view.Setup(category, true);
    // Without a manager the card still gets its name, icon and colour, but no progress or lock
    // state.
    if (!manager) return;
    view.SetProgress(*manager, category);
    // Last, since a locked card's grey front replaces the colour SetProgress chose.
    view.SetLocked(*manager, category);
}

void CategoryListItem_SaveID::OnEnable() {
    // Before the first frame the manager may not have its categories yet; Start draws the card then.
    if (WordSearchGameManager::Exists()) UpdateUI();
}

void CategoryListItem_SaveID::SetActiveCategory_SaveID() {
    WordSearchGameManager* manager = WordSearchGameManager::Instance();
    if (!manager || manager->categoryInfos.empty()) return;
    // Keeps an address, not a copy, so the entry behind the reference must outlive its use here.
    // An empty category list returns earlier and leaves the former selection alone.
    selected_ = &manager->Read_CategoryInfo_SaveID(categoryInfo_SaveID);
    Setup_ListItem(*selected_);
}

void CategoryListItem_SaveID::Setup_ListItem(const CategoryInfo& category) {
    const WordSearchGameManager* manager = WordSearchGameManager::Instance();
    view.Setup(category, false);
    if (!manager) return;
    view.SetProgress(*manager, category);
    view.SetLocked(*manager, category);
}

void CategoryListItem_SaveID::UpdateUI() {
    SetActiveCategory_SaveID();
}

void CategoryListItem_SaveID::OnCategoryListItemClicked() {
    // Looked up again at the click, so a card whose first drawing came too early can still open
    // its category.
    SetActiveCategory_SaveID();
    if (selected_) ShowUnlockCategoryPopup(*selected_);
}

void CategoryListItem_SaveID::ShowUnlockCategoryPopup(const CategoryInfo& category) {
    // The popup may outlast the card, so the callback holds a Ref and checks it instead of
    // capturing this.
    Ref<CategoryListItem_SaveID> self = this;
    OpenCategory(category, [self](bool cancelled, const PopupData& out) {
        if (CategoryListItem_SaveID* card = self.get()) card->OnUnlockCategoryPopupClosed(cancelled, out);
    });
}

void CategoryListItem_SaveID::OnUnlockCategoryPopupClosed(bool cancelled, const PopupData&) {
    WordSearchGameManager* manager = WordSearchGameManager::Instance();
    if (cancelled || !manager || !selected_) return;
    // Redraws only if the unlock went through; otherwise the card stays locked as drawn.
    if (manager->UnlockCategory(*selected_)) UpdateUI();
}

}  // namespace zirra::wordsearch
