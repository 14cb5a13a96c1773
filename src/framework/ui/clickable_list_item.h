#pragma once

// The base of list rows that report a click with their place in the list and the item they show.

#include <any>
#include <functional>

#include "framework/ui/ui_component_base.h"

namespace zirra {

class Button;

class ClickableListItem : public UIComponentBase {
public:
    using Clicked = std::function<void(int index, const std::any& data)>;

    int Index = 0;
    std::any Data;
    Clicked OnListItemClicked;

    // The button on the row's own node, looked up once.
    Button* UIButton();
    void OnButtonClicked();

protected:
    void Start() override;

private:
    Ref<Button> uiButton_;
    bool looked_ = false;
};

}  // namespace zirra
