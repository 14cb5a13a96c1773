#pragma once

// A dialog with the music and sound-effect switches, bound to the sound manager: the part every game's settings
// share.

#include "framework/ui/popup.h"

namespace zirra {

class ToggleSlider;

class SoundSwitchesPopup : public Popup {
public:
    Ref<ToggleSlider> musicToggle, soundToggle;

    void OnMusicValueChanged(bool isOn);
    void OnSoundEffectsValueChanged(bool isOn);

protected:
    // The popup's node is inactive until it is first shown, so this runs on that first showing.
    void Start() override;
};

}  // namespace zirra
