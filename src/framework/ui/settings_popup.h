#pragma once

// The framework's settings dialog: the music and sound-effect switches, a notifications switch that changes
// nothing yet, and a button to change the advertising consent, shown only where the ads service says the privacy
// form applies.

#include "framework/ui/sound_switches_popup.h"

namespace zirra {

class SettingsPopup : public SoundSwitchesPopup {
public:
    Ref<ToggleSlider> notificationToggle;
    Ref<Node> changeConsentButton;

    void CheckChangeConsentButton();
    void OnNotificationsValueChanged(bool) {}

protected:
    void Start() override;
};

}  // namespace zirra
