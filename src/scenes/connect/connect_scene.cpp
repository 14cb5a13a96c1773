#include "scenes/connect/connect_scene.h"

#include <filesystem>

#include "build_info.h"
#include "engine/data/folders.h"
#include "engine/ui/image.h"
#include "engine/world.h"
#include "wordconnect/pack_table.h"
#include "wordconnect/texts.h"
#include "wordconnect/ui_controller.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra {

namespace {

namespace fs = std::filesystem;

// The dictionary ships among the content; a build keeps the one it made in its own tree.
fs::path WordFile(const fs::path& content) {
    const fs::path shipped = content / "wordconnect" / "words.txt";
    std::error_code error;
    if (fs::is_regular_file(shipped, error)) return shipped;
    return fs::path(kBuildFolder) / "content" / "wordconnect" / "words.txt";
}

void BuildConnect(Scene& scene) {
    ConnectScene connect = HostConnectGame(BuildWordGameScene(scene, kConnectScene, "connect"),
                                           wordconnect::WordConnectGameManager::kDefaultSaveId);
    BuildConnectTopBar(connect);
    BuildConnectMenus(connect);
    BuildConnectGame(connect);
    BuildConnectPopups(connect);
}

}  // namespace

ConnectScene HostConnectGame(WordGameScene frame, const std::string& saveId) {
    ConnectScene connect;
    connect.frame = frame;
    wordconnect::PackList packs;
    fs::path words;
    if (const ContentFolder* content = frame.managers->world().services().Get<ContentFolder>();
        content && !content->path.empty()) {
        packs = wordconnect::ReadPackTable(content->path / "wordconnect");
        words = WordFile(content->path);
    }
    Node& managers = *connect.frame.managers;
    connect.game =
        &managers.AddChild("wordconnect").Add<wordconnect::WordConnectGameManager>(std::move(packs), words, saveId);

    Node& controller = connect.frame.canvas->AddChild("controller");
    controller.Stretch();
    controller.SetAsFirstSibling();
    connect.ui = &controller.Add<wordconnect::UIController>();
    connect.ui->game = connect.game;
    connect.game->uiController = connect.ui;
    if (Node* background = connect.frame.canvas->Find("background")) {
        connect.ui->backgroundImage = background->Get<Image>();
        if (Image* image = background->Get<Image>()) connect.ui->mainBackgroundSprite = image->sprite();
    }
    return connect;
}

void RegisterConnectScene(World& world) {
    world.RegisterScene(kConnectScene, BuildConnect);
}

}  // namespace zirra
