#include "framework/ui/settings_popup.h"

#include "engine/world.h"
#include "framework/seams.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/toggle_slider.h"

namespace zirra {

void SettingsPopup::Start() {
    SoundManager* sounds = SoundManager::Instance();
    // The stored switches are shown first, so that showing them does not call back into the sound manager.
    if (musicToggle) musicToggle->SetToggle(sounds ? sounds->IsMusicOn : true, false);
    if (soundToggle) soundToggle->SetToggle(sounds ? sounds->IsSoundEffectsOn : true, false);
    CheckChangeConsentButton();
    if (musicToggle) musicToggle->OnValueChanged.Subscribe(Bind(*this, &SettingsPopup::OnMusicValueChanged));
    if (soundToggle) soundToggle->OnValueChanged.Subscribe(Bind(*this, &SettingsPopup::OnSoundEffectsValueChanged));
    if (notificationToggle)
        notificationToggle->OnValueChanged.Subscribe(Bind(*this, &SettingsPopup::OnNotificationsValueChanged));
}

void SettingsPopup::CheckChangeConsentButton() {
    if (!changeConsentButton) return;
    auto* seams = world().services().Get<FrameworkSeams>();
    changeConsentButton->SetActive(seams && seams->consentFormApplies && seams->consentFormApplies());
}

void SettingsPopup::OnMusicValueChanged(bool isOn) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SetSoundTypeOnOff(SoundType::Music, isOn);
}

void SettingsPopup::OnSoundEffectsValueChanged(bool isOn) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SetSoundTypeOnOff(SoundType::SoundEffect, isOn);
}

}  // namespace zirra
