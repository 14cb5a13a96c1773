/*
 * Copies the sound manager's stored states into the two toggles at startup, then passes each later
 * change back to it. Either toggle may be absent.
 */
#include "framework/ui/sound_switches_popup.h"

#include "framework/sound/sound_manager.h"
#include "framework/ui/toggle_slider.h"

namespace zirra {

void SoundSwitchesPopup::Start() {
    // With no sound manager both switches show on.
    SoundManager* sounds = SoundManager::Instance();
    // The stored switches are shown first, so that showing them does not call back into the sound manager.
    if (musicToggle) musicToggle->SetToggle(sounds ? sounds->IsMusicOn : true, false);
    if (soundToggle) soundToggle->SetToggle(sounds ? sounds->IsSoundEffectsOn : true, false);
    if (musicToggle) musicToggle->OnValueChanged.Subscribe(Bind(*this, &SoundSwitchesPopup::OnMusicValueChanged));
    if (soundToggle)
        soundToggle->OnValueChanged.Subscribe(Bind(*this, &SoundSwitchesPopup::OnSoundEffectsValueChanged));
}

void SoundSwitchesPopup::OnMusicValueChanged(bool isOn) {
    // The manager is looked up at each change, so when there is none the change is dropped and
    // only the toggle moves.
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SetSoundTypeOnOff(SoundType::Music, isOn);
}

void SoundSwitchesPopup::OnSoundEffectsValueChanged(bool isOn) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SetSoundTypeOnOff(SoundType::SoundEffect, isOn);
}

}  // namespace zirra
