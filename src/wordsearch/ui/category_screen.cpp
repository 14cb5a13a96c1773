/*
 * Runs the screen that lists the themed categories and acts on the one the player picks. The first
 * update builds the recycling list from a filtered copy of the manager's categories; later ones
 * refresh it. A tapped row is traced back to the manager's own entry, which is kept in
 * selectedCategory while a popup is open. The popup's answer then decides whether to unlock that
 * category, start or continue a board, or show the levels.
 */
#include "wordsearch/ui/category_screen.h"

#include <algorithm>
#include <iterator>

#include "engine/ui/layout/layout_system.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "platform/log.h"
#include "wordsearch/ui/category_list_item.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::wordsearch {

void MainScreen::Show(bool back, bool immediate, const ScreenData& data) {
    Screen::Show(back, immediate, data);
    UpdateUI();
}

void MainScreen::UpdateUI() {
    // The handler keeps the row copy made at the first build, so a refresh redraws those rows but
    // does not pick up categories added to the manager later.
    if (categoryListHandler_) {
        categoryListHandler_->Refresh();
        return;
    }
    // The list fills the viewport it measures, which must stand at its size first.
    LayoutSystem::Rebuild(world());
    WordSearchGameManager* manager = WordSearchGameManager::Instance();
    // Leaving here keeps the handler unset, so the next Show tries the build again.
    if (!manager || !categoryListContainer || !categoryListScrollRect) return;
    // The play modes have their own ways in from the home screen; their levels are not played from here.
    auto themed = std::make_shared<std::vector<CategoryInfo>>();
    std::copy_if(manager->categoryInfos.begin(), manager->categoryInfos.end(), std::back_inserter(*themed), IsThemed);
    // The handler shares ownership of the copied rows, which therefore live on after this method
    // returns.
    std::shared_ptr<const std::vector<CategoryInfo>> items = std::move(themed);
    categoryListHandler_ = std::make_unique<RecyclableListHandler<CategoryInfo>>(
        items, categoryListItemPrefab, categoryListItemSize, *categoryListContainer, *categoryListScrollRect);
    // The handler's callback goes through a Ref, so a click arriving after the screen is gone does
    // nothing.
    Ref<MainScreen> self = this;
    categoryListHandler_->OnListItemClicked = [self](const CategoryInfo& row) {
        MainScreen* screen = self.get();
        WordSearchGameManager* manager = WordSearchGameManager::Instance();
        if (!screen || !manager) return;
        // The row carries a copy; the manager's own entry is the one to act on and to keep.
        for (const CategoryInfo& category : manager->categoryInfos)
            if (category.saveId == row.saveId) return screen->OnCategoryListItemClicked(category);
    };
    categoryListHandler_->Setup();
}

void MainScreen::OnCategoryListItemClicked(const CategoryInfo& category) {
    // Points into the manager's categoryInfos and is read again when a popup closes, so that
    // vector must not be rebuilt or resized in between.
    selectedCategory = &category;
    WordSearchGameManager* manager = WordSearchGameManager::Instance();
    if (!manager) return;
    // A locked category leaves before SetActiveCategory, so tapping it does not change the active
    // one.
    if (manager->IsCategoryLocked(category)) return ShowUnlockCategoryPopup(category);
    LogInfo(" selectedCategory= {}", category.displayName);
    manager->SetActiveCategory(category);
    Ref<MainScreen> self = this;
    // The popup receives its data by position: the category, whether a casual board is saved, and
    // whether its levels are all complete.
    if (PopupManager* popups = PopupManager::Instance())
        popups->Show("category_selected",
                     PopupData{&category, manager->HasSavedCasualBoard(category), manager->AllLevelsComplete(category)},
                     [self](bool cancelled, const PopupData& out) {
                         if (MainScreen* screen = self.get()) screen->OnCategorySelectedPopupClosed(cancelled, out);
                     });
}

void MainScreen::ShowUnlockCategoryPopup(const CategoryInfo& category) {
    Ref<MainScreen> self = this;
    // The caller has just found the category locked, so OpenCategory takes its popup branch and
    // keeps the callback.
    OpenCategory(category, [self](bool cancelled, const PopupData& out) {
        if (MainScreen* screen = self.get()) screen->OnUnlockCategoryPopupClosed(cancelled, out);
    });
}

void MainScreen::OnUnlockCategoryPopupClosed(bool cancelled, const PopupData&) {
    WordSearchGameManager* manager = WordSearchGameManager::Instance();
    if (cancelled || !manager || !selectedCategory) return;
    // A successful unlock only redraws the list; the player taps the row again to open the
    // category.
    if (manager->UnlockCategory(*selectedCategory)) UpdateUI();
}

void MainScreen::OnCategorySelectedPopupClosed(bool cancelled, const PopupData& outData) {
    WordSearchGameManager* manager = WordSearchGameManager::Instance();
    if (cancelled || !manager || !selectedCategory) return;
    // The first matching action wins, and an unknown one changes nothing.
    const std::string action = PopupAction(outData);
    if (action == "casual_newgame") {
        // The difficulty travels as the second item. If it is absent or not an int, the pointer is
        // null and the game starts with difficulty 0.
        const int* difficulty = outData.size() > 1 ? std::any_cast<int>(&outData[1]) : nullptr;
        manager->StartCasual(*selectedCategory, difficulty ? *difficulty : 0);
    } else if (action == "casual_continue") {
        manager->ContinueCasual(*selectedCategory);
    } else if (action == "progress_play") {
        manager->StartNextLevel(*selectedCategory);
    } else if (action == "progress_levels") {
        // Made active again before the switch, because the level screen is shown by name alone and
        // is handed no category.
        manager->SetActiveCategory(*selectedCategory);
        if (ScreenManager* screens = ScreenManager::Instance()) screens->Show("levels");
    }
}

}  // namespace zirra::wordsearch
