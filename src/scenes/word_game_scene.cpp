/*
 * Assembles the node tree and managers that a word-game scene starts from, and returns pointers to
 * them in a small struct. `BuildWordGameScene` has to run first, because the `Add...` calls and
 * `ShowCoinsIn` use the pointers it fills in. The struct can be copied freely, since the scene's
 * nodes hold the managers and the seams themselves.
 */
#include "scenes/word_game_scene.h"

#include "app/app_settings.h"
#include "app/game_manager.h"
#include "build_info.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/currency/coin_animation_manager.h"
#include "framework/currency/currency_manager.h"
#include "framework/label.h"
#include "framework/save/save_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "scenes/kit/widgets.h"

namespace zirra {

void SceneSeams::Awake() {
    world().services().Provide(&seams);
}

// Withdraws the seams only if the world still points at this scene's own. If another scene has
// provided its seams in the meantime, clearing the entry blindly would take away the live ones.
void SceneSeams::OnDestroy() {
    if (world().services().Get<FrameworkSeams>() == &seams) world().services().Provide<FrameworkSeams>(nullptr);
}

Screen& WordGameScene::AddScreen(const std::string& id, bool swipe) {
    Node& node = screens->AddChild(id);
    node.Stretch();
    Screen& screen = node.Add<Screen>();
    screen.id = id;
    screen.showTransition.animate = screen.hideTransition.animate = true;
    screen.showTransition.animationType = screen.hideTransition.animationType =
        swipe ? TransitionInfo::Type::Swipe : TransitionInfo::Type::Fade;
    // The manager gets the address of the component on the new node, so screens are listed in the
    // order they are added.
    screenManager->screens.push_back(&screen);
    return screen;
}

void WordGameScene::AddPopup(const std::string& id, Popup& popup) {
    popupManager->popupInfos.push_back({id, popup});
}

// Connects the balance text and the flying coins to one pill. The currency entry is changed
// through a reference, so the text reaches the manager's own list, and only the entry with id
// `coins` is touched.
CoinAnimationManager& WordGameScene::ShowCoinsIn(Node& pill, Text& value) {
    for (CurrencyInfo& info : currency->currencyInfos)
        if (info.id == "coins") info.settings.currencyText = Label::Of(value);
    Node& flying = canvas->AddChild("flying coins");
    flying.Stretch();
    // Placed directly after the popups among the canvas's children, which puts the coins over
    // them. The index is read after `flying` has been added.
    flying.SetSiblingIndex(popups->SiblingIndex() + 1);
    auto& flight = managers->Add<CoinAnimationManager>();
    flight.coinsText = Label::Of(value);
    flight.animationContainer = flying;
    flight.animateToMarker = pill.Find("icon");
    flight.coinTemplate = [](Node& coin) {
        coin.SetSize({90, 90});
        kit::Glyph(coin, "glyph", "🪙", 80);
    };
    return flight;
}

WordGameScene BuildWordGameScene(Scene& scene, const std::string& name, const std::string& background) {
    WordGameScene frame;
    frame.managers = &scene.AddRoot("managers");
    SaveManager::Settings saving = SaveManager::WordGames();
    // The settings have to be applied before `SaveManager` is added, as it receives them when it
    // is made. Without an `AppSettings` service the word-game defaults stand.
    if (const AppSettings* settings = scene.world().services().Get<AppSettings>()) {
        saving.enableEncryption = settings->saveEncryption;
        saving.key = settings->saveKey;
    }
    frame.saves = &frame.managers->Add<SaveManager>(saving);
    frame.currency = &frame.managers->Add<CurrencyManager>();
    frame.sound = &frame.managers->Add<SoundManager>();
    frame.popupManager = &frame.managers->Add<PopupManager>();
    frame.screenManager = &frame.managers->Add<ScreenManager>();
    // Points into the component, not into `frame`, so the pointer stays good when `frame` is
    // returned by value.
    frame.seams = &frame.managers->Add<SceneSeams>().seams;
    // Every way back through the screens lets the hub see whether the daily reward is due.
    frame.seams->checkDailyReward = [] {
        // The hub is looked up at each call, so a scene running without one simply skips the
        // check.
        if (GameManager* hub = GameManager::Instance()) hub->Check_DailyReward();
    };
    // Only the game's home quits on the back key; every other scene's home leads back to it.
    if (name != "main") {
        // The lambda keeps the world's address instead of the `scene` reference, since it runs
        // long after this function has returned.
        World* world = &scene.world();
        frame.screenManager->onBackFromHome = [world] { world->LoadScene("main"); };
    }

    frame.canvas = &scene.AddRoot(name);
    frame.canvas->Add<Canvas>();
    kit::Background(*frame.canvas, background);
    // Screens are added before popups; this sibling order is what keeps popups on top.
    frame.screens = &frame.canvas->AddChild("screens");
    frame.screens->Stretch();
    frame.popups = &frame.canvas->AddChild("popups");
    frame.popups->Stretch();
    return frame;
}

// The shipped file wins whenever it exists. The build folder is tried only when `content` is the
// very folder the build took as its source content.
std::filesystem::path DictionaryFile(const std::filesystem::path& content) {
    namespace fs = std::filesystem;
    const fs::path shipped = content / "wordconnect" / "words.txt";
    std::error_code error;
    if (fs::is_regular_file(shipped, error)) return shipped;
    // `equivalent` compares the folders themselves, not their spelling. With the error code it
    // returns false instead of throwing when a path does not exist, as the source folder may not
    // on an installed copy.
    if (fs::equivalent(content, kSourceContent, error))
        return fs::path(kBuildFolder) / "content" / "wordconnect" / "words.txt";
    return shipped;  // missing: its reader says so
}

}  // namespace zirra
