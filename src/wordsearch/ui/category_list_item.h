#pragma once

// The two forms of a category card. `CategoryListItem` is a row of the category screen's recycling list, bound
// to a category by the list, which reports its click to the screen. `CategoryListItem_SaveID` is a card a scene
// places on its own panels, bound to a category by save id; it redraws itself whenever it is enabled and handles
// its own click: a locked category asks to be unlocked, an open one shows its level list.

#include <string>

#include "framework/list/recyclable_list.h"
#include "framework/ui/popup.h"
#include "wordsearch/ui/category_card.h"

namespace zirra::wordsearch {

class CategoryListItem final : public RecyclableListItem<CategoryInfo> {
public:
    CategoryCardView view;

    void Initialize(const CategoryInfo&) override {}
    void Setup(const CategoryInfo& category) override;
    void Removed() override {}
};

class CategoryListItem_SaveID final : public Component {
public:
    std::string categoryInfo_SaveID;
    CategoryCardView view;

    const CategoryInfo* selectedCategory() const { return selected_; }

    void SetActiveCategory_SaveID();
    void Setup_ListItem(const CategoryInfo& category);
    void UpdateUI();
    void OnCategoryListItemClicked();
    void ShowUnlockCategoryPopup(const CategoryInfo& category);
    void OnUnlockCategoryPopupClosed(bool cancelled, const PopupData& outData);

protected:
    void OnEnable() override;
    void Start() override { UpdateUI(); }

private:
    const CategoryInfo* selected_ = nullptr;
};

// The click of a card or a list row: a locked category opens the unlock popup with `closed`, an open one becomes
// the active category and its level list shows.
void OpenCategory(const CategoryInfo& category, PopupClosed closed);

}  // namespace zirra::wordsearch
