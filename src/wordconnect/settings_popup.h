#pragma once

// The word-connect settings: the music and sound-effect switches of the framework's settings popup, bound to the
// shared sound switches. It has no notification switch and no consent button.

#include "framework/ui/settings_popup.h"

namespace zirra::wordconnect {

class SettingsPopup final : public zirra::SettingsPopup {};

}  // namespace zirra::wordconnect
