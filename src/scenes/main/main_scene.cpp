#include "scenes/main/main_scene.h"

#include "app/game_manager.h"
#include "engine/data/folders.h"
#include "engine/world.h"
#include "framework/ui/screen_manager.h"
#include "framework/ui/ui_animation.h"
#include "scenes/kit/widgets.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra {

namespace {

// The hub's fly-ins of coins or keys won outside a popup: a shower of the currency that rises towards the bar and
// fades. It waits switched off; switching it on plays it once.
Ref<Node> FlyInBurst(Node& canvas, const char* name, const char* emoji) {
    Node& burst = canvas.AddChild(name);
    burst.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    burst.SetSize({600, 160});
    kit::Glyph(burst, "glyph", emoji, 110);
    burst.SetActive(false);
    return burst;
}

// What the hub calls to restart a burst: off and on again, and up and away over the two seconds of its flight.
std::function<void()> RestartBurst(Ref<Node> burst) {
    return [burst] {
        Node* node = burst.get();
        if (!node) return;
        node->SetActive(false);
        node->SetActive(true);
        constexpr float kFlight = 1.8f, kRise = 700;  // seconds; reference pixels, about the way to the bar
        for (const auto& item : node->children()) {
            UIAnimation::PositionY(*item, 0, kRise, kFlight).Play();
            UIAnimation& fade = UIAnimation::Alpha(*item, 1, 0, kFlight);
            fade.AddFinishedCallback([burst](Node&) {
                if (Node* done = burst.get()) done->SetActive(false);
            });
            fade.Play();
        }
    };
}

void BuildMain(Scene& scene) {
    MainScene main;
    main.frame = BuildWordGameScene(scene, kMainScene, "home");
    Node& node = main.frame.managers->AddChild("wordsearch");
    main.wordSearch = &node.Add<wordsearch::WordSearchGameManager>();
    if (const ContentFolder* content = scene.world().services().Get<ContentFolder>(); content && !content->path.empty())
        main.wordSearch->categoryInfos = wordsearch::LoadCategories(content->path / "wordsearch");
    if (GameManager* hub = GameManager::Instance()) {
        hub->journeyLevels = main.wordSearch->JourneyLevelCount();
        hub->Check_Journey_Levels();
    }
    main.frame.seams->gameMode = [] {
        GameManager* hub = GameManager::Instance();
        return hub ? hub->game_mode : 0;
    };
    main.homeBuildsStore = true;
    BuildWordSearchScreens(main);
    BuildHomeScreens(main);
    main.wordSearch->effectCoinsAttraction = FlyInBurst(*main.frame.canvas, "coins fly-in", "🪙🪙🪙");
    main.wordSearch->effectKeysAttraction = FlyInBurst(*main.frame.canvas, "keys fly-in", "🗝️🗝️🗝️");
    if (GameManager* hub = GameManager::Instance()) {
        hub->restartCoinEffect = RestartBurst(main.wordSearch->effectCoinsAttraction);
        hub->restartKeyEffect = RestartBurst(main.wordSearch->effectKeysAttraction);
    }
}

}  // namespace

void RegisterMainScene(World& world) {
    world.RegisterScene(kMainScene, BuildMain);
}

}  // namespace zirra
