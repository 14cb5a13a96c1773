// The home screen "main": the top bar, the five panels that swipe side by side, the bottom navigation, and the
// bindings between the home controller, the word-search manager and the hub.

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/ads_manager.h"
#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/input/pointer_events.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen.h"
#include "framework/ui/screen_manager.h"
#include "home/effects/hand_touch.h"
#include "home/home_manager.h"
#include "home/lists/swipe_snap_pager.h"
#include "home/reward_granted_popup.h"
#include "scenes/kit/localized.h"
#include "scenes/main/home_lists.h"
#include "scenes/main/home_scene.h"
#include "services/ads.h"
#include "wordsearch/character_grid.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra {

namespace homescene {

std::string Fill(const std::string& text, const std::string& value) {
    std::string out = text;
    if (const size_t at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, value);
    return out;
}

Node& Area(Node& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors(anchorMin, anchorMax);
    node.SetOffsets(offsetMin, offsetMax);
    return node;
}

Node& Place(Node& parent, std::string name, Vec2 anchor, Vec2 center, Vec2 size) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors(anchor, anchor);
    node.SetSize(size);
    node.SetAnchoredPosition(center);
    return node;
}

Node& VerticalScroll(Node& parent, std::string name) {
    Node& view = parent.AddChild(std::move(name));
    view.Stretch();
    return *kit::ScrollArea(view).content;
}

Text& Words(Node& parent, std::string name, const std::string& key, float size, Color color, HorizontalAlign align) {
    Text& text = kit::Label(parent, std::move(name), "", size, color, align);
    kit::Localize(text, key);
    return text;
}

kit::ButtonParts WordsButton(Node& parent, std::string name, const std::string& key, kit::Tone tone,
                             std::function<void()> onClick, const std::string& icon) {
    kit::ButtonParts parts = kit::ChunkyButton(parent, std::move(name), "", tone, std::move(onClick), icon);
    parts.node->Stretch();
    kit::Localize(*parts.label, key);
    return parts;
}

}  // namespace homescene

namespace {

using homescene::Area;
using homescene::HomeScene;
using homescene::Place;

constexpr float kTopBar = 190;  // canvas units
constexpr float kNavBar = 196;
constexpr int kPanels = 5;
constexpr const char* kPanelKey = "home_panel";  // the panel the player left, kept for their return

// Shows a currency's amount, and changes with it.
class AmountLabel final : public Component {
public:
    std::string currency;
    Ref<Text> text;

protected:
    void Update() override {
        const CurrencyManager* currencies = CurrencyManager::Instance();
        const int amount = currencies ? currencies->GetAmount(currency) : 0;
        if (amount == shown_) return;
        shown_ = amount;
        if (Text* t = text.get()) t->SetText(std::to_string(amount));
    }

private:
    int shown_ = -1;
};

// The first press of the themes' play button is the tutorial: an easy board with the tap hint, a pressing hand
// and its growing ring, over the first letter of its first word until that word is found. Winning it ends the
// tutorial.
class TutorialWatch final : public Component {
public:
    Ref<wordsearch::WordSearchGameManager> game;

protected:
    void Update() override {
        const GameManager* hub = GameManager::Instance();
        wordsearch::WordSearchGameManager* g = game.get();
        const bool tutorial = hub && g && hub->game_mode == int(HubGameMode::Tutorial) && g->ActiveBoard;
        if (!tutorial) {
            ShowHint(false);
            board_ = nullptr;
            return;
        }
        if (g->ActiveBoard.get() != board_) board_ = g->ActiveBoard.get();
        const bool hinting =
            g->BoardActive() && !board_->words.empty() && !board_->foundWords.contains(board_->words.front());
        const wordsearch::CharacterGridItem* letter = hinting ? FirstLetter(*g) : nullptr;
        ShowHint(letter != nullptr);
        if (letter) PlaceHint(*g->characterGrid, *letter);
        if (board_->Complete())
            if (Preferences* store = world().services().Get<Preferences>();
                store && store->GetInt("complete_the_tutorial") != 1) {
                store->SetInt("complete_the_tutorial", 1);
                store->Save();
            }
    }

private:
    // The cell of the first word's first letter, wherever the word runs from.
    const wordsearch::CharacterGridItem* FirstLetter(const wordsearch::WordSearchGameManager& g) const {
        const wordsearch::CharacterGrid* grid = g.characterGrid.get();
        if (!grid) return nullptr;
        const std::string& word = board_->words.front();
        for (const auto& placed : board_->wordPlacements) {
            if (placed.word.size() != word.size()) continue;
            wordsearch::Cell cell = placed.startingPosition;
            if (placed.word != word) {
                if (std::string(placed.word.rbegin(), placed.word.rend()) != word) continue;
                const int last = int(word.size()) - 1;
                cell = {cell.row + last * placed.verticalDirection, cell.col + last * placed.horizontalDirection};
            }
            const auto& items = grid->characterItems();
            if (cell.row < 0 || cell.row >= int(items.size()) || cell.col < 0 ||
                cell.col >= int(items[size_t(cell.row)].size()))
                return nullptr;
            return items[size_t(cell.row)][size_t(cell.col)].get();
        }
        return nullptr;
    }

