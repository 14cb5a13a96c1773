/*
 * Extends the base popup's startup with the consent button and the notifications switch, once the
 * base has bound its own.
 */
#include "framework/ui/settings_popup.h"

#include "engine/world.h"
#include "framework/seams.h"
#include "framework/ui/toggle_slider.h"

namespace zirra {

void SettingsPopup::Start() {
    SoundSwitchesPopup::Start();
    CheckChangeConsentButton();
    if (notificationToggle)
        notificationToggle->OnValueChanged.Subscribe(Bind(*this, &SettingsPopup::OnNotificationsValueChanged));
}

void SettingsPopup::CheckChangeConsentButton() {
    if (!changeConsentButton) return;
    auto* seams = world().services().Get<FrameworkSeams>();
    // A missing service or an unset callback hides the button, just as a false answer does.
    changeConsentButton->SetActive(seams && seams->consentFormApplies && seams->consentFormApplies());
}

}  // namespace zirra
