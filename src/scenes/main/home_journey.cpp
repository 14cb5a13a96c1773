// The journey panel: its chest, the gift boxes along the way (one after every fifth level, each paying once),
// the map of the journey's levels, which opens on the player's level, and the play button of that level.

#include <fmt/core.h>

#include <algorithm>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/home_manager.h"
#include "home/lists/drawer_command_panel.h"
#include "home/lists/level_grid.h"
#include "home/lists/recycling_grid_view.h"
#include "scenes/kit/localized.h"
#include "scenes/main/home_lists.h"
#include "scenes/main/home_scene.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::homescene {

namespace {

constexpr int kGiftEvery = 5;
constexpr int kGiftsShown = 5;

// The levels the map offers: the journey's own, or fewer when the hub says so.
int LevelMax(int journeyLevels) {
    const GameManager* hub = GameManager::Instance();
    return hub && hub->levelForYou_LevelMapMax > 0 ? std::min(hub->levelForYou_LevelMapMax, journeyLevels)
                                                   : journeyLevels;
}

// Journey levels won, which is also the index of the next level to play.
int Reached(World& world) {
    const Preferences* store = world.services().Get<Preferences>();
    return store ? std::max(0, store->GetInt("LevelMap_levelForYou")) : 0;
}

std::string GiftKey(int level, int box) {
    return fmt::format("JourneyLevel_{:05}_Reward_{}", level, box);
}

// Gift boxes alternate between the smaller (box 1) and the larger one (box 2).
int GiftBox(int level) {
    return (level / kGiftEvery) % 2 == 1 ? 1 : 2;
}

// The gift box after `level` becomes due once the level is won; true when it still waits to be opened.
bool GiftDue(Preferences& store, int level, int reached) {
    const std::string key = GiftKey(level, GiftBox(level));
    if (reached >= level && !store.HasKey(key)) {
        store.SetInt(key, 0);
        store.Save();
    }
    return store.HasKey(key) && store.GetInt(key) == 0;
}

// The journey's scroll requests count entries from the last level down, as a climbing map lists them; the grid
// lists level 1 first, so entry e is level m - e, the grid's item m - e - 1. The entry comes to the middle of
// the view, as the grid's own scroll to the current level brings it.
home::ListScroller ClimbingEntries(home::RecyclingGridView& grid, int levels) {
    Ref<home::RecyclingGridView> ref(grid);
    auto middle = [](const home::RecyclingGridView& g) {
        const auto* view = g.node().Get<ScrollView>();
        const Node& viewport = view && view->viewport ? *view->viewport : g.node();
        return (viewport.size().y - g.cellSize.y) / 2;
    };
    return {
        [ref, levels] { return ref ? std::min(levels, ref->ItemCount()) : 0; },
        [ref, levels, middle](int entry) {
            if (ref) ref->MovePanelToItemIndex(levels - 1 - entry, middle(*ref));
        },
        [ref, levels, middle](int entry) {
            if (ref) ref->GlidePanelToItemIndex(levels - 1 - entry, middle(*ref));
        },
    };
}

// The map's first showing, once its grid has its size: on the player's level when the home opens on the journey.
struct JourneyFirstShow final : Component {
    Ref<home::HomeManager> home;
    std::function<bool()> shows;
    void Start() override { StartRoutine(Look()); }
    Routine Look() {
        co_await Seconds(0.01f);
        if (home && shows && shows()) home->ShowJourney_Initial();
    }
};

}  // namespace

