/*
 * Runs the tutorial as a chain of step flags. LoadTutorial reads them, ResumeTutorial sets up the
 * screen from the first unfinished step, and TutorialWatch finishes steps as the state it is shown
 * meets their conditions. Once missionStarted is set, watching does nothing and resuming opens
 * every control. None of these calls SaveTutorial, so progress stays in memory until the caller
 * saves it.
 */
#include "idle/shop/tutorial.h"

#include <algorithm>
#include <string>

#include "engine/data/preferences.h"
#include "idle/economy/wallet.h"

namespace zirra::idle {

namespace {

constexpr int kGST = kNavBattle | kNavTeam | kNavShop;

std::string StepKey(int k) {
    return "ActiveTutPanel" + std::to_string(k);
}

void Gift(Wallet& wallet, float gems) {
    wallet.GemWalletValue += gems;
    RefreshWallet(wallet);
}

// Each level includes those below it. The flags are assigned and not just raised: 3 opens items,
// team and artifacts, and shuts talents and profile.
void Unlock(Tutorial& t, int unlocks) {
    t.itemsButton = unlocks >= 1;
    t.teamButtons = unlocks >= 2;
    t.artifactsButton = unlocks >= 3;
    t.talentsButton = unlocks >= 4;
    t.profileButton = unlocks >= 5;
}

// Finished or skipped: every control the steps unlock is there for good.
void Finish(Tutorial& t) {
    t.disableGroupShown = true;
    t.nav = kNavAll;
    t.missionStarted = true;
    t.overlayShown = false;
    t.skipShown = false;
    Unlock(t, 5);
}

}  // namespace

void LoadTutorial(Tutorial& t, const Preferences& prefs) {
    t.missionStarted = prefs.GetInt("MissionStarted") == 1;
    for (int k = 0; k < kTutorialSteps; ++k) t.activeTutPanelSave[size_t(k)] = prefs.GetInt(StepKey(k)) == 1;
    t.gaveGemsReward1 = prefs.GetInt("GaveGemReward1") == 1;
    t.gaveGemsReward2 = prefs.GetInt("GaveGemReward2") == 1;
}

void SaveTutorial(const Tutorial& t, Preferences& prefs) {
    prefs.SetInt("MissionStarted", t.missionStarted ? 1 : 0);
    // Step and gift flags are written only when set, so saving never takes back progress already
    // in the store.
    for (int k = 0; k < kTutorialSteps; ++k)
        if (t.activeTutPanelSave[size_t(k)]) prefs.SetInt(StepKey(k), 1);
    if (t.gaveGemsReward1) prefs.SetInt("GaveGemReward1", 1);
    if (t.gaveGemsReward2) prefs.SetInt("GaveGemReward2", 1);
    prefs.Save();
}

int FirstUnfinished(const Tutorial& t) {
    for (int k = 0; k < kTutorialSteps; ++k) {
        // Step 7 has no condition of its own: TutorialWatch marks it together with step 6.
        if (k == 7 && t.activeTutPanelSave[6]) continue;
        if (!t.activeTutPanelSave[size_t(k)]) return k;
    }
    return kTutorialSteps;
}

TutorialView ResumeTutorial(Tutorial& t) {
    if (t.missionStarted) {
        Finish(t);
        return TutorialView::None;
    }
    t.overlayShown = true;
    t.skipShown = true;
    t.disableGroupShown = false;
    struct Row {
        int panel, nav;
        TutorialView view;
        bool skip;
        int unlocks;  // 0 none, 1 items, 2 + team, 3 + artifacts, 4 + talents, 5 + profile
    };
    // Indexed by the first unfinished step, with one more row for when all steps are done but the
    // tutorial is not yet completed. `panel` is the one the step before left on the screen, so it
    // can differ from the index: step 8 ends on panel 10, and row 9 shows 10.
    static constexpr std::array<Row, kTutorialSteps + 1> kRows{{
        {0, kNavNone, TutorialView::None, true, 0},
        {1, kNavNone, TutorialView::FirstBuilding, true, 0},
        {2, kNavShop, TutorialView::FirstBuilding, true, 0},
        {3, kNavShop, TutorialView::None, true, 0},
        {4, kNavShop, TutorialView::ShopBoosts, true, 0},
        {5, kNavShop, TutorialView::ShopBoosts, true, 1},
        {6, kNavShop, TutorialView::ShopItems, true, 1},
        {6, kNavShop, TutorialView::ShopItems, true, 1},  // step 7 goes with step 6
        {8, kNavShop, TutorialView::Shop, true, 1},
        {10, kNavBattle | kNavShop, TutorialView::None, true, 1},
        {10, kGST, TutorialView::Battle, false, 1},
        {11, kGST, TutorialView::TeamEquipment, false, 1},
        {12, kGST, TutorialView::Team, false, 2},
        {13, kGST, TutorialView::Team, false, 2},
        {14, kGST, TutorialView::Team, false, 2},
        {16, kGST, TutorialView::TeamArtifacts, false, 3},
        // The talents tab that step 15 unlocked stays: step 16 waits for it to be opened.
        {17, kGST, TutorialView::TeamArtifacts, false, 4},
        {18, kNavAll, TutorialView::TeamTalents, false, 4},
        {19, kNavAll, TutorialView::Profile, false, 5},
        {20, kNavAll, TutorialView::Profile, false, 5},
    }};
    const Row& row = kRows[size_t(FirstUnfinished(t))];
    t.panel = row.panel;
    t.nav = row.nav;
    t.skipShown = row.skip;
    Unlock(t, row.unlocks);
    t.gameplayNext = FirstUnfinished(t) == 10;
    t.talentsNext = false;
    return row.view;
}

bool TutorialWatch(Tutorial& t, const TutorialSeen& s, Wallet& wallet) {
    if (t.missionStarted) return false;
    auto& done = t.activeTutPanelSave;
    bool any = false;
    // True only on the call that finishes the step, so the gifts and unlocks that hang on it
    // happen once. The larger panel wins because step 1 does not wait for step 0: if it finishes
    // first, the panel is 2, and step 0 must not bring it back to 1.
    auto step = [&](int k, bool condition, int panel, int nav) {
        if (done[size_t(k)] || !condition) return false;
        done[size_t(k)] = true;
        t.panel = std::max(t.panel, panel);
        t.nav = nav;
        any = true;
        return true;
    };
    if (step(0, s.firstBuildingPanel, 1, t.nav)) t.disableGroupShown = false;
    step(1, s.villageIncome > 0, 2, t.nav);
    // From here on each step needs an earlier flag, and a flag set a line above already counts.
    // With step 1 done, the building panel closed and the shop open, steps 2 and 3 finish in one
    // call and the panel goes to 4.
    step(2, done[1] && !s.firstBuildingPanel, 3, kNavShop);
    // The gift is for an empty wallet only. The step finishes either way, so a player who holds a
    // gem or more at this moment does not get it later.
    if (step(3, done[2] && s.shop, 4, kNavShop) && !t.gaveGemsReward1 && wallet.GemWalletValue < 1) {
        Gift(wallet, 1000);
        t.gaveGemsReward1 = true;
    }
    if (step(4, done[3] && s.shop && s.gold >= 45000, 5, kNavShop)) t.itemsButton = true;
    if (step(5, done[4] && s.shop && s.itemsTab, 6, kNavShop) && !t.gaveGemsReward2) {
        Gift(wallet, 3500);
        t.gaveGemsReward2 = true;
    }
    if (step(6, done[5] && s.shop && s.itemsTab && s.heroOwned && s.artifactOwned, 8, kNavShop)) done[7] = true;
    step(8, done[7] && s.firstBuildingPanel && s.firstBuildingLevel >= 10, 10, kNavBattle | kNavShop);
    if (step(9, done[8] && s.battle, 10, kGST)) {
        t.skipShown = false;
        t.gameplayNext = true;
    }
    if (step(10, done[9] && s.team, 11, kGST)) t.skipShown = false;
    step(11, done[10] && s.team && s.equipment, 12, kGST);
    // Step 11 needs the equipment open and step 12 needs it closed, so they take two calls; steps
    // 13 and 14 do the same with the hero selection.
    if (step(12, done[11] && s.team && !s.equipment, 13, kGST)) t.teamButtons = true;
    step(13, done[12] && s.team && s.selectHero, 14, kGST);
    if (step(14, done[13] && s.team && !s.selectHero, 16, kGST)) t.artifactsButton = true;
    if (step(15, done[14] && s.team && s.artifacts, 17, kGST)) t.talentsButton = true;
    step(16, done[15] && s.team && s.talents, 18, kGST);
    if (step(17, done[16] && s.team && s.talents && s.talentLevel, 19, kGST)) {
        t.talentsNext = true;
        t.profileButton = true;
    }
    step(18, done[17] && s.profile, 20, kNavAll);
    if (any && done[9]) t.skipShown = false;
    return any;
}

void CompletedTutorial(Tutorial& t, Wallet& wallet) {
    // Finish sets missionStarted, so a second call does not pay the gems again.
    if (t.missionStarted) return;
    Gift(wallet, 5000);
    Finish(t);
}

void SkipTutorial(Tutorial& t) {
    // Ends in the same state as completing, but without the gift. The step flags stay as they are,
    // since missionStarted alone decides on the next resume.
    Finish(t);
}

}  // namespace zirra::idle
