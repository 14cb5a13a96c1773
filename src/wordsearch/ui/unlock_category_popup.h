#pragma once

// The popup ("unlock_category") a locked category card opens: the category, and its price in coins or keys. It
// closes confirmed or cancelled; the card's owner pays and unlocks on a confirmed close.

#include "framework/ui/popup.h"

namespace zirra {
class Text;
}

namespace zirra::wordsearch {

class UnlockCategoryPopup final : public Popup {
public:
    Ref<Text> categoryNameText, categoryIconImage;
    Ref<Node> coinsUnlockContainer, keysUnlockContainer;
    Ref<Text> unlockCoinAmountText, unlockKeyAmountText;

    void OnClickUnlock() { Hide(false); }

protected:
    // Input [0]: the `const CategoryInfo*`.
    void OnShowing(const PopupData& inData) override;
};

}  // namespace zirra::wordsearch