    // The hint lies over the grid, above its letters, and takes no press: the drag goes to the grid.
    void PlaceHint(wordsearch::CharacterGrid& grid, const wordsearch::CharacterGridItem& letter) {
        if (!hint_) {
            Node& hint = grid.node().AddChild("tap hint");
            hint.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            Node& pointer = hint.AddChild("pointer");
            pointer.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            kit::Panel(pointer, "ring", kit::colors::Violet.WithAlpha(0.35f), 1000).SetRaycastTarget(false);
            pointer.child(0).Stretch();
            Node& hand = hint.AddChild("hand");
            hand.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            hand.SetPivot({0.35f, 0.9f});  // the fingertip
            kit::Glyph(hand, "glyph", "👆", 150).SetRaycastTarget(false);
            hand.child(0).Stretch();
            auto& touch = hint.Add<home::HandTouch>();
            touch.HandImage = hand;
            touch.PointerImage = pointer;
            hint_ = hint;
            pointer_ = pointer;
            hand_ = hand;
        }
        const float cell = std::max(grid.currentCellSize(), 40.f);
        if (Node* pointer = pointer_.get()) pointer->SetSize({cell * 0.4f, cell * 0.4f});
        if (Node* hand = hand_.get()) {
            hand->SetSize({cell * 1.1f, cell * 1.1f});
            hand->SetAnchoredPosition({cell * 0.05f, -cell * 0.15f});
        }
        if (Node* hint = hint_.get()) {
            if (hint->parent() && hint->SiblingIndex() + 1 != int(hint->parent()->childCount()))
                hint->SetAsLastSibling();
            hint->SetWorldPosition(letter.node().WorldRect().center());
        }
    }

    void ShowHint(bool on) {
        if (Node* hint = hint_.get(); hint && hint->activeSelf() != on) hint->SetActive(on);
    }

