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
#include "wordsearch/word_search_game_manager.h"

namespace zirra::homescene {

namespace {

using wordsearch::CategoryInfo;
using wordsearch::WordSearchGameManager;

constexpr const char* kSubPanels[3] = {"groups", "songs", "lyrics"};
constexpr Vec2 kCard{470, 330};
constexpr float kGap = 34;

const CategoryInfo* Find(const WordSearchGameManager& game, const std::string& saveId) {
    for (const CategoryInfo& c : game.CategoryInfos())
        if (c.saveId == saveId) return &c;
    return nullptr;
}

// One category: its picture on its colour, its name, and how far the player got, or its price while locked.
void CategoryCard(HomeScene& scene, Node& parent, const CategoryInfo& category, Vec2 at) {
    Node& card = kit::Card(parent, category.saveId, 40);
    card.SetAnchors({0.5f, 1}, {0.5f, 1});
    card.SetSize(kCard);
    card.SetAnchoredPosition(at);
    Node& top = Area(card, "picture", {0, 0.4f}, {1, 1}, {16, 0}, {-16, -16});
    Image& colour = kit::Panel(top, "face", category.categoryColor, 30);
    Text& glyph = kit::Glyph(top, "glyph", category.icon, 120);
    Node& lock = Place(top, "lock", {1, 1}, {-44, -44}, {64, 64});
    kit::Glyph(lock, "glyph", kit::icons::Lock, 52);
    Node& name = Area(card, "name", {0, 0.2f}, {1, 0.4f}, {16, 0}, {-16, 0});
    kit::Label(name, "text", category.displayName, kit::sizes::Small, kit::colors::Ink);
    Node& foot = Area(card, "progress", {0, 0}, {1, 0.2f}, {40, 16}, {-40, -4});
    kit::BarParts bar = kit::ProgressBar(foot, "bar", kit::colors::Green);
    bar.node->Stretch();
    Node& price = Area(card, "price", {0.2f, 0}, {0.8f, 0.2f}, {0, 12}, {0, -4});
    Text& priceText = kit::Label(price, "text", "", kit::sizes::Tiny, kit::colors::Ink);
    kit::Panel(price, "face", kit::colors::Gold, 30).node().SetAsFirstSibling();

    Ref<WordSearchGameManager> game = scene.main->wordSearch;
    Ref<home::HomeManager> home = scene.home;
    const std::string saveId = category.saveId;
    Ref<Image> colourRef = colour;
    Ref<Node> lockRef = lock, barRef = bar.node, priceRef = price;
    Ref<Text> priceRefText = priceText, glyphRef = glyph;
    auto refresh = [game, saveId, colourRef, lockRef, barRef, priceRef, priceRefText, bar]() mutable {
        WordSearchGameManager* g = game.get();
        const CategoryInfo* c = g ? Find(*g, saveId) : nullptr;
        if (!c || !colourRef) return;
        const bool locked = g->IsCategoryLocked(*c);
        colourRef->SetColor(locked ? kit::colors::Grey : c->categoryColor);
        lockRef->SetActive(locked);
        barRef->SetActive(!locked);
        priceRef->SetActive(locked);
        if (locked) {
            priceRefText->SetText(fmt::format("{} {}", c->lockType == CategoryInfo::LockType::Keys ? "🗝️" : "🪙",
                                              c->unlockAmount));
            return;
        }
        const auto done = g->LastCompletedLevels.find(saveId);
        const int completed = done == g->LastCompletedLevels.end() ? 0 : done->second + 1;
        const int total = std::max<int>(1, int(c->levelFiles.size()));
        bar.Set(float(completed) / float(total), fmt::format("{} / {}", completed, total));
    };
    refresh();
    scene.refreshers.push_back(refresh);
    card.Add<Button>().onClick.Subscribe([game, home, saveId, refresh]() mutable {
        WordSearchGameManager* g = game.get();
        const CategoryInfo* c = g ? Find(*g, saveId) : nullptr;
        if (!c || !home) return;
        if (g->IsCategoryLocked(*c)) {
            if (g->UnlockCategory(*c)) refresh();
            return;
        }
        home->OnLevelListItemClicked_Lyrics_Master(saveId);
    });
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
    Node& title = Area(panel, "title", {0, 1}, {1, 1}, {40, -150}, {-40, 0});
    kit::Label(title, "text", "Zirra Words", kit::sizes::Title, kit::colors::White);
    Node& tabsSpot = Area(panel, "tabs", {0, 1}, {1, 1}, {60, -290}, {-60, -170});
    Ref<home::HomeManager> home = scene.home;
    kit::TabsParts* tabs = kit::Tabs(tabsSpot, "tabs", {"", "", ""}, [home](int i) {
        if (home) home->SelectBottomPanel_Cartegory(i);
    });
    tabs->node->Stretch();
    const char* tabKeys[3] = {"Home_Groups_ID", "Home_Songs_ID", "Home_Lyrics_ID"};
    for (size_t i = 0; i < 3; ++i) kit::Localize(*tabs->labels[i], tabKeys[i]);

    Node& lists = Area(panel, "lists", {0, 0}, {1, 1}, {0, 190}, {0, -310});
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
                CategoryCard(scene, content, c,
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
        if (ScreenManager* screens = ScreenManager::Instance()) screens->Show("categories");
    });
    // The classic play button is never locked here: a new player starts on it.
    scene.home->SubPanel_Unlock_Classic = nullptr;
}

}  // namespace zirra::homescene
