/*
 * Shows the count and shakes the button about one home x, recorded at the first shake and reused
 * by each later one.
 */
#include "wordconnect/extra_words_button.h"

#include "engine/node.h"
#include "engine/ui/text.h"

namespace zirra::wordconnect {

void ExtraWordsButton::SetNumExtraWordsFound(int count) {
    if (countText) countText->SetText(std::to_string(count));
}

void ExtraWordsButton::Shake() {
    if (!placed_) {
        homeX_ = node().anchoredPosition().x;
        placed_ = true;
    }
    UIComponentBase::Shake(homeX_, 4, 10, 0.05f);
}

}  // namespace zirra::wordconnect
