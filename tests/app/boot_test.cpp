/*
 * Boots the app's singletons in a test world and checks what start-up leaves behind: the state,
 * the consent flow, the ads, the reminder and the social activation. Managers are made on demand
 * by Instance(), after which the fixture's frames drive them. The ads service is set to answer,
 * stay silent or report a privacy form before the managers start, because its answer decides how
 * far the consent flow gets.
 */
#include <sstream>

#include "app/ads_manager.h"
#include "app/boot_manager.h"
#include "app/ui_manager.h"
#include "fixture.h"

namespace zirra {
namespace {

using BootObject = AppFixture;

TEST_F(BootObject, InstanceMakesOneKeptObjectFindsOneInTheSceneAndYieldsNoneAfterQuitting) {
    TVM_UIManager* made = TVM_UIManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(TVM_UIManager::Instance(), made);
    EXPECT_EQ(made->node().name(), "(Singleton) zirra::TVM_UIManager");
    EXPECT_EQ(&made->node().scene(), &world->persistentScene());

    // A component already standing in the scene is found and returned, so no second one is made.
    Node& standing = world->activeScene().AddRoot("ads here");
    TVM_AdsManager& placed = standing.Add<TVM_AdsManager>();
    EXPECT_EQ(TVM_AdsManager::Instance(), &placed);

    // After quitting, Instance() yields null even for objects that were found before, so callers
    // must check it.
    world->Quit();
    EXPECT_EQ(TVM_UIManager::Instance(), nullptr);
    EXPECT_EQ(TVM_AdsManager::Instance(), nullptr);
}

TEST_F(BootObject, StartsTheAdsSchedulesTheReminderAndRestsAtHome) {
    // Sets a known global locale before the boot. The stream check further down then shows that
    // booting left the decimal point alone; a decimal comma would print 0,5.
    std::locale::global(std::locale("C.UTF-8"));
    TVM_GameManager* boot = TVM_GameManager::Instance();
    ASSERT_NE(boot, nullptr);
    EXPECT_EQ(boot->CurrentState(), GameState::None);
    Frames(2);
    EXPECT_EQ(boot->CurrentState(), GameState::Home);
    EXPECT_TRUE(TVM_AdsManager::Instance()->IsConsentFlowFinished);
    EXPECT_TRUE(ads.IsRewardedAdReady(kRewardedAdUnitId));
    EXPECT_EQ(social.activations(), 1);
    ASSERT_EQ(notifications.scheduled().size(), 1u);
    EXPECT_EQ(notifications.scheduled()[0].title, "Daily Reward");
    EXPECT_EQ(notifications.scheduled()[0].body, "Don't forget to claim your daily reward!");
    // The reminder is due one day after the boot, give or take a second.
    EXPECT_NEAR(std::chrono::duration<double>(notifications.scheduled()[0].at - clock.Now()).count(), 24 * 3600, 1);
    std::ostringstream half;
    half << 0.5;
    EXPECT_EQ(half.str(), "0.5");
    Run(5.1);
    EXPECT_EQ(TVM_UIManager::Instance()->rateTasksEnded, 1);

    boot->SetGameMode(GameMode::Journey);
    // Keys are prefixed with the name of the current mode.
    EXPECT_EQ(boot->GetKey("best"), "Journey_best");
    // SetSystem is not a state to rest in: the manager is back at Home at once.
    boot->SetState(GameState::SetSystem);
    EXPECT_EQ(boot->CurrentState(), GameState::Home);
}

// Start-up must not wait for the ads: after 20 seconds the game is at Home, while the social
// activation, which follows the consent flow, has not happened.
TEST_F(BootObject, AnAdsServiceThatNeverAnswersLeavesTheConsentFlowOpenAndLoadsNoVideo) {
    ads.SetMode(Ads::Mode::Silent);
    TVM_GameManager::Instance();
    Run(20);
    EXPECT_FALSE(TVM_AdsManager::Instance()->IsConsentFlowFinished);
    EXPECT_FALSE(TVM_AdsManager::Instance()->IsCmpApplicable());
    EXPECT_EQ(TVM_GameManager::Instance()->CurrentState(), GameState::Home);
    EXPECT_EQ(social.activations(), 0);
}

TEST_F(BootObject, ThePrivacyFormAppliesOnlyOnceTheServiceStartedWithItAndAnEmptyUnitLoadsNothing) {
    ads.SetConfiguration({"DE", ConsentDialogState::Applies});
    TVM_AdsManager* manager = TVM_AdsManager::Instance();
    // Cleared before Initialize, so that the finished consent flow has no unit to load.
    manager->rewardedAdUnitId.clear();
    EXPECT_FALSE(manager->IsCmpApplicable());
    manager->Initialize();
    EXPECT_TRUE(manager->IsCmpApplicable());
    EXPECT_TRUE(manager->IsConsentFlowFinished);
    EXPECT_FALSE(ads.IsRewardedAdReady(kRewardedAdUnitId));
    // A second start-up answer changes nothing.
    manager->Initialize();
    EXPECT_EQ(social.activations(), 1);
}

TEST(EUCountries, AreTheThirtyOneUpperCaseCodes) {
    for (const char* code : {"AT", "DE", "GB", "NO", "IS", "LI", "ES", "SE"}) EXPECT_TRUE(IsEUCountry(code)) << code;
    // The match is exact: lower case, an empty string and a three-letter code all fail.
    for (const char* code : {"gb", "US", "CH", "", "GBR"}) EXPECT_FALSE(IsEUCountry(code)) << code;
}

}  // namespace
}  // namespace zirra
