#pragma once

// The first-run tutorial: 19 steps, each done in the frame where its condition on the open views and the economy
// first holds. A step swaps the hint panel and unlocks more of the bottom navigation; it never drives the game.
// Progress is kept in the preference store, so a restart resumes at the first unfinished step.

#include <array>

namespace zirra {
class Preferences;
}

namespace zirra::idle {

struct Wallet;

inline constexpr int kTutorialSteps = 19;
inline constexpr int kTutorialPanels = 21;

// What the step watch looks at, each frame.
struct TutorialSeen {
    bool firstBuildingPanel = false;  // the first building's panel in the village
    bool shop = false, itemsTab = false;
    bool battle = false, team = false, equipment = false, selectHero = false, artifacts = false, talents = false;
    bool profile = false;
    float villageIncome = 0, gold = 0;
    int firstBuildingLevel = 0;
    bool heroOwned = false, artifactOwned = false, talentLevel = false;
};

// Navigation buttons shown besides the village's; the games button shows only with all five.
enum TutorialNav : int { kNavNone = 0, kNavBattle = 1, kNavTeam = 2, kNavShop = 4, kNavAll = 8 };

// What a resume opens for the step it resumes at. `Shop` is the shop with neither of its tabs' pages showing.
enum class TutorialView {
    None,
    FirstBuilding,
    Shop,
    ShopBoosts,
    ShopItems,
    Battle,
    TeamEquipment,
    Team,
    TeamArtifacts,
    TeamTalents,
    Profile
};

struct Tutorial {
    std::array<bool, kTutorialSteps> activeTutPanelSave{};
    bool missionStarted = false;
    bool gaveGemsReward1 = false, gaveGemsReward2 = false;
    // The overlay's state. The hint panel only moves on: a step whose condition comes late keeps the later hint.
    int panel = 0;
    int nav = kNavNone;
    bool overlayShown = true, skipShown = true, disableGroupShown = false;
    // The controls unlocked on the way; all of them once the tutorial is finished or skipped.
    bool itemsButton = false, teamButtons = false, artifactsButton = false, talentsButton = false,
         profileButton = false, gameplayNext = false, talentsNext = false;
};

void LoadTutorial(Tutorial& t, const Preferences& prefs);
void SaveTutorial(const Tutorial& t, Preferences& prefs);
// Resumes at the first unfinished step; the view it opens.
TutorialView ResumeTutorial(Tutorial& t);
// Runs every step whose condition holds now; true when one did (the progress is then saved by the caller).
// Once the tutorial is finished or skipped it does nothing.
bool TutorialWatch(Tutorial& t, const TutorialSeen& seen, Wallet& wallet);
// The last panel's button: 5000 gems. The skip: the same without the gems.
void CompletedTutorial(Tutorial& t, Wallet& wallet);
void SkipTutorial(Tutorial& t);
// The first step not yet done, or kTutorialSteps.
int FirstUnfinished(const Tutorial& t);

}  // namespace zirra::idle
