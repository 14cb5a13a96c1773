// The first minutes of a player: the loading screen from a cold start, a consent flow that never answers, and
// coins turned into keys and videos turned into coins, all by taps.

#include "app/reward_ad_button.h"
#include "app/store_popup.h"
#include "engine/ui/canvas.h"
#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/save/save_manager.h"
#include "framework/ui/popup_manager.h"
#include "player.h"
#include "scenes/kit/widgets.h"
#include "scenes/popups/coin_popups.h"
#include "services/ads.h"
#include "services/localization.h"

namespace zirra {
namespace {

using testing::IsEmpty;

constexpr const char* kAccept = "loading/consent/card/accept/button";
constexpr const char* kStart = "loading/start/button";
constexpr const char* kSkip = "loading/skip/button";
constexpr const char* kErrorTitle = "loading/network error/title/text";
constexpr const char* kRetry = "loading/network error/retry/button";

drive::DriveOptions WithAds(Ads::Mode mode) {
    drive::DriveOptions options;
    options.moreScenes = [mode](World& world) { world.services().Get<Ads>()->SetMode(mode); };
    return options;
}

// START enters the home screen of the main scene, with nothing to warn of on the way.
void EnterHome(Player& player) {
    player.Tap(kStart);
    player.Wait(1);
    EXPECT_EQ(player.Scene(), "main");
    EXPECT_EQ(player.Screen(), "main");
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(LoadingScreen, AColdStartAsksForConsentOnceThenStartsAndASecondLaunchMaySkip) {
    Player first;
    EXPECT_FALSE(first.Shows(kSkip));  // a first launch has no intro to skip
    first.Tap(kAccept);
    EXPECT_FALSE(first.Shows(kAccept));
    first.Wait(0.5);
    ASSERT_TRUE(first.Shows(kStart));
    EXPECT_FALSE(first.Shows(kErrorTitle));
    EnterHome(first);
    first.driver->Quit();

    // Coming back, with an ads service that takes a while: no consent question, and the intro may be skipped
    // until START shows.
    Player again(WithAds(Ads::Mode::Slow), first.data);
    EXPECT_FALSE(again.Shows(kAccept));
    ASSERT_TRUE(again.Shows(kSkip));
    EXPECT_FALSE(again.Shows(kStart));
    again.Tap(kSkip);
    EXPECT_FALSE(again.Shows("loading/intro/main/text"));
    again.Wait(Ads::kSlowStartSeconds);
    EXPECT_TRUE(again.Shows(kStart));
    EXPECT_FALSE(again.Shows(kSkip));
    // Every label follows a change of language at once.
    again.world->services().Get<Localization>()->SetCurrent(Language::Spanish);
    again.Wait(0.1);
    EXPECT_EQ(again.Find("loading/start/button/face/label").value()["text"], "EMPEZAR");
    EXPECT_EQ(again.Find("loading/tagline/text").value()["text"], "Encuentra las palabras, siente la música");
    EXPECT_EQ(again.Find("loading/progress label/text").value()["text"], "Cargando 100%");
    EXPECT_THAT(again.Problems(), IsEmpty());
}

TEST(LoadingScreen, ASilentAdServiceTimesOutAndStartWaitsForARetry) {
    Player player(WithAds(Ads::Mode::Silent));
    player.Tap(kAccept);
    player.Wait(14);
    EXPECT_FALSE(player.Shows(kStart));
    EXPECT_FALSE(player.Shows(kErrorTitle));
    player.Wait(1.5);
    ASSERT_TRUE(player.Shows(kErrorTitle));
    ASSERT_TRUE(player.Shows(kStart));
    player.Tap(kStart);  // held back while the network error stands
    EXPECT_EQ(player.Scene(), "loading");
    EXPECT_TRUE(player.Shows(kErrorTitle));

    player.Tap(kRetry);
    player.Wait(0.2);
    EXPECT_FALSE(player.Shows(kErrorTitle));
    EXPECT_FALSE(player.Shows(kStart));
    EXPECT_FALSE(player.Shows(kAccept));  // answered once, asked no more
    player.Wait(15.5);
    EXPECT_TRUE(player.Shows(kErrorTitle));

    // The service answers at last (a late start that is due at once): a retry finds the flow finished, and START
    // enters the home screen.
    player.world->services().Get<Ads>()->SetMode(Ads::Mode::Slow);
    player.Wait(0.1);
    player.Tap(kRetry);
    player.Wait(0.2);
    EXPECT_FALSE(player.Shows(kErrorTitle));
    ASSERT_TRUE(player.Shows(kStart));
    EnterHome(player);
}

}  // namespace
}  // namespace zirra
