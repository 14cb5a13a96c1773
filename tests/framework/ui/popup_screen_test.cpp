/*
 * Walks a small scene of three screens and two popups through showing, going back and closing, and
 * checks how the two managers share the back key. SetUp builds the scene and runs a few frames so
 * that the home screen is up before a test begins. The back key goes to the screen manager, which
 * lets an open popup answer first and only then acts on the screens. Seams stand in for the game,
 * so a test sets the game mode and counts the reward checks directly.
 */
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/display.h"
#include "engine/world.h"
#include "framework/seams.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_fixture.h"
#include "framework/ui/screen_manager.h"

namespace zirra {
namespace {

// The hook runs while the popup is being shown, which lets a test open another popup from inside
// Show.
struct Opener : Popup {
    std::function<void()> onShowing;
    void OnShowing(const PopupData&) override {
        if (onShowing) onShowing();
    }
};

// A scene with a canvas, three screens and two popups, as a scene would build it.
struct NavigationFixture : ::testing::Test {
    ManualClock clock{WallTime{}};
    Random random{1};
    Display display;
    FrameworkSeams seams;
    int gameMode = 0;
    int rewardChecks = 0;
    // Declared after the clock, the random source, the display and the seams it is given, so that
    // it is destroyed before them.
    std::unique_ptr<World> world;
    PopupManager* popups = nullptr;
    ScreenManager* screens = nullptr;
    Opener *first = nullptr, *second = nullptr;

    void SetUp() override {
        world = std::make_unique<World>(clock, random);
        world->services().Provide(&display);
        // Reads the field at each call, so a test can change the mode after the scene has been
        // built.
        seams.gameMode = [this] { return gameMode; };
        seams.checkDailyReward = [this] { ++rewardChecks; };
        world->services().Provide(&seams);
        world->RegisterScene("s", [this](Scene& scene) {
            Node& canvas = scene.AddRoot("canvas");
            canvas.Add<Canvas>();
            Node& managers = scene.AddRoot("managers");
            screens = &managers.Add<ScreenManager>();
            AddScreens(*screens, canvas, {"main", "levels", "game"});
            Node& a = canvas.AddChild("first");
            first = &a.Add<Opener>();
            Node& b = canvas.AddChild("second");
            second = &b.Add<Opener>();
            second->canAndroidBackClosePopup = false;
            popups = &managers.Add<PopupManager>();
            // The table holds pointers to the popups, so it is filled after both have been added.
            popups->popupInfos = {{"first", first}, {"second", second}};
        });
        world->Boot("s");
        Run(0.1);
    }
    void Run(double seconds) {
        // Rounds to whole frames of 1/60 s and runs at least one: 0.1 s is 6 frames and 0.5 s is
        // 30.
        for (int i = 0, n = std::max(1, int(std::lround(seconds * 60))); i < n; ++i) world->Frame(1 / 60.0);
    }
};

TEST_F(NavigationFixture, StartsOnTheHomeScreenAndWalksTheBackStack) {
    EXPECT_EQ(screens->CurrentScreenId(), "main");
    EXPECT_TRUE(screens->backStack().empty());
    screens->Show("levels", ScreenData{std::any(7)});
    screens->Show("game");
    EXPECT_EQ(screens->backStack(), (std::vector<std::string>{"main", "levels"}));
    screens->Back();
    EXPECT_EQ(screens->CurrentScreenId(), "levels");
    // Going back restores the data the screen was first shown with, not just its id.
    EXPECT_EQ(std::any_cast<int>(screens->currentScreen()->data().at(0)), 7);
    EXPECT_EQ(rewardChecks, 1);

    gameMode = 1;  // a challenge level pauses instead of leaving
    screens->Show("game");
    screens->Back();
    EXPECT_EQ(screens->CurrentScreenId(), "game");
    EXPECT_EQ(popups->ActivePopupIds(), std::vector<std::string>{});  // "level_pause" is not in this scene

    // "x" is not on the back stack, so the walk ends at the home screen with the stack emptied.
    screens->BackTo("x");
    EXPECT_EQ(screens->CurrentScreenId(), "main");
    EXPECT_TRUE(screens->backStack().empty());
}

TEST_F(NavigationFixture, TheBackKeyClosesTheTopPopupOnlyWhenItMay) {
    std::vector<std::string> closed;
    popups->Show("first", {}, [&](bool cancelled, const PopupData& out) {
        closed.push_back(cancelled ? "cancelled" : PopupAction(out));
    });
    popups->Show("second");
    EXPECT_EQ(popups->ActivePopupIds(), (std::vector<std::string>{"first", "second"}));
    // True means the key has been dealt with, even though the popup stays open. Otherwise the
    // press would go on to the screens.
    EXPECT_TRUE(screens->OnBackKey());  // the second refuses: nothing else happens
    EXPECT_EQ(popups->ActivePopupIds().size(), 2u);
    second->Hide(false);
    EXPECT_TRUE(screens->OnBackKey());
    EXPECT_EQ(closed, std::vector<std::string>{"cancelled"});
    // The popup leaves the list as soon as it is told to hide. The frames run next give it time to
    // reach Hidden and switch its node off.
    EXPECT_TRUE(popups->ActivePopupIds().empty());
    Run(0.5);
    EXPECT_EQ(first->state(), Popup::State::Hidden);
    EXPECT_FALSE(first->node().activeSelf());
    // No popup open on the home screen: the back key quits.
    EXPECT_TRUE(screens->OnBackKey());
    EXPECT_TRUE(world->quitRequested());
}

TEST_F(NavigationFixture, PopupsShowOnceAndCloseWithTheirAction) {
    first->onShowing = [&] { popups->Show("second"); };
    std::vector<std::string> actions;
    popups->Show("first", {}, [&](bool, const PopupData& out) { actions.push_back(PopupAction(out)); });
    // "second" comes first because "first" joins the list only after its OnShowing has returned,
    // and that is where "second" was opened.
    EXPECT_EQ(popups->ActivePopupIds(), (std::vector<std::string>{"second", "first"}));
    popups->Show("first");  // already open: refused, and the callback stays
    EXPECT_EQ(popups->ActivePopupIds().size(), 2u);
    first->HideWithAction("home");
    // The popup is already closing, so this call is ignored and the callback does not run a second
    // time.
    first->HideWithAction("again");
    EXPECT_EQ(actions, std::vector<std::string>{"home"});
    LogCapture log;
    popups->Show("nope");
    ASSERT_EQ(log.Take(LogLevel::Error).size(), 1u);
}

TEST_F(NavigationFixture, SafeAreaInsetsTheScreenEdges) {
    display.Resize(1080, 1920);
    // The area starts 60 above the bottom and is 1760 high, so it ends at 1820, which is 100 below
    // the top edge. The screen's offsets come out as 60 and -100, with one canvas unit to a pixel
    // at this size.
    display.safeArea = {0, 60, 1080, 1920 - 100 - 60};
    // safeArea is set directly, so the version is raised by hand to mark the display as changed.
    ++display.version;
    world->Find("canvas")->Get<Canvas>()->FitToDisplay();
    screens->GetScreenById("levels")->AdjustScreen();
    const Node& levels = *world->Find("canvas/levels");
    EXPECT_FLOAT_EQ(levels.offsetMax().y, -100);
    EXPECT_FLOAT_EQ(levels.offsetMin().y, 60);
}

}  // namespace
}  // namespace zirra