void BuildJourneyPanel(HomeScene& scene, Node& panel) {
    home::HomeManager* home = scene.home;
    Ref<home::HomeManager> homeRef = *home;
    const int journeyLevels = scene.main->wordSearch ? scene.main->wordSearch->JourneyLevelCount() : 0;
    Ref<Node> chestButton;
    Ref<Text> countText;
    ChestCard(
        scene, panel, "Home_Journey_Chest_ID", "progress_Chest_Journey", -20,
        [homeRef] {
            if (homeRef) homeRef->Show_Reward_Progress_Chest_Journey();
        },
        home->textProgress_Chest_Journey, chestButton, countText);
    home->Button_Progress_Chest_Journey_Reward = chestButton;
    home->text_Progress_Chest_Journey_Reward_Count = nullptr;

    // The next gift boxes along the way: from the first one not yet opened.
    World* world = &panel.world();
    Node& gifts = Area(panel, "gifts", {0, 1}, {1, 1}, {40, -430}, {-40, -290});
    for (int slot = 0; slot < kGiftsShown; ++slot) {
        Node& spot = Area(gifts, fmt::format("gift {}", slot + 1), {float(slot) / kGiftsShown, 0},
                          {float(slot + 1) / kGiftsShown, 1}, {14, 0}, {-14, 0});
        auto button = kit::ChunkyButton(spot, "button", "", kit::Tone::Gold, {});
        button.node->Stretch();
        button.label->SetFontSize(kit::sizes::Small);
        home->GiftBox.push_back(spot);
        Ref<Button> buttonRef = *button.button;
        Ref<Text> labelRef = *button.label;
        auto firstShown = [world, journeyLevels] {
            Preferences* store = world->services().Get<Preferences>();
            const int reached = Reached(*world);
            int level = kGiftEvery;
            // Opened boxes drop off the row, so the row always starts with what is to come.
            while (store && level + kGiftEvery * (kGiftsShown - 1) < journeyLevels &&
                   store->GetInt(GiftKey(level, GiftBox(level)), 0) == 1 && reached >= level)
                level += kGiftEvery;
            return level;
        };
        buttonRef->onClick.Subscribe(*buttonRef, [homeRef, firstShown, slot, world] {
            const int level = firstShown() + slot * kGiftEvery;
            Preferences* store = world->services().Get<Preferences>();
            if (!store || !GiftDue(*store, level, Reached(*world))) return;
            if (GameManager* hub = GameManager::Instance()) hub->levelReward_Granted = level;
            if (homeRef) homeRef->SetIndexReward_Journey(GiftBox(level) == 1 ? 4 : 5);
        });
        auto refresh = [world, firstShown, slot, buttonRef, labelRef] {
            Preferences* store = world->services().Get<Preferences>();
            if (!store || !buttonRef || !labelRef) return;
            const int level = firstShown() + slot * kGiftEvery;
            const bool due = GiftDue(*store, level, Reached(*world));
            const bool taken = store->GetInt(GiftKey(level, GiftBox(level)), 0) == 1;
            buttonRef->SetInteractable(due);
            labelRef->SetText(fmt::format("{} {}", taken ? "✅" : GiftBox(level) == 1 ? "🎁" : "💝", level));
        };
        refresh();
        scene.refreshers.push_back(refresh);
    }

    // The map: the journey's levels, opening on the player's own.
    Node& mapArea = Area(panel, "map", {0, 0}, {1, 1}, {40, 200}, {-40, -450});
    kit::Panel(mapArea, "paper", kit::colors::White.WithAlpha(0.16f), 44);
    Node& mapInside = Area(mapArea, "inside", {0, 0}, {1, 1}, {10, 10}, {-10, -10});
    home::GridViewComplexDemoScript_Home& grid = BuildLevelGrid(
        mapInside,
        [homeRef](int number) {
            if (homeRef) homeRef->OnLevelListItemClicked_Journey_Level(number - 1);
        },
        journeyLevels);
    // Once every level is won there is no current level: the one past the last leaves them all won.
    grid.currentLevel = [world, journeyLevels] { return std::min(Reached(*world), LevelMax(journeyLevels)) + 1; };
    Ref<home::GridViewComplexDemoScript_Home> gridRef = grid;
    home->lists.levelMapToCurrent = [gridRef] {
        if (gridRef) gridRef->Set_ScrollToLevelCurrent();
    };
    home->lists.levelMapPrepare = [gridRef] {
        if (gridRef) gridRef->Set_ScrollToLevelCurrent_Prepare();
    };
    // The journey drawer's requests move the same grid: on the map's first showing, and on the journey tab.
    auto& drawer = mapInside.Add<home::DrawerCommandPanel>();
    if (grid.mLoopGridView) drawer.lists.push_back(ClimbingEntries(*grid.mLoopGridView, journeyLevels));
    Ref<home::DrawerCommandPanel> drawerRef = drawer;
    home->lists.journeyInitialShow = [drawerRef] {
        if (drawerRef) drawerRef->RequestScrollToSpecified_Level_Map_InitialShow();
    };
    home->lists.journeyJump = [drawerRef] {
        if (drawerRef) drawerRef->RequestScrollToSpecified_Level_Map_Home_BottomMenu();
    };
    home->lists.journeySmooth = [drawerRef] {
        if (drawerRef) drawerRef->RequestSmoothScrollToSpecified_Level_Map_Home_BottomMenu();
    };
    auto& firstShow = mapInside.Add<JourneyFirstShow>();
    firstShow.home = homeRef;
    firstShow.shows = [homeRef] {
        return homeRef && homeRef->lists.centredPanel && homeRef->lists.centredPanel() == 2;
    };
    scene.refreshers.push_back([gridRef] {
        if (gridRef) gridRef->Set_Update_onScrollToLevelCurrent();
    });

    // The play button of the next level.
    Node& foot = Area(panel, "play", {0, 0}, {1, 0}, {140, 30}, {-140, 30 + kit::sizes::Button});
    auto play = kit::ChunkyButton(foot, "button", "", kit::Tone::Green, [homeRef, world, journeyLevels] {
        if (homeRef)
            homeRef->OnLevelListItemClicked_Journey_Level(std::min(Reached(*world), LevelMax(journeyLevels) - 1));
    });
    play.node->Stretch();
    home->Button_Play_Journey_Home = foot;
    kit::Localized& caption = kit::Localize(*play.label, "Home_Journey_Play_ID", [world](const std::string& text) {
        return Fill(text, std::to_string(Reached(*world) + 1));
    });
    Ref<kit::Localized> captionRef = caption;
    Ref<Button> playButton = *play.button;
    auto refreshPlay = [world, captionRef, playButton, journeyLevels] {
        if (!captionRef || !playButton) return;
        const bool cleared = Reached(*world) + 1 > LevelMax(journeyLevels);
        captionRef->SetText(cleared ? "Home_Journey_Cleared_ID" : "Home_Journey_Play_ID");
        playButton->SetInteractable(!cleared);
    };
    refreshPlay();
    scene.refreshers.push_back(refreshPlay);
}

}  // namespace zirra::homescene
