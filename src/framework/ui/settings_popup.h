#pragma once

// The framework's settings dialog: music and sound-effect switches bound to the sound manager, a notifications
// switch that changes nothing yet, and a button to change the advertising consent, shown only where the ads
// service says the privacy form applies.

#include "framework/ui/popup.h"

namespace zirra {

class ToggleSlider;

class SettingsPopup : public Popup {
public:
    Ref<ToggleSlider> musicToggle, soundToggle, notificationToggle;
    Ref<Node> changeConsentButton;

    void CheckChangeConsentButton();
    void OnMusicValueChanged(bool isOn);
    void OnSoundEffectsValueChanged(bool isOn);
    void OnNotificationsValueChanged(bool) {}

protected:
    // The popup's node is inactive until it is first shown, so this runs on that first showing.
    void Start() override;
};

}  // namespace zirra
