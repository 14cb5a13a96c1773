#include "scenes/main/main_scene.h"

#include "app/game_manager.h"
#include "engine/data/folders.h"
#include "engine/world.h"
#include "framework/ui/screen_manager.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra {

namespace {

void BuildMain(Scene& scene) {
    MainScene main;
    main.frame = BuildWordGameScene(scene, kMainScene, "home");
    Node& node = main.frame.managers->AddChild("wordsearch");
    main.wordSearch = &node.Add<wordsearch::WordSearchGameManager>();
    if (const ContentFolder* content = scene.world().services().Get<ContentFolder>(); content && !content->path.empty())
        main.wordSearch->categoryInfos = wordsearch::LoadCategories(content->path / "wordsearch");
    main.frame.seams->gameMode = [] {
        GameManager* hub = GameManager::Instance();
        return hub ? hub->game_mode : 0;
    };
    main.homeBuildsStore = true;
    BuildWordSearchScreens(main);
    BuildHomeScreens(main);
}

}  // namespace

void RegisterMainScene(World& world) {
    world.RegisterScene(kMainScene, BuildMain);
}

}  // namespace zirra
