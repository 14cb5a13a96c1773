/*
 * Checks the tutorial as a set of finished-step flags driven by what the player has been seen
 * doing. A test fills in `seen`, calls Watch to let steps fire, and reads the hint panel, the
 * unlocked navigation and the gem rewards. Restart sends the state through the preference store,
 * since resuming rebuilds the panel, the view and the unlocked buttons from the saved progress.
 */
#include "idle/shop/tutorial.h"

#include <gtest/gtest.h>

#include <tuple>

#include "idle/economy/wallet.h"
#include "shop_fixture.h"

namespace zirra::idle {
namespace {

struct TutorialTest : ::testing::Test {
    // Declared before `prefs`, which is built from it: members are initialised in order of
    // declaration.
    std::filesystem::path file = FreshPrefsFile();
    Preferences prefs{file};
    Tutorial t;
    Wallet wallet;
    TutorialSeen seen;
    ~TutorialTest() override { std::filesystem::remove(file); }
    // True when a step fired. One call may pass several steps, as when steps 6 and 7 both finish
    // at once.
    bool Watch() { return TutorialWatch(t, seen, wallet); }
    void Restart() {
        SaveTutorial(t, prefs);
        // Starting from a blank state means that whatever survives has come from the store and not
        // from memory.
        t = Tutorial{};
        LoadTutorial(t, prefs);
        ResumeTutorial(t);
    }
};

TEST_F(TutorialTest, AFreshStartShowsTheFirstHintAndOnlyTheVillage) {
    ResumeTutorial(t);
    EXPECT_EQ(t.panel, 0);
    EXPECT_EQ(t.nav, kNavNone);
    EXPECT_TRUE(t.overlayShown);
}

TEST_F(TutorialTest, IncomeFirstMarksStepOneAndARestartResumesAtStepZero) {
    // Income alone finishes step 1 while step 0 is still open, so the flags need not fill in
    // order. A restart goes to the first gap, here step 0.
    seen.villageIncome = 5;
    EXPECT_TRUE(Watch());
    EXPECT_TRUE(t.activeTutPanelSave[1]);
    EXPECT_FALSE(t.activeTutPanelSave[0]);
    Restart();
    EXPECT_EQ(t.panel, 0);
}

TEST_F(TutorialTest, TheFirstGiftComesOnlyToAnEmptyPurseAndOnlyOnce) {
    for (float gems : {0.f, 5.f}) {
        t = Tutorial{};
        // The wallet outlives the pass, so its gems are set anew each time; otherwise the first
        // pass's gift would leak into the second.
        wallet.GemWalletValue = gems;
        seen = {};
        seen.villageIncome = 1;
        Watch();  // step 1
        Watch();  // step 2: the panel is closed
        seen.shop = true;
        Watch();  // step 3
        EXPECT_EQ(wallet.GemWalletValue, gems == 0 ? 1000 : 5) << gems;
        EXPECT_EQ(t.gaveGemsReward1, gems == 0);
    }
}

TEST_F(TutorialTest, StepSixWaitsForAHeroAndAnArtifactAndStepEightForLevelTen) {
    // Marks steps 0 to 5 as done, leaving step 6 as the first one open.
    for (int k = 0; k <= 5; ++k) t.activeTutPanelSave[size_t(k)] = true;
    seen.shop = seen.itemsTab = true;
    seen.heroOwned = true;
    EXPECT_FALSE(Watch());
    seen.artifactOwned = true;
    EXPECT_TRUE(Watch());
    EXPECT_EQ(t.panel, 8);
    EXPECT_TRUE(t.activeTutPanelSave[7]);
    // Clearing what was seen shows that step 8 depends on the building alone: its panel open and
    // level 10, with 9 still too low.
    seen = {};
    seen.firstBuildingPanel = true;
    seen.firstBuildingLevel = 9;
    EXPECT_FALSE(Watch());
    seen.firstBuildingLevel = 10;
    EXPECT_TRUE(Watch());
    EXPECT_EQ(t.nav, kNavBattle | kNavShop);
}

TEST_F(TutorialTest, FinishingPaysAndSkippingDoesNotAndNeitherWatchesAgain) {
    CompletedTutorial(t, wallet);
    EXPECT_EQ(wallet.GemWalletValue, 5000);
    Restart();
    EXPECT_EQ(t.nav, kNavAll);
    EXPECT_FALSE(t.overlayShown);
    // An open first building panel would normally finish a step, which makes it a real test that
    // the watch has ended.
    seen.firstBuildingPanel = true;
    EXPECT_FALSE(Watch());  // the watch ends with the finish: it never hides navigation again
    EXPECT_EQ(t.nav, kNavAll);

    Tutorial skipped;
    SkipTutorial(skipped);
    EXPECT_TRUE(skipped.missionStarted);
    EXPECT_EQ(skipped.nav, kNavAll);
}

TEST_F(TutorialTest, AStepThatComesLateNeverTakesTheHintBack) {
    // The Market bought from its row, its picture never opened: steps 1 to 7 pass without step 0.
    seen.villageIncome = 1;
    Watch();
    Watch();
    seen.shop = true;
    // The 45,000 gold is seen together with the shop, so this one call carries the tutorial
    // through every step up to the hero and artifact one.
    seen.gold = 45000;
    Watch();
    seen.itemsTab = seen.heroOwned = seen.artifactOwned = true;
    Watch();
    EXPECT_EQ(t.panel, 8);
    // The Market's panel opened below level ten fires step 0 at last; the hint stays at step 8's.
    seen = {};
    seen.firstBuildingPanel = true;
    seen.firstBuildingLevel = 9;
    // The late step still fires and is recorded, but the panel may only move forward: it stays at
    // 8 instead of dropping to 1.
    EXPECT_TRUE(Watch());
    EXPECT_TRUE(t.activeTutPanelSave[0]);
    EXPECT_EQ(t.panel, 8);
    EXPECT_EQ(t.nav, kNavShop);
}

TEST_F(TutorialTest, AResumeOpensWhatItsStepNeedsAndUnlocksWhatCameBefore) {
    struct Row {
        int first;  // the first unfinished step
        int panel;
        TutorialView view;
        bool items, team, artifacts, talents, profile;
    };
    const Row rows[] = {
        {1, 1, TutorialView::FirstBuilding, false, false, false, false, false},
        {2, 2, TutorialView::FirstBuilding, false, false, false, false, false},
        {8, 8, TutorialView::Shop, true, false, false, false, false},
        {11, 11, TutorialView::TeamEquipment, true, false, false, false, false},
        {13, 13, TutorialView::Team, true, true, false, false, false},
        {15, 16, TutorialView::TeamArtifacts, true, true, true, false, false},
        // Step 16 waits for the talents tab, which step 15 unlocked.
        {16, 17, TutorialView::TeamArtifacts, true, true, true, true, false},
        {17, 18, TutorialView::TeamTalents, true, true, true, true, false},
        {19, 20, TutorialView::Profile, true, true, true, true, true},
    };
    for (const Row& row : rows) {
        t = Tutorial{};
        // Fills every flag below `first`, so the resume finds no earlier gap. The panel usually
        // has the step's number, but from step 15 on it is one ahead: 15 resumes at panel 16.
        for (int k = 0; k < row.first; ++k) t.activeTutPanelSave[size_t(k)] = true;
        EXPECT_EQ(ResumeTutorial(t), row.view) << row.first;
        EXPECT_EQ(t.panel, row.panel) << row.first;
        EXPECT_EQ(std::tuple(t.itemsButton, t.teamButtons, t.artifactsButton, t.talentsButton, t.profileButton),
                  std::tuple(row.items, row.team, row.artifacts, row.talents, row.profile))
            << row.first;
        EXPECT_FALSE(t.disableGroupShown) << row.first;
    }
}

TEST_F(TutorialTest, FinishedOrSkippedEverythingIsUnlockedAtOnceAndAfterARestart) {
    for (bool finish : {true, false}) {
        t = Tutorial{};
        ResumeTutorial(t);
        finish ? CompletedTutorial(t, wallet) : SkipTutorial(t);
        // The first pass checks the state right after the finish or skip, the second the state
        // loaded back by the restart.
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_TRUE(t.itemsButton && t.teamButtons && t.artifactsButton && t.talentsButton && t.profileButton)
                << finish << pass;
            EXPECT_TRUE(t.disableGroupShown) << finish << pass;
            EXPECT_FALSE(t.overlayShown) << finish << pass;
            Restart();
        }
    }
}

}  // namespace
}  // namespace zirra::idle