    const wordsearch::Board* board_ = nullptr;
    Ref<Node> hint_, pointer_, hand_;
};

// Keeps the builders' shared record for as long as the home lives.
class SceneOwner final : public Component {
public:
    std::unique_ptr<HomeScene> scene;
};

// Each time the home shows again: the journey's reach follows the levels won, the hub's mode is the centred
// panel's, and every progress display reads afresh.
class HomeReturn final : public Component {
public:
    Ref<SceneOwner> owner;
    Ref<home::HomeManager> home;
    Ref<wordsearch::WordSearchGameManager> game;

protected:
    void OnEnable() override {
        Preferences* store = world().services().Get<Preferences>();
        if (store && game) {
            const auto won = game->LastCompletedLevels.find(wordsearch::kJourneySaveId);
            if (won != game->LastCompletedLevels.end()) {
                const int reached = won->second + 1;
                if (reached > store->GetInt("LevelMap_levelForYou")) store->SetInt("LevelMap_levelForYou", reached);
                if (reached > store->GetInt("ReachedLevel")) store->SetInt("ReachedLevel", reached);
                store->Save();
            }
        }
        if (home && started_) home->SetBottomPanelCentered();
        if (started_) AskForRate();
        Refresh();
    }
    void Refresh() {
        if (SceneOwner* o = owner.get(); o && o->scene) o->scene->RefreshAll();
    }
    void Start() override { started_ = true; }
    // A reward that arms the rate prompt asks for it once the player is home again.
    static void AskForRate() {
        PopupManager* popups = PopupManager::Instance();
        auto* reward =
            popups ? dynamic_cast<home::RewardGrantedPopup*>(popups->GetPopupById(home::kRewardGrantedPopup)) : nullptr;
        if (!reward || !reward->switchForRate) return;
        reward->Check_RateGamePopup();
        reward->switchForRate = false;
    }

private:
    bool started_ = false;
};

// A timed board keeps the seconds it has left whenever the player leaves it: by any switch away from the game
// screen (a home, back or menu button, or the back key in any mode), and when the app pauses or quits mid-level.
class TimeLeftKeeper final : public Component {
public:
    Ref<wordsearch::WordSearchGameManager> game;

