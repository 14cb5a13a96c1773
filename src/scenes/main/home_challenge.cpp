// The challenge panel: the challenge chest, the numbered challenge levels (a won one replays for a video) and
// the eighteen song challenges.

#include <fmt/core.h>

#include "engine/data/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/home_manager.h"
#include "home/home_rules.h"
#include "scenes/kit/localized.h"
#include "scenes/main/home_scene.h"

namespace zirra::homescene {

namespace {

constexpr int kChallengeLevels = 30;
constexpr int kPerRow = 5;
constexpr float kCell = 170;

struct Song {
    const char* name;
    const char* icon;
    Color color;
};
// The six families of song challenges, three boards each.
constexpr Song kSongs[6] = {{"Groups", "🎤", kit::colors::Pink},       {"Girl Groups", "💃", kit::colors::Orange},
                            {"Boy Bands", "🎸", kit::colors::Blue},     {"Idols", "⭐", kit::colors::Violet},
                            {"Female Idols", "👑", kit::colors::Pink}, {"Male Idols", "🕺", kit::colors::Green}};

}  // namespace

// A chest that fills with won boards: its bar, its count and the button that opens it.
Node& ChestCard(HomeScene& scene, Node& parent, const char* titleKey, const char* key, float top,
                std::function<void()> open, Ref<Text>& progressText, Ref<Node>& button, Ref<Text>& count) {
    Node& card = kit::Card(parent, "chest", 40);
    card.SetAnchors({0, 1}, {1, 1});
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
    auto chests = [world, pref] {
        const Preferences* store = world->services().Get<Preferences>();
        return home::ChestProgressOf(store ? store->GetInt(pref) : 0);
    };
    kit::Localized& caption = kit::Localize(*parts.label, "Home_Chest_Open_ID", [chests](const std::string& text) {
        return Fill(text, std::to_string(chests().chests));
    });
    Ref<kit::Localized> captionRef = caption;
    auto refresh = [chests, bar, captionRef]() mutable {
        if (!captionRef) return;
        const home::ChestProgress p = chests();
        bar.Set(std::min(1.f, p.slider), p.label);
        captionRef->Refresh();
    };
    scene.refreshers.push_back(refresh);
    refresh();
    return card;
}

void BuildChallengePanel(HomeScene& scene, Node& panel) {
    Node& content = VerticalScroll(panel, "scroll");
    home::HomeManager* home = scene.home;
    Ref<home::HomeManager> homeRef = *home;
    Ref<Node> chestButton;
    Ref<Text> countText;
    ChestCard(scene, content, "Home_Challenge_Chest_ID", "progress_Chest_Challenge", -20,
              [homeRef] {
                  if (homeRef) homeRef->Show_Reward_Progress_Chest_Challenge();
              },
              home->textProgress_Chest_Challenge, chestButton, countText);
    home->Button_Progress_Chest_Challenge_Reward = chestButton;
    // The bare count would replace the localised caption; the refresher writes the caption.
    home->text_Progress_Chest_Challenge_Reward_Count = nullptr;
    float y = -300;

    Node& levelsTitle = Area(content, "levels title", {0, 1}, {1, 1}, {60, y - 90}, {-60, y});
    Words(levelsTitle, "text", "Home_Challenge_Levels_ID", kit::sizes::Heading, kit::colors::White,
          HorizontalAlign::Left);
    y -= 110;
    World* world = &panel.world();
    for (int n = 1; n <= kChallengeLevels; ++n) {
        const int row = (n - 1) / kPerRow, col = (n - 1) % kPerRow;
        Node& spot = Place(content, fmt::format("level {}", n), {0.5f, 1},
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
            const bool open = n == 1 || (store && store->GetInt(fmt::format("complete_ChallengeLevel_{}", n - 1)) > 0);
            if (buttonRef) buttonRef->SetInteractable(open || won);
            // A won level is played again for a video; a closed one waits for the one before it.
            if (badgeRef) badgeRef->SetText(won ? "🎬" : open ? "" : kit::icons::Lock);
        };
        refresh();
        scene.refreshers.push_back(refresh);
    }
    y -= float((kChallengeLevels + kPerRow - 1) / kPerRow) * (kCell + 20) + 30;

    Node& songsTitle = Area(content, "songs title", {0, 1}, {1, 1}, {60, y - 90}, {-60, y});
    Words(songsTitle, "text", "Home_Song_Challenges_ID", kit::sizes::Heading, kit::colors::White,
          HorizontalAlign::Left);
    y -= 110;
    // Until the shared card grid takes this place, one card per song challenge.
    Node& cards = Area(content, "song cards", {0, 1}, {1, 1}, {0, y - 6 * 250}, {0, y});
    for (int n = 1; n <= home::kSongChallenges; ++n) {
        const Song& song = kSongs[(n - 1) / 3];
        const int row = (n - 1) / 3, col = (n - 1) % 3;
        Node& card = kit::Card(cards, fmt::format("song {}", n), 36);
        card.SetAnchors({0.5f, 1}, {0.5f, 1});
        card.SetSize({310, 220});
        card.SetAnchoredPosition({(float(col) - 1) * 335, -115 - float(row) * 250});
        Node& face = Area(card, "picture", {0, 0.42f}, {1, 1}, {14, 0}, {-14, -14});
        kit::Panel(face, "face", song.color, 26);
        kit::Glyph(face, "glyph", song.icon, 80);
        Node& name = Area(card, "name", {0, 0}, {1, 0.42f}, {10, 10}, {-10, 0});
        kit::Label(name, "text", fmt::format("{} {}", song.name, (n - 1) % 3 + 1), kit::sizes::Tiny, kit::colors::Ink);
        card.Add<Button>().onClick.Subscribe([homeRef, n] {
            if (homeRef) homeRef->Click_Song_Challenge_Level(n);
        });
    }
    y -= 6 * 250 + 40;
    content.SetSizeDelta({0, -y});
    // Every challenge is open from the start.
    home->SubPanel_Unlock_Challenge = nullptr;
}

}  // namespace zirra::homescene
