/*
 * Fills the unlock popup from the category passed as its first input: name, icon and the price in
 * the container that fits the lock type.
 */
#include "wordsearch/ui/unlock_category_popup.h"

#include "engine/node.h"
#include "engine/ui/text.h"
#include "wordsearch/category_info.h"

namespace zirra::wordsearch {

void UnlockCategoryPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // input ends like an empty one, with the texts unchanged.
    const auto* held = inData.empty() ? nullptr : std::any_cast<const CategoryInfo*>(&inData[0]);
    const CategoryInfo* category = held ? *held : nullptr;
    if (!category) return;
    using LockType = CategoryInfo::LockType;
    if (Text* text = categoryNameText.get()) text->SetText(category->displayName);
    if (Text* icon = categoryIconImage.get()) icon->SetText(category->icon);
    if (Node* n = coinsUnlockContainer.get()) n->SetActive(category->lockType == LockType::Coins);
    if (Node* n = keysUnlockContainer.get()) n->SetActive(category->lockType == LockType::Keys);
    // Both labels get the amount, since at most one container is visible.
    const std::string amount = std::to_string(category->unlockAmount);
    if (Text* text = unlockCoinAmountText.get()) text->SetText(amount);
    if (Text* text = unlockKeyAmountText.get()) text->SetText(amount);
}

}  // namespace zirra::wordsearch
