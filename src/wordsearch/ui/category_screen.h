#pragma once

// The word-search game's own category menu (screen id "categories"): every themed category as a row of a
// recycling list. A row opens its unlock popup or, when open, the category-selected popup, whose choice starts a
// random board, goes on with the saved one, plays the next pre-made level or shows the level list.

#include <memory>

#include "framework/list/recyclable_list.h"
#include "framework/ui/popup.h"
#include "framework/ui/screen.h"
#include "wordsearch/category_info.h"

namespace zirra {
class ScrollView;
}

namespace zirra::wordsearch {

class MainScreen final : public Screen {
public:
    PoolTemplate categoryListItemPrefab;  // builds a node with a `CategoryListItem`
    Vec2 categoryListItemSize{900, 220};
    Ref<Node> categoryListContainer;
    Ref<ScrollView> categoryListScrollRect;
    const CategoryInfo* selectedCategory = nullptr;

    void Show(bool back, bool immediate, const ScreenData& data) override;
    void UpdateUI();
    void OnCategoryListItemClicked(const CategoryInfo& category);
    void ShowUnlockCategoryPopup(const CategoryInfo& category);
    void OnUnlockCategoryPopupClosed(bool cancelled, const PopupData& outData);
    void OnCategorySelectedPopupClosed(bool cancelled, const PopupData& outData);
    RecyclableListHandler<CategoryInfo>* list() const { return categoryListHandler_.get(); }

private:
    std::unique_ptr<RecyclableListHandler<CategoryInfo>> categoryListHandler_;
};

}  // namespace zirra::wordsearch
