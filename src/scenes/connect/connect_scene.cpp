/*
 * Builds the word-connect scene and registers it with the world. The shared word-game frame comes
 * first, then HostConnectGame adds the manager and the controller and links them to each other,
 * and the remaining builders hang the top bar, menus, board and popups on them. That order
 * matters, as those builders use both pointers without checking them.
 */
#include "scenes/connect/connect_scene.h"

#include <filesystem>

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
    // With no content folder the game is still built, only with an empty pack list and an empty
    // dictionary path.
    if (const ContentFolder* content = frame.managers->world().services().Get<ContentFolder>();
        content && !content->path.empty()) {
        packs = wordconnect::ReadPackTable(content->path / "wordconnect");
        words = DictionaryFile(content->path);
    }
    Node& managers = *connect.frame.managers;
    connect.game =
        &managers.AddChild("wordconnect").Add<wordconnect::WordConnectGameManager>(std::move(packs), words, saveId);

    Node& controller = connect.frame.canvas->AddChild("controller");
    controller.Stretch();
    // As first sibling, the canvas-wide controller is drawn behind everything else there.
    controller.SetAsFirstSibling();
    connect.ui = &controller.Add<wordconnect::UIController>();
    connect.ui->game = connect.game;
    connect.game->uiController = connect.ui;
    if (Node* background = connect.frame.canvas->Find("background")) {
        connect.ui->backgroundImage = background->Get<Image>();
        // Keeps the sprite the canvas started with, apart from the image that shows it.
        if (Image* image = background->Get<Image>()) connect.ui->mainBackgroundSprite = image->sprite();
    }
    return connect;
}

void RegisterConnectScene(World& world) {
    world.RegisterScene(kConnectScene, BuildConnect);
}

}  // namespace zirra
