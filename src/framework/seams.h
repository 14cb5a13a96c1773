#pragma once

// The calls that the framework makes upwards: into the app hub, the ads manager and the word-search countdown.
// A scene that has those pieces fills in the calls and provides this to the world (`world.services()`); in a
// scene without them the calls stay empty and are skipped.

#include <functional>

namespace zirra {

struct FrameworkSeams {
    // The journey countdown goes on (after a popup opens or closes).
    std::function<void()> resumeCountdown;
    // The hub's daily-reward check, on every back navigation.
    std::function<void()> checkDailyReward;
    // The hub's game mode: 0 category, 1 challenge level, 2 journey, 3 daily challenge, 4 records, 9 tutorial.
    std::function<int()> gameMode;
    // Whether the ads service says that the privacy form applies to this player.
    std::function<bool()> consentFormApplies;
};

}  // namespace zirra
