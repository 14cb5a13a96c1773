// The themes panel: the game's title, the three sub-panels of category cards (groups, songs, lyrics), the play
// button (the tutorial on its first press) and the way to the whole category screen.

#include <fmt/core.h>

#include "app/game_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/ui/screen_manager.h"
#include "home/home_manager.h"
#include "scenes/kit/localized.h"
#include "scenes/main/home_scene.h"
#include "scenes/main/word_search_screens.h"
#include "wordsearch/ui/category_list_item.h"
#include "wordsearch/word_search_game_manager.h"

namespace zirra::homescene {

namespace {

using wordsearch::CategoryInfo;
using wordsearch::WordSearchGameManager;

constexpr const char* kSubPanels[3] = {"groups", "songs", "lyrics"};
constexpr Vec2 kCard{470, 330};
constexpr float kGap = 34;

// One category card of the word-search game, placed on the sub-panel's grid.
void CategoryCard(Node& parent, const CategoryInfo& category, Vec2 at) {
    Node& spot = Place(parent, category.saveId, {0.5f, 1}, at, kCard);
    BuildCategoryCard(spot, category.saveId);
}

// The play button: the tutorial the first time, then the next level of the first open theme of the sub-panel.
void Play(HomeScene& scene) {
    home::HomeManager* home = scene.home;
    WordSearchGameManager* game = scene.main->wordSearch;
    GameManager* hub = GameManager::Instance();
    if (!home || !game || !hub) return;
    home->ClickPlay();
    const std::string panel = kSubPanels[std::clamp(home->indexPanelCategoryMenu, 0, 2)];
    const CategoryInfo* first = nullptr;
    for (const CategoryInfo& c : game->CategoryInfos()) {
        if (c.panel != (hub->game_mode == int(HubGameMode::Tutorial) ? std::string("groups") : panel)) continue;
        if (game->IsCategoryLocked(c) || c.levelFiles.empty()) continue;
        if (hub->game_mode == int(HubGameMode::Tutorial)) {
            // The easiest board the game has: the first level of the first theme.
            game->StartLevel(c, 0);
            return;
        }
        if (!first) first = &c;
        if (!game->AllLevelsComplete(c)) {
            game->StartNextLevel(c);
            return;
        }
    }
    if (first) game->StartNextLevel(*first);
}

}  // namespace

void BuildThemesPanel(HomeScene& scene, Node& panel) {
    // The title leaves room for the pet on its left, and stays centred.
    Node& title = Area(panel, "title", {0, 1}, {1, 1}, {200, -150}, {-200, 0});
    kit::Label(title, "text", "Zirra Words", kit::sizes::Title, kit::colors::White);
    Node& tabsSpot = Area(panel, "tabs", {0, 1}, {1, 1}, {60, -320}, {-60, -200});
    Ref<home::HomeManager> home = scene.home;
    kit::TabsParts* tabs = kit::Tabs(tabsSpot, "tabs", {"", "", ""}, [home](int i) {
        if (home) home->SelectBottomPanel_Cartegory(i);
    });
    tabs->node->Stretch();
    const char* tabKeys[3] = {"Home_Groups_ID", "Home_Songs_ID", "Home_Lyrics_ID"};
    for (size_t i = 0; i < 3; ++i) kit::Localize(*tabs->labels[i], tabKeys[i]);

    Node& lists = Area(panel, "lists", {0, 0}, {1, 1}, {0, 190}, {0, -340});
    Ref<Node> subPanels[3];
    for (int s = 0; s < 3; ++s) {
        Node& sub = Area(lists, kSubPanels[s], {0, 0}, {1, 1});
        subPanels[s] = sub;
        Node& content = VerticalScroll(sub, "scroll");
        int index = 0;
        if (WordSearchGameManager* game = scene.main->wordSearch)
            for (const CategoryInfo& c : game->CategoryInfos()) {
                if (c.panel != kSubPanels[s]) continue;
                const int row = index / 2, col = index % 2;
                CategoryCard(content, c,
                             {(col == 0 ? -1.f : 1.f) * (kCard.x + kGap) / 2,
                              -kGap / 2 - kCard.y / 2 - float(row) * (kCard.y + kGap)});
                ++index;
            }
        content.SetSizeDelta({0, float((index + 1) / 2) * (kCard.y + kGap) + kGap});
    }
    scene.home->Panel_ZirraGroups = subPanels[0];
    scene.home->Panel_ZirraSongs = subPanels[1];
    scene.home->Panel_ZirraLyrics = subPanels[2];

    // The two buttons below the cards.
    Node& foot = Area(panel, "buttons", {0, 0}, {1, 0}, {50, 24}, {-50, 24 + kit::sizes::Button});
    Node& play = Area(foot, "play", {0, 0}, {0.48f, 1});
    HomeScene* self = &scene;
    WordsButton(play, "button", "Button_PLAY_ID", kit::Tone::Green, [self] { Play(*self); });
    scene.home->Button_Play_Classic_Home = play;
    Node& all = Area(foot, "all themes", {0.52f, 0}, {1, 1});
    WordsButton(all, "button", "Home_All_Themes_ID", kit::Tone::Violet, [] {
        if (ScreenManager* screens = ScreenManager::Instance()) screens->Show(kCategoriesScreen);
    });
    // The classic play button is never locked here: a new player starts on it.
    scene.home->SubPanel_Unlock_Classic = nullptr;
}

}  // namespace zirra::homescene
