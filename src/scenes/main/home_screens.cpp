#include "engine/ui/text.h"
#include "framework/ui/screen.h"
#include "scenes/kit/widgets.h"
#include "scenes/main/main_scene.h"

namespace zirra {

void BuildHomeScreens(MainScene& main) {
    Screen& screen = main.frame.AddScreen("main");
    Node& title = screen.node().AddChild("title");
    title.SetAnchors({0, 0.7f}, {1, 0.8f});
    kit::Label(title, "text", "Zirra Words", kit::sizes::Title, kit::colors::White);
}

}  // namespace zirra
