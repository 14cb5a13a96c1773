// The challenge panel: the challenge chest, the numbered challenge levels (a won one replays for a video) and
// the eighteen song challenges.

#include <fmt/core.h>

#include "engine/data/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/home_manager.h"
#include "home/home_rules.h"
#include "scenes/kit/localized.h"
#include "scenes/main/home_lists.h"
#include "scenes/main/home_scene.h"

namespace zirra::homescene {

namespace {

// The number of levels sets both the loop and the height of the scrolled content, so a change here
// needs no other edit to the layout.
constexpr int kChallengeLevels = 30;
constexpr int kPerRow = 5;
constexpr float kCell = 170;

}  // namespace

// A chest that fills with won boards: its bar, its count and the button that opens it.
Node& ChestCard(HomeScene& scene, Node& parent, const char* titleKey, const char* key, float top,
                std::function<void()> open, Ref<Text>& progressText, Ref<Node>& button, Ref<Text>& count) {
    // The last three parameters are outputs: the bar's label, the node of the open button and its
    // count label. The caller can use them once this returns.
    Node& card = kit::Card(parent, "chest", 40);
    card.SetAnchors({0, 1}, {1, 1});
    // The card hangs from the top of the panel and is 250 high: with top at -20 it ends 270 below
    // the edge. The tabs start at 300 and the views at 440.
    card.SetOffsets({40, top - 250}, {-40, top});
    Node& icon = Area(card, "icon", {0, 0}, {0, 1}, {20, 20}, {200, -20});
    kit::Glyph(icon, "glyph", "🧰", 130);
    Node& title = Area(card, "title", {0, 0.55f}, {1, 1}, {220, 0}, {-40, -20});
    Words(title, "text", titleKey, kit::sizes::Body, kit::colors::Ink, HorizontalAlign::Left);
    Node& barSpot = Area(card, "bar", {0, 0}, {1, 0.55f}, {220, 40}, {-300, -10});
    kit::BarParts bar = kit::ProgressBar(barSpot, "bar", kit::colors::Gold);
    bar.node->Stretch();
    progressText = bar.label;
    Node& openSpot = Area(card, "open", {1, 0}, {1, 0.55f}, {-270, 30}, {-30, 0});
    auto parts = kit::ChunkyButton(openSpot, "button", "", kit::Tone::Green, std::move(open));
    parts.node->Stretch();
    button = openSpot;
    count = *parts.label;
    World* world = &card.world();
    const std::string pref = key;
    // Reads the store on each call, so the bar and the caption follow the saved count. Without a
    // store the progress is that of 0.
    auto chests = [world, pref] {
        const Preferences* store = world->services().Get<Preferences>();
        return home::ChestProgressOf(store ? store->GetInt(pref) : 0);
    };
    kit::Localized& caption = kit::Localize(*parts.label, "Home_Chest_Open_ID", [chests](const std::string& text) {
        return Fill(text, std::to_string(chests().chests));
    });
    Ref<kit::Localized> captionRef = caption;
    auto refresh = [chests, bar, captionRef]() mutable {
        // The caption stands for the whole card here: once it is gone the bar is gone too, and the
        // refresher does nothing.
        if (!captionRef) return;
        const home::ChestProgress p = chests();
        // The bar is capped at full, because enough saved wins can take the slider value past 1.
        bar.Set(std::min(1.f, p.slider), p.label);
        captionRef->Refresh();
    };
    scene.refreshers.push_back(refresh);
    refresh();
    return card;
}

void BuildChallengePanel(HomeScene& scene, Node& panel) {
    home::HomeManager* home = scene.home;
    // The scene's home must be set before the panel is built, since it is dereferenced here. The
    // callbacks keep a Ref, which they test at the press.
    Ref<home::HomeManager> homeRef = *home;
    Ref<Node> chestButton;
    Ref<Text> countText;
    ChestCard(
        scene, panel, "Home_Challenge_Chest_ID", "progress_Chest_Challenge", -20,
        [homeRef] {
            if (homeRef) homeRef->Show_Reward_Progress_Chest_Challenge();
        },
        home->textProgress_Chest_Challenge, chestButton, countText);
    // Must follow ChestCard, which fills chestButton.
    home->Button_Progress_Chest_Challenge_Reward = chestButton;
    // The refresher writes the localised caption with the count.
    home->text_Progress_Chest_Challenge_Reward_Count = nullptr;

    // The numbered challenge levels.
    Node& levelsView = Area(panel, "levels", {0, 0}, {1, 1}, {40, 20}, {-40, -440});
    Node& content = VerticalScroll(levelsView, "scroll");
    World* world = &panel.world();
    float y = -20;
    for (int n = 1; n <= kChallengeLevels; ++n) {
        // Counts from 0 in rows of five, centred on the content. Level 7 is row 1, column 1, so
        // its x is (1 - 2) * 190 = -190 and its y is -20 - 85 - 190 = -295.
        const int row = (n - 1) / kPerRow, col = (n - 1) % kPerRow;
        Node& spot =
            Place(content, fmt::format("level {}", n), {0.5f, 1},
                  {(float(col) - (kPerRow - 1) / 2.f) * (kCell + 20), y - kCell / 2 - float(row) * (kCell + 20)},
                  {kCell, kCell});
        auto parts = kit::ChunkyButton(spot, "button", std::to_string(n), kit::Tone::Violet, [homeRef, n] {
            if (homeRef) homeRef->Click_Challenge_Level(n);
        });
        parts.node->Stretch();
        Node& badge = Place(*parts.face, "badge", {1, 1}, {-26, -26}, {56, 56});
        Text& badgeGlyph = kit::Glyph(badge, "glyph", "", 40);
        Ref<Button> buttonRef = *parts.button;
        Ref<Text> badgeRef = badgeGlyph;
        auto refresh = [world, n, buttonRef, badgeRef] {
            const Preferences* store = world->services().Get<Preferences>();
            const bool won = store && store->GetInt(fmt::format("complete_ChallengeLevel_{}", n)) > 0;
            // The first level is open from the start, and a later one opens when the level before
            // it is won. With just level 1 won, it shows the video mark, level 2 is open without a
            // mark and level 3 is locked.
            const bool open = n == 1 || (store && store->GetInt(fmt::format("complete_ChallengeLevel_{}", n - 1)) > 0);
            if (buttonRef) buttonRef->SetInteractable(open || won);
            // A won level is played again for a video; a closed one waits for the one before it.
            if (badgeRef) badgeRef->SetText(won ? "🎬" : open ? "" : "🔒");
        };
        // The first run sets the starting state; the scene keeps a copy for later refreshes.
        refresh();
        scene.refreshers.push_back(refresh);
    }
    // Rounds the rows up, so a part-filled last row still counts: 30 levels make 6 rows and a
    // height of 6 * 190 + 40 = 1180.
    content.SetSizeDelta({0, float((kChallengeLevels + kPerRow - 1) / kPerRow) * (kCell + 20) + 40});

    // The song challenges.
    Node& songsView = Area(panel, "songs", {0, 0}, {1, 1}, {20, 0}, {-20, -440});
    BuildChallengeCardGrid(songsView, [homeRef](int n) {
        if (homeRef) homeRef->Click_Song_Challenge_Level(n);
    });
    // Both views fill the same area, so the songs start hidden and the levels show first.
    songsView.SetActive(false);

    Node& tabsSpot = Area(panel, "tabs", {0, 1}, {1, 1}, {40, -420}, {-40, -300});
    // The tab callback copies this array, so it stays valid after the function returns. The order
    // must match the tabs: 0 is the levels, 1 the songs.
    Ref<Node> views[2] = {levelsView, songsView};
    kit::TabsParts* tabs = kit::Tabs(tabsSpot, "tabs", {"", ""}, [views](int i) {
        for (int v = 0; v < 2; ++v)
            if (views[v]) views[v]->SetActive(v == i);
    });
    tabs->node->Stretch();
    kit::Localize(*tabs->labels[0], "Home_Challenge_Levels_ID");
    kit::Localize(*tabs->labels[1], "Home_Song_Challenges_ID");
    // Every challenge is open from the start.
    home->SubPanel_Unlock_Challenge = nullptr;
}

}  // namespace zirra::homescene
