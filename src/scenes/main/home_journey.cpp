// The journey panel: its chest, the map of the journey's levels with a gift box after every fifth, and the play
// button of the player's next level. The map opens on that level.

#include <fmt/core.h>

#include <algorithm>

#include "app/game_manager.h"
#include "engine/data/preferences.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "home/home_manager.h"
#include "scenes/kit/localized.h"
#include "scenes/main/home_scene.h"

namespace zirra::homescene {

namespace {

constexpr float kStep = 190;  // canvas units between two levels on the map
constexpr float kTop = 120;
constexpr float kZigzag[6] = {-260, -90, 90, 260, 90, -90};
constexpr int kGiftEvery = 5;

int LevelMax() {
    const GameManager* hub = GameManager::Instance();
    return hub && hub->levelForYou_LevelMapMax > 0 ? hub->levelForYou_LevelMapMax : 50;
}

int Reached(const World& world) {
    const Preferences* store = world.services().Get<Preferences>();
    return store ? std::max(0, store->GetInt("LevelMap_levelForYou")) : 0;
}

std::string GiftKey(int level, int box) {
    return fmt::format("JourneyLevel_{:05}_Reward_{}", level, box);
}

// Gift boxes alternate between the smaller and the larger one.
int GiftBox(int level) {
    return (level / kGiftEvery) % 2 == 1 ? 1 : 2;
}

float RowY(int slot) {
    return -kTop - float(slot) * kStep;
}

}  // namespace

void BuildJourneyPanel(HomeScene& scene, Node& panel) {
    home::HomeManager* home = scene.home;
    Ref<home::HomeManager> homeRef = *home;
    Ref<Node> chestButton;
    Ref<Text> countText;
    ChestCard(scene, panel, "Home_Journey_Chest_ID", "progress_Chest_Journey", -20,
              [homeRef] {
                  if (homeRef) homeRef->Show_Reward_Progress_Chest_Journey();
              },
              home->textProgress_Chest_Journey, chestButton, countText);
    home->Button_Progress_Chest_Journey_Reward = chestButton;
    home->text_Progress_Chest_Journey_Reward_Count = nullptr;

    Node& mapArea = Area(panel, "map", {0, 0}, {1, 1}, {40, 200}, {-40, -290});
    kit::Panel(mapArea, "paper", kit::colors::White.WithAlpha(0.16f), 44);
    Node& content = VerticalScroll(mapArea, "scroll");
    World* world = &panel.world();
    const int levels = 50;  // the journey's pre-made levels; the hub's maximum may be lower
    int slot = 0;
    std::vector<std::pair<int, float>> levelRows;
    for (int i = 0; i < levels; ++i, ++slot) {
        const float y = RowY(slot);
        Node& spot = Place(content, fmt::format("level {}", i + 1), {0.5f, 1}, {kZigzag[slot % 6], y}, {150, 150});
        auto parts = kit::ChunkyButton(spot, "button", std::to_string(i + 1), kit::Tone::Violet, [homeRef, i] {
            if (homeRef) homeRef->OnLevelListItemClicked_Journey_Level(i);
        });
        parts.node->Stretch();
        levelRows.push_back({i, y});
        Ref<Button> buttonRef = *parts.button;
        Ref<Text> labelRef = *parts.label;
        Ref<Node> spotRef = spot;
        auto refresh = [world, i, buttonRef, labelRef, spotRef] {
            const int reached = std::min(Reached(*world), LevelMax() - 1);
            if (!buttonRef) return;
            buttonRef->SetInteractable(i <= reached && i < LevelMax());
            labelRef->SetText(i < reached ? fmt::format("✓{}", i + 1) : std::to_string(i + 1));
            spotRef->SetScale(i == reached ? 1.15f : 1.f);
        };
        refresh();
        scene.refreshers.push_back(refresh);
        const int level = i + 1;
        if (level % kGiftEvery != 0) continue;
        ++slot;
        const int box = GiftBox(level);
        Node& giftSpot = Place(content, fmt::format("gift {}", level), {0.5f, 1}, {kZigzag[slot % 6], RowY(slot)},
                               {150, 150});
        auto gift = kit::RoundButton(giftSpot, "button", "🎁", kit::Tone::Gold, [homeRef, level, box] {
            if (GameManager* hub = GameManager::Instance()) hub->levelReward_Granted = level;
            if (homeRef) homeRef->SetIndexReward_Journey(box == 1 ? 4 : 5);
        });
        gift.node->Stretch();
        home->GiftBox.push_back(giftSpot);
        Ref<Button> giftRef = *gift.button;
        Ref<Text> giftLabel = *gift.label;
        auto refreshGift = [world, level, box, giftRef, giftLabel] {
            Preferences* store = world->services().Get<Preferences>();
            if (!store || !giftRef) return;
            const std::string key = GiftKey(level, box);
            // A box becomes due once its level is won, and pays once.
            if (Reached(*world) >= level && !store->HasKey(key)) {
                store->SetInt(key, 0);
                store->Save();
            }
            const bool due = store->HasKey(key) && store->GetInt(key) == 0;
            const bool taken = store->HasKey(key) && store->GetInt(key) == 1;
            giftRef->SetInteractable(due);
            giftLabel->SetText(taken ? "✅" : "🎁");
        };
        refreshGift();
        scene.refreshers.push_back(refreshGift);
    }
    const float height = -RowY(slot) + kTop;
    content.SetSizeDelta({0, height});

    // The map opens on the player's level.
    Ref<Node> contentRef = content;
    Ref<Node> areaRef = mapArea;
    auto scrollToCurrent = [world, contentRef, areaRef, levelRows, height] {
        if (!contentRef || !areaRef) return;
        const int reached = std::min(Reached(*world), int(levelRows.size()) - 1);
        const float view = areaRef->size().y;
        const float y = -levelRows[size_t(std::max(0, reached))].second - view / 2;
        contentRef->SetAnchoredPosition({0, std::clamp(y, 0.f, std::max(0.f, height - view))});
    };
    home->lists.levelMapToCurrent = scrollToCurrent;
    home->lists.journeyJump = scrollToCurrent;
    home->lists.journeySmooth = scrollToCurrent;
    scene.refreshers.push_back(scrollToCurrent);

    // The play button of the next level.
    Node& foot = Area(panel, "play", {0, 0}, {1, 0}, {140, 30}, {-140, 30 + kit::sizes::Button});
    auto play = kit::ChunkyButton(foot, "button", "", kit::Tone::Green, [homeRef, world] {
        if (homeRef) homeRef->OnLevelListItemClicked_Journey_Level(std::min(Reached(*world), LevelMax() - 1));
    });
    play.node->Stretch();
    home->Button_Play_Journey_Home = foot;
    kit::Localized& caption = kit::Localize(*play.label, "Home_Journey_Play_ID", [world](const std::string& text) {
        return Fill(text, std::to_string(Reached(*world) + 1));
    });
    Ref<kit::Localized> captionRef = caption;
    Ref<Button> playButton = *play.button;
    auto refreshPlay = [world, captionRef, playButton] {
        if (!captionRef || !playButton) return;
        const bool cleared = Reached(*world) + 1 > LevelMax();
        captionRef->SetText(cleared ? "Home_Journey_Cleared_ID" : "Home_Journey_Play_ID");
        playButton->SetInteractable(!cleared);
    };
    refreshPlay();
    scene.refreshers.push_back(refreshPlay);
}

}  // namespace zirra::homescene
