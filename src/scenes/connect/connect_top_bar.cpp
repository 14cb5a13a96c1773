// The bar over every word-connect screen: the back button, the titles of the screen shown and the coins.

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/ui/screen_manager.h"
#include "scenes/connect/connect_scene.h"
#include "scenes/kit/widgets.h"
#include "wordconnect/coin_controller.h"
#include "wordconnect/ui_controller.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra {

namespace {

// The counter starts at the balance; from then on it follows the coins the game pays and spends.
class ShowBalanceOnStart final : public Component {
public:
    Ref<wordconnect::CoinController> counter;
    Ref<wordconnect::WordConnectGameManager> game;

protected:
    void Start() override {
        if (counter && game) counter->SetCoinsText(game->Coins());
    }
};

// The back button takes presses only where it shows: it is faded out on the home screen.
class BackButtonFollowsScreens final : public Component {
public:
    Ref<CanvasGroup> group;

protected:
    void Start() override {
        if (!ScreenManager::Exists()) return;
        ScreenManager& screens = *ScreenManager::Instance();
        Follow(screens.CurrentScreenId().empty() ? screens.HomeScreenId() : screens.CurrentScreenId());
        screens.OnSwitchingScreens.Subscribe(*this, [this](const std::string&, const std::string& to) { Follow(to); });
    }

private:
    void Follow(const std::string& screen) {
        const bool home = ScreenManager::Exists() && screen == ScreenManager::Instance()->HomeScreenId();
        if (group) {
            group->blocksRaycasts = !home;
            group->SetInteractable(!home);
        }
    }
};

// A title line of the bar, faded in and out by the controller; its own group keeps it where a fade leaves it.
Text& Title(Node& bar, const char* name, float y, float size) {
    Node& line = bar.AddChild(name);
    line.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    line.SetSize({560, size * 1.3f});
    line.SetAnchoredPosition({0, y});
    Text& text = kit::Label(line, "text", "", size, kit::colors::White);
    text.node().Add<CanvasGroup>().SetAlpha(0);
    text.SetShadow({0, -4}, kit::colors::Ink.WithAlpha(0.35f));
    return text;
}

}  // namespace

void BuildConnectTopBar(ConnectScene& connect) {
    Node& canvas = *connect.frame.canvas;
    Node& bar = canvas.AddChild("top bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetSizeDelta({0, 190});
    bar.SetSiblingIndex(connect.frame.popups->SiblingIndex());
    connect.topBar = &bar;
    wordconnect::UIController& ui = *connect.ui;

    Node& back = bar.AddChild("back");
    back.SetAnchors({0, 0.5f}, {0, 0.5f});
    back.SetSize({120, 120});
    back.SetAnchoredPosition({100, 0});
    CanvasGroup& backGroup = back.Add<CanvasGroup>();
    backGroup.SetAlpha(0);
    back.Add<BackButtonFollowsScreens>().group = backGroup;
    kit::RoundButton(back, "button", kit::icons::Back, kit::Tone::Glass, [] {
        if (ScreenManager::Exists()) ScreenManager::Instance()->Back();
    }).node->Stretch();
    ui.topBarBackButton = back;

    ui.topBarPackText = Title(bar, "pack", 30, kit::sizes::Heading);
    ui.topBarCategoryText = Title(bar, "category", -40, kit::sizes::Small);
    ui.topBarLevelText = Title(bar, "level", 0, kit::sizes::Heading);

    auto coins = kit::Pill(bar, "coins", "🪙", "0");
    coins.node->SetAnchors({1, 0.5f}, {1, 0.5f});
    coins.node->SetPivot({1, 0.5f});
    coins.node->SetAnchoredPosition({-40, 0});
    coins.node->SetSize({280, 100});

    Node& layer = canvas.AddChild("coin layer");
    layer.Stretch();
    connect.coinLayer = &layer;
    auto& counter = coins.node->Add<wordconnect::CoinController>();
    counter.coinsText = *coins.value;
    counter.animateTo = coins.node->Find("icon");
    counter.animationContainer = layer;
    counter.coinPrefab = [](Node& coin) {
        coin.SetSize({72, 72});
        kit::Glyph(coin, "glyph", "🪙", 64);
    };
    connect.game->coinController = counter;
    auto& start = bar.Add<ShowBalanceOnStart>();
    start.counter = counter;
    start.game = connect.game;
}

}  // namespace zirra