    void Watch(ScreenManager& screens) {
        screens.OnSwitchingScreens.Subscribe(
            *this, [self = Ref<TimeLeftKeeper>(this)](const std::string& from, const std::string&) {
                if (TimeLeftKeeper* keeper = self.get(); keeper && from == kGameScreen) keeper->Store();
            });
    }

protected:
    void OnPause(bool paused) override {
        if (!OnBoard()) return;
        if (paused)
            Store();
        else if (game)
            game->StartTimer_TimeAttack();
    }
    void OnQuit() override {
        if (OnBoard()) Store();
    }

private:
    static constexpr const char* kGameScreen = "game";
    static bool OnBoard() {
        ScreenManager* screens = ScreenManager::Instance();
        return screens && screens->CurrentScreenId() == kGameScreen;
    }
    void Store() {
        if (game) game->StopTimer_TimeAttack();
    }
};

// Leaving the scene puts the hub back to the themes' mode.
class ModeReset final : public Component {
protected:
    void OnDestroy() override {
        if (GameManager* hub = GameManager::Instance()) hub->game_mode = 0;
    }
};

// The game screen follows the mode of the board it opens on: a journey or daily launch has chosen its picture
// and caption, a challenge keeps its caption over the plain background, and a themed board (or the tutorial) has
// neither, so that nothing of an earlier mode's board stays behind.
class ModeBackground final : public Component {
public:
    void Watch(ScreenManager& screens, Node& themed, Text& caption) {
        themed_ = themed;
        caption_ = caption;
        screens.OnSwitchingScreens.Subscribe(
            *this, [self = Ref<ModeBackground>(this)](const std::string&, const std::string& to) {
                if (ModeBackground* watch = self.get(); watch && to == kGameScreen) watch->Follow();
            });
    }

private:
    static constexpr const char* kGameScreen = "game";
    void Follow() {
        const GameManager* hub = GameManager::Instance();
        const int mode = hub ? hub->game_mode : 0;
        if (mode == int(HubGameMode::Journey) || mode == int(HubGameMode::DailyChallenge)) return;
        if (Node* themed = themed_.get()) themed->SetActive(false);
        if (mode == int(HubGameMode::Challenge)) return;
        if (Text* caption = caption_.get()) caption->SetText("");
    }
    Ref<Node> themed_;
    Ref<Text> caption_;
};

// The mode caption's dark chip, fitted to its text, which keeps the caption's colour readable on any sky. While
// it shows, it stands for the bar's title: the name there would only say the same again.
class ModeChip final : public Component {
public:
    void Watch(Text& caption, Node& chip, Node* name) {
        caption_ = caption;
        chip_ = chip;
        if (name) name_ = *name;
        chip.SetActive(false);
    }

protected:
    // Off the board (another screen shows) the bar's name is its own again.
    void OnDisable() override {
        if (Node* chip = chip_.get()) chip->SetActive(false);
        if (Node* name = name_.get()) name->SetActive(true);
    }
    void Update() override {
        Text* caption = caption_.get();
        Node* chip = chip_.get();
        if (!caption || !chip) return;
        // The screens fade rather than switch off, so the board's caption outlives it: only the board counts.
        const ScreenManager* screens = ScreenManager::Instance();
        const bool onBoard = screens && screens->CurrentScreenId() == "game";
        const bool shown = onBoard && !caption->text().empty();
        if (shown != chip->activeSelf()) {
            chip->SetActive(shown);
            if (Node* name = name_.get()) name->SetActive(!shown);
        }
        if (!shown) return;
        constexpr float kPad = 36;  // canvas units each side of the text
        const float width = std::min(caption->layout().width + 2 * kPad, node().size().x);
        chip->SetAnchors({0.5f, 0}, {0.5f, 1});
        chip->SetOffsets({-width / 2, 0}, {width / 2, 0});
    }

private:
    Ref<Text> caption_;
    Ref<Node> chip_;
    Ref<Node> name_;
};

// The first descendant of `node` called `name`.
Node* FindNamed(Node& node, const std::string& name) {
    for (const auto& child : node.children()) {
        if (child->name() == name) return child.get();
        if (Node* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

// The game screen's themed backgrounds: a picture over its plain one, which the launches choose by level.
void BindGameBackgrounds(HomeScene& scene) {
    Node* game = scene.main->frame.screens->Find("game");
    Node* plain = game ? game->Find("background") : nullptr;
    if (!plain) return;
    Node& themed = game->AddChild("themed background");
    themed.Stretch();
    themed.SetSiblingIndex(plain->SiblingIndex() + 1);
    Image& image = themed.Add<Image>();
    image.SetRaycastTarget(false);
    themed.SetActive(false);
    home::HomeManager& home = *scene.home;
    home.imageGamePlayBG_Top = image;
    static constexpr Color kBottoms[] = {
        kit::colors::Green, kit::colors::Orange, kit::colors::Blue, kit::colors::Pink,   kit::colors::Green,
        kit::colors::Blue,  kit::colors::Violet, kit::colors::Gold, kit::colors::Violet, kit::colors::Ink};
    for (int i = 0; i < 10; ++i) {
        home.spriteGamePlayBG_Top.push_back("game-" + std::to_string(i + 1));
        home.colorGamePlayBG_Bottom.push_back(kBottoms[i]);
    }
    scene.main->frame.screenManager->imageGamePlayBGTop = themed;
    // What kind of board this is ("CHALLENGE", "DAILY: ..."), as the bar's title: a challenge or daily board
    // has no level number there. Empty on a themed or journey board, whose bar names its level.
    Node& caption = Area(*game, "mode", {0, 1}, {1, 1}, {200, -150}, {-330, -40});
    Node& chip = caption.AddChild("chip");
    kit::Panel(chip, "face", kit::colors::Ink.WithAlpha(0.85f), 40).SetRaycastTarget(false);
    Text& captionText = kit::Label(caption, "text", "", kit::sizes::Heading * 0.7f, kit::colors::White);
    home.text_GameModeInfo = captionText;
    // The word games' bar sits beside the screens, under the scene's top node.
    Node* top = game->parent() ? game->parent()->parent() : nullptr;
    Node* bar = top ? top->Find("top bar/away/title/name") : nullptr;
    caption.Add<ModeChip>().Watch(captionText, chip, bar ? bar->Find("text") : nullptr);
    game->Add<ModeBackground>().Watch(*scene.main->frame.screenManager, themed, *home.text_GameModeInfo);
}

// The player's pet on the home and beside the board, and the shop where another is chosen.
void BuildPets(HomeScene& scene) {
    BuildPetShopPopup(*scene.main, {});
    // Left of the centred title and above the tabs (see the themes panel).
    Node& spot = Place(*scene.panel[0], "pet", {0, 1}, {100, -97}, {180, 194});
    BuildHomePetDisplay(spot, [] {
        if (PopupManager* popups = PopupManager::Instance()) popups->Show(kPetShopPopup);
    });
    if (Node* game = scene.main->frame.screens->Find("game"))
        if (Node* beside = FindNamed(*game, "pet")) BuildGamePetDisplay(*beside);
}

void BuildTopBar(HomeScene& scene) {
    Node& bar = Area(*scene.root, "top bar", {0, 1}, {1, 1}, {0, -kTopBar}, {0, 0});
    auto coins = kit::Pill(bar, "coins", "🪙", "0");
    coins.node->SetAnchors({0, 0.5f}, {0, 0.5f});
    coins.node->SetAnchoredPosition({40 + coins.node->size().x / 2, 0});
    auto& coinAmount = coins.node->Add<AmountLabel>();
    coinAmount.currency = "coins";
    coinAmount.text = coins.value;
    auto keys = kit::Pill(bar, "keys", "🗝️", "0");
    keys.node->SetAnchors({0, 0.5f}, {0, 0.5f});
    keys.node->SetAnchoredPosition({70 + coins.node->size().x * 1.5f, 0});
    auto& keyAmount = keys.node->Add<AmountLabel>();
    keyAmount.currency = "keys";
    keyAmount.text = keys.value;
    Ref<home::HomeManager> home = scene.home;
    // A press on either pill opens the store.
    for (Node* pill : {coins.node, keys.node}) {
        Node& hit = pill->AddChild("hit");
        hit.Stretch();
        hit.Add<Image>().SetColor(kit::colors::White.WithAlpha(0));
        hit.Add<Button>().onClick.Subscribe([home] {
            if (home) home->Show_popup_coins_shop();
        });
    }
    struct Round {
        const char* name;
        const char* glyph;
        std::function<void()> press;
    };
    const Round rounds[] = {
        {"settings", kit::icons::Settings,
         [home] {
             if (home) home->Click_Settings();
         }},
        {"games", kit::icons::Games,
         [] {
             if (PopupManager* p = PopupManager::Instance()) p->Show("more_games");
         }},
        {"daily reward", "🎁",
         [home] {
             if (home) home->ShowCalendar();
         }},
    };
    float x = -40 - 60;
    for (const Round& r : rounds) {
        Node& spot = Place(bar, r.name, {1, 0.5f}, {x, 0}, {120, 120});
        kit::RoundButton(spot, "button", r.glyph, kit::Tone::Glass, r.press).node->Stretch();
        x -= 140;
    }
}

}  // namespace

void BuildHomeScreens(MainScene& main) {
    Screen& screen = main.frame.AddScreen("main");
    auto* scene = new HomeScene();
    scene->frame = main;
    Node& root = screen.node().AddChild("home");
    root.Stretch();
    root.SetActive(false);  // the controller starts once every part is in place
    scene->root = &root;
    home::HomeManager& home = root.Add<home::HomeManager>();
    scene->home = &home;
    home.HomeScreenCanvas = root;
    main.frame.screenManager->homeScreenCanvas = root;

    // The panels between the bars, side by side in the pager.
    Node& viewport = Area(root, "panels", {0, 0}, {1, 1}, {0, kNavBar}, {0, -kTopBar});
    home::SwipeSnapPager& pager = BuildHomePager(viewport, kPanels);
    scene->panels = &viewport;
    for (int i = 0; i < kPanels; ++i) scene->panel.push_back(&PagerPage(pager, i));
    BuildTopBar(*scene);

    const std::vector<kit::NavItem> items = {{"🎵", ""}, {"⚡", ""}, {"🗺️", ""}, {"🗓️", ""}, {"🏆", ""}};
    Ref<home::SwipeSnapPager> pagerRef = pager;
    Ref<home::HomeManager> homeRef = home;
    kit::TabsParts* nav = kit::NavBar(root, "nav", items, [pagerRef, homeRef](int i) {
        if (pagerRef) pagerRef->SelectPage(i);
        // The journey tab brings the map to the player's level: at once near it, then gliding onto it.
        if (i == 2 && homeRef) homeRef->Detach(homeRef->Async_DrawerCommandPanel_Journey_BottomMenu(0.25f));
    });
    const char* tabKeys[kPanels] = {"Home_Tab_Themes_ID", "Home_Tab_Challenge_ID", "Home_Tab_Journey_ID",
                                    "Home_Tab_Daily_ID", "Home_Tab_Records_ID"};
    for (int i = 0; i < kPanels; ++i) kit::Localize(*nav->labels[size_t(i)], tabKeys[i]);

    Ref<Node> navNode = *nav->node;
    pager.onPageChanged = [homeRef, nav, navNode](int i) {
        if (navNode) nav->Select(i, false);  // the bar's parts live as long as its node
        if (!homeRef) return;
        homeRef->SetBottomPanelCentered();
        // While the scene is built the map has no size yet; its own first showing takes over then.
        if (i == 2 && homeRef->node().activeInHierarchy()) homeRef->ShowJourney_Initial();
        // Kept with the store's next save (the host saves on pause and on quit): writing the file here would
        // cost a swipe's frame more than the frame itself.
        if (Preferences* store = homeRef->world().services().Get<Preferences>()) store->SetInt(kPanelKey, i);
    };
    home.lists.centredPanel = [pagerRef] { return pagerRef ? pagerRef->currentPage() : 0; };
    home.lists.pageToPanel = [pagerRef](int i) {
        if (pagerRef) pagerRef->SelectPage(i);
    };

    // The framework's calls upwards.
    FrameworkSeams& seams = *main.frame.seams;
    // (The countdown's resume is the word-search screens': it waits for the last popup over the board.)
    seams.consentFormApplies = [] {
        const TVM_AdsManager* ads = TVM_AdsManager::Instance();
        return ads && ads->IsCmpApplicable();
    };

    homescene::BuildThemesPanel(*scene, *scene->panel[0]);
    homescene::BuildChallengePanel(*scene, *scene->panel[1]);
    homescene::BuildJourneyPanel(*scene, *scene->panel[2]);
    homescene::BuildDailyPanel(*scene, *scene->panel[3]);
    homescene::BuildRecordsPanel(*scene, *scene->panel[4]);
    homescene::BuildHomePopups(*scene);
    BindGameBackgrounds(*scene);
    BuildPets(*scene);

    // The player comes back to the panel they left.
    if (const Preferences* store = root.world().services().Get<Preferences>()) {
        const int left = std::clamp(store->GetInt(kPanelKey), 0, kPanels - 1);
        pager.SelectPage(left, false);
        nav->Select(left, false);
    }

    auto& back = root.Add<HomeReturn>();
    back.home = home;
    back.game = main.wordSearch;
    // The chests' buttons follow their points, which a paid reward has just lowered.
    scene->refreshers.push_back([homeRef] {
        if (!homeRef) return;
        homeRef->Check_Slider_Progress_Chest_Challenge();
        homeRef->Check_Slider_Progress_Chest_Journey();
    });
    SceneOwner& owner = root.Add<SceneOwner>();
    owner.scene.reset(scene);
    back.owner = owner;
    home.onRewardClosed = [ownerRef = Ref<SceneOwner>(owner)] {
        if (SceneOwner* o = ownerRef.get(); o && o->scene) o->scene->RefreshAll();
    };

    main.frame.managers->Add<TutorialWatch>().game = main.wordSearch;
    if (ScreenManager* screens = main.frame.screenManager) {
        TimeLeftKeeper& keeper = main.frame.managers->Add<TimeLeftKeeper>();
        keeper.game = main.wordSearch;
        keeper.Watch(*screens);
    }
    main.frame.managers->Add<ModeReset>();

    root.SetActive(true);
}

}  // namespace zirra
