/*
 * Steps a small scene frame by frame to check how a back button's opacity and clicks follow the
 * current screen, and how a clickable row reports to its handler. The fixture builds the scene in
 * a registered callback, and the tests work through the pointers that callback fills in. Log
 * capture starts before the scene exists, so the row test can also check a warning raised during
 * setup.
 */
#include "framework/ui/screen_back_button.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/display.h"
#include "engine/world.h"
#include "framework/ui/clickable_list_item.h"
#include "framework/ui/screen_fixture.h"
#include "framework/ui/screen_manager.h"
#include "platform/log.h"

#include <gtest/gtest.h>

namespace zirra {
namespace {

struct BackButtonTest : ::testing::Test {
    ManualClock clock{WallTime{}};
    Random random{1};
    Display display;
    LogCapture log;
    // Members are destroyed in reverse order, so the world goes before the clock, random source
    // and display it was given.
    std::unique_ptr<World> world = std::make_unique<World>(clock, random);
    ScreenManager* screens = nullptr;
    ScreenBackButton* back = nullptr;
    Button* button = nullptr;
    ClickableListItem *row = nullptr, *bare = nullptr;

    BackButtonTest() {
        world->services().Provide(&display);
        world->RegisterScene("s", [this](Scene& scene) {
            Node& canvas = scene.AddRoot("canvas");
            canvas.Add<Canvas>();
            screens = &canvas.Add<ScreenManager>();
            AddScreens(*screens, canvas, {"main", "levels", "game"});
            Node& b = canvas.AddChild("back");
            button = &b.Add<Button>();
            back = &b.Add<ScreenBackButton>();
            back->fadeDuration = 0.5f;
            Node& r = canvas.AddChild("row");
            r.Add<Button>();
            row = &r.Add<ClickableListItem>();
            bare = &canvas.AddChild("bare").Add<ClickableListItem>();
        });
        world->Boot("s");
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Frame(1 / 60.0);
    }
    float Alpha() const { return back->node().Get<CanvasGroup>()->alpha; }
};

TEST_F(BackButtonTest, FadesInLeavingHomeStaysBetweenOtherScreensAndFadesOutComingBack) {
    EXPECT_EQ(Alpha(), 0);
    screens->Show("levels");
    // 40 frames of 1/60 s are about 0.67 s, enough to finish the 0.5 s fade.
    Frames(40);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    screens->Show("game");
    Frames(2);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    button->onClick.Invoke();  // back to levels
    EXPECT_EQ(screens->CurrentScreenId(), "levels");
    button->onClick.Invoke();
    // The second click lands on the home screen. 15 frames are 0.25 s, half the fade, and the 30
    // after them carry it past its end.
    Frames(15);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    Frames(30);
    EXPECT_FLOAT_EQ(Alpha(), 0);
    EXPECT_EQ(screens->CurrentScreenId(), "main");
}

TEST_F(BackButtonTest, ARowReportsItsIndexAndDataAndSaysWhatIsMissing) {
    int index = -1;
    std::string data;
    row->Index = 4;
    // Stored as std::string because the any_cast in the handler needs the exact type and would
    // throw on a plain literal.
    row->Data = std::string("animals");
    row->OnListItemClicked = [&](int i, const std::any& d) { index = i, data = std::any_cast<std::string>(d); };
    row->node().Get<Button>()->onClick.Invoke();
    EXPECT_EQ(index, 4);
    EXPECT_EQ(data, "animals");

    row->OnListItemClicked = nullptr;
    // With no callback set this gives the second warning; the first came from `bare`, the node
    // without a Button, during setup.
    row->OnButtonClicked();
    std::vector<std::string> texts;
    for (auto& e : log.Take(LogLevel::Warning)) texts.push_back(e.text);
    EXPECT_EQ(texts,
              (std::vector<std::string>{"[ClickableListItem] There is no Button component on this node.",
                                        "[ClickableListItem] OnListItemClicked has not been set on object row"}));
}

}  // namespace
}  // namespace zirra
