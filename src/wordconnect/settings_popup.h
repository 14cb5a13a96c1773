#pragma once

// The word-connect settings: the music and sound-effect switches, bound to the shared sound switches. Unlike the
// framework's settings popup it has no notification switch and no consent button.

#include "framework/ui/sound_switches_popup.h"

namespace zirra::wordconnect {

class SettingsPopup final : public SoundSwitchesPopup {};

}  // namespace zirra::wordconnect
