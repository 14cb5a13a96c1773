#pragma once

// The scene's popups by id, and the stack of those open, oldest first, so that the back key closes the top one.

#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton_component.h"
#include "framework/ui/popup.h"

namespace zirra {

struct PopupInfo {
    std::string popupId;
    Ref<Popup> popup;
};

class PopupManager : public SingletonComponent<PopupManager> {
public:
    std::vector<PopupInfo> popupInfos;

    void Show(std::string_view id, PopupData inData = {}, PopupClosed popupClosed = {});
    Popup* GetPopupById(std::string_view id) const;
    // Hides the top popup when it lets the back key close it. True whenever a popup was open.
    bool CloseActivePopup();
    void OnPopupHiding(Popup& popup);
    const std::vector<Ref<Popup>>& activePopups() const { return activePopups_; }
    // The ids of the open popups, oldest first.
    std::vector<std::string> ActivePopupIds() const;

protected:
    void Awake() override;

private:
    std::vector<Ref<Popup>> activePopups_;
};

}  // namespace zirra
