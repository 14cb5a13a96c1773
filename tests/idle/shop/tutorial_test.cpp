#include "idle/shop/tutorial.h"

#include <gtest/gtest.h>

#include "idle/economy/wallet.h"
#include "shop_fixture.h"

namespace zirra::idle {
namespace {

struct TutorialTest : ::testing::Test {
    std::filesystem::path file = FreshPrefsFile();
    Preferences prefs{file};
    Tutorial t;
    Wallet wallet;
    TutorialSeen seen;
    ~TutorialTest() override { std::filesystem::remove(file); }
    bool Watch() { return TutorialWatch(t, seen, wallet); }
    void Restart() {
        SaveTutorial(t, prefs);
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
    for (int k = 0; k <= 5; ++k) t.activeTutPanelSave[size_t(k)] = true;
    seen.shop = seen.itemsTab = true;
    seen.heroOwned = true;
    EXPECT_FALSE(Watch());
    seen.artifactOwned = true;
    EXPECT_TRUE(Watch());
    EXPECT_EQ(t.panel, 8);
    EXPECT_TRUE(t.activeTutPanelSave[7]);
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
    seen.firstBuildingPanel = true;
    EXPECT_FALSE(Watch());  // the watch ends with the finish: it never hides navigation again
    EXPECT_EQ(t.nav, kNavAll);

    Tutorial skipped;
    SkipTutorial(skipped);
    EXPECT_TRUE(skipped.missionStarted);
    EXPECT_EQ(skipped.nav, kNavAll);
}

}  // namespace
}  // namespace zirra::idle
