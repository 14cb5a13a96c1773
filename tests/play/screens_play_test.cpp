// Screens and their back stack as a player moves through them: buttons forward, the back button and the back key
// back, and the back key on the home screen quits.

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "framework/ui/screen_back_button.h"
#include "framework/ui/screen_manager.h"
#include "player.h"
#include "scenes/kit/widgets.h"

namespace zirra {
namespace {

void BuildScreens(Scene& scene) {
    Node& root = scene.AddRoot("screens");
    root.Add<Canvas>();
    kit::Background(root, "home");
    auto& manager = scene.AddRoot("managers").Add<ScreenManager>();
    struct Page {
        const char* id;
        const char* next;  // the screen its button opens, if any
    };
    for (const Page& page : {Page{"main", "levels"}, Page{"levels", "game"}, Page{"game", nullptr}}) {
        Node& node = root.AddChild(page.id);
        node.Stretch();
        auto& screen = node.Add<Screen>();
        screen.id = page.id;
        screen.showTransition.animate = screen.hideTransition.animate = true;
        screen.showTransition.animationType = TransitionInfo::Type::Swipe;
        manager.screens.push_back(&screen);
        Node& title = node.AddChild("title");
        title.SetAnchors({0, 0.7f}, {1, 0.8f});
        kit::Label(title, "text", page.id, kit::sizes::Title, kit::colors::White);
        if (!page.next) continue;
        const std::string next = page.next;
        auto button = kit::ChunkyButton(node, "open", "Open " + next, kit::Tone::Green,
                                        [next] { ScreenManager::Instance()->Show(next); });
        button.node->SetSize({500, 150});
    }
    auto back = kit::RoundButton(root, "back", kit::icons::Back, kit::Tone::Glass, {});
    back.node->SetAnchors({0, 1}, {0, 1});
    back.node->SetAnchoredPosition({100, -100});
    back.node->Add<ScreenBackButton>();
}

TEST(Screens, APlayerGoesForwardByButtonsAndBackByTheBackButtonAndKey) {
    drive::DriveOptions options;
    options.scene = "screens";
    options.moreScenes = [](World& world) { world.RegisterScene("screens", BuildScreens); };
    Player player(options);
    player.Wait(0.3);
    EXPECT_EQ(player.Screen(), "main");
    // A tap on `path` (or the back key) and the screen it leads to once its move is over.
    auto step = [&player](const std::string& path, const std::string& screen) {
        if (path == "back")
            player.Do("back");
        else
            player.Tap(path);
        player.Wait(0.5);
        EXPECT_EQ(player.Screen(), screen) << path;
    };
    step("screens/main/open", "levels");
    step("screens/levels/open", "game");
    EXPECT_FALSE(player.Shows("screens/levels/title/text"));  // one screen at a time
    step("screens/back", "levels");
    step("back", "main");
    // On the home screen the back key quits, as closing the window does.
    player.Do("back");
    EXPECT_TRUE(player.driver->quit());
    EXPECT_TRUE(player.Problems().empty());
}

}  // namespace
}  // namespace zirra
