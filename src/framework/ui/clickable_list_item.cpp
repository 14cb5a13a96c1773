/*
 * Connects a row's button to its callback; each click passes Index and Data as they stand at that
 * moment.
 */
#include "framework/ui/clickable_list_item.h"

#include "engine/node.h"
#include "engine/ui/controls/button.h"
#include "platform/log.h"

namespace zirra {

Button* ClickableListItem::UIButton() {
    if (!looked_) {
        // Set before the result is known, so a miss is remembered too and a Button added later is
        // not found.
        looked_ = true;
        uiButton_ = node().Get<Button>();
    }
    return uiButton_.get();
}

void ClickableListItem::Start() {
    if (Button* button = UIButton())
        button->onClick.Subscribe(Bind(*this, &ClickableListItem::OnButtonClicked));
    else
        LogError("[ClickableListItem] There is no Button component on this node.");
}

void ClickableListItem::OnButtonClicked() {
    if (OnListItemClicked)
        OnListItemClicked(Index, Data);
    else
        LogWarning("[ClickableListItem] OnListItemClicked has not been set on object {}", node().name());
}

}  // namespace zirra
