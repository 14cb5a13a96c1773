/*
 * Finds popups by id and keeps a stack of weak handles to the open ones. Show adds an entry once
 * the popup has accepted, and a hiding popup takes itself off through OnPopupHiding.
 */
#include "framework/ui/popup_manager.h"

#include "platform/log.h"

namespace zirra {

void PopupManager::Awake() {
    SingletonComponent<PopupManager>::Awake();
    activePopups_.clear();
    for (PopupInfo& info : popupInfos)
        if (info.popup) info.popup->Initialize();
}

Popup* PopupManager::GetPopupById(std::string_view id) const {
    for (const PopupInfo& info : popupInfos)
        if (info.popupId == id) return info.popup.get();
    return nullptr;
}

void PopupManager::Show(std::string_view id, PopupData inData, PopupClosed popupClosed) {
    Popup* popup = GetPopupById(id);
    if (!popup) {
        LogError("[PopupController] Popup with id {} does not exist", id);
        return;
    }
    // Kept before showing: a popup may open another in its OnShowing, which then comes first in the stack.
    Ref<Popup> shown = popup;
    // A popup that is not hidden refuses, so it gets no second entry. The handle is tested
    // afterwards because the popup may have been destroyed while showing.
    if (popup->Show(std::move(inData), std::move(popupClosed)) && shown) activePopups_.push_back(shown);
}

bool PopupManager::CloseActivePopup() {
    std::erase_if(activePopups_, [](const Ref<Popup>& p) { return !p; });
    if (activePopups_.empty()) return false;
    Popup& top = *activePopups_.back();
    // The stack changes during this call, as Hide leads back to OnPopupHiding.
    if (top.CanAndroidBackClosePopup()) top.Hide(true);
    return true;
}

void PopupManager::OnPopupHiding(Popup& popup) {
    for (auto it = activePopups_.rbegin(); it != activePopups_.rend(); ++it)
        if (it->get() == &popup) {
            // A reverse iterator's base() is one past its element, hence std::next: for the last
            // of three entries it gives index 2.
            activePopups_.erase(std::next(it).base());
            return;
        }
}

std::vector<std::string> PopupManager::ActivePopupIds() const {
    std::vector<std::string> ids;
    for (const Ref<Popup>& p : activePopups_) {
        // A popup destroyed while open leaves an empty handle here until CloseActivePopup clears
        // it.
        if (!p) continue;
        for (const PopupInfo& info : popupInfos)
            if (info.popup == p) {
                ids.push_back(info.popupId);
                // A popup listed under two ids is reported once, by the first.
                break;
            }
    }
    return ids;
}

}  // namespace zirra
