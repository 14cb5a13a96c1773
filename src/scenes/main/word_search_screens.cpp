#include "engine/ui/text.h"
#include "framework/ui/screen.h"
#include "scenes/kit/widgets.h"
#include "scenes/main/main_scene.h"

namespace zirra {

void BuildWordSearchScreens(MainScene& main) {
    for (const char* id : {"levels", "game"}) {
        Screen& screen = main.frame.AddScreen(id);
        Node& title = screen.node().AddChild("title");
        title.SetAnchors({0, 0.7f}, {1, 0.8f});
        kit::Label(title, "text", id, kit::sizes::Title, kit::colors::White);
    }
}

}  // namespace zirra
