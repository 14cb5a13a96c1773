#pragma once

// A day-seven daily reward is paid through the home's reward popup, and the calendar moves on the moment it hands
// the reward over. From that moment the reward is owed, and the debt is written in the preference store with the
// calendar's claim, so that a quit or a killed process while the popup stands neither loses nor doubles it: the
// next start of the home offers it again. Paying it is written in two steps across the two files involved (the
// coins held once paid go into the store first, then the currency file, then the debt is struck), so a start that
// finds a payment half written can tell whether the coins arrived.

#include "engine/component.h"

namespace zirra {

class Preferences;
class World;

namespace overlays {

inline constexpr const char* kOwedDaySevenKey = "daily_reward_owed";            // the reward index, 7 or 8
inline constexpr const char* kOwedDaySevenPaidKey = "daily_reward_owed_coins";  // coins held once it is paid

// Writes the debt of reward `index`; the caller saves it with the calendar's claim.
void OweDaySeven(Preferences& store, int index);
// Hands the owed reward to the reward popup, or pays its plain amount where the scene has no such popup.
void OfferDaySeven(World& world);
// At a start of the home: finishes a payment that was cut short, or offers the debt again.
void ResumeDaySeven(World& world);

// Runs `ResumeDaySeven` on the first frame of the scene it stands in.
class OwedDaySevenOffer final : public Component {
protected:
    void Start() override;
};

}  // namespace overlays
}  // namespace zirra
