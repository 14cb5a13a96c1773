#pragma once

// What the home screen's builders share: the main scene, the home controller and the panels' nodes, with the
// few placing helpers every panel uses. The panels are built by home_themes.cpp, home_challenge.cpp,
// home_journey.cpp, home_daily.cpp and home_records.cpp, the popups by home_popups.cpp.

#include <functional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/node.h"
#include "scenes/kit/widgets.h"
#include "scenes/main/main_scene.h"

namespace zirra {
class Text;
namespace home {
class HomeManager;
}
}  // namespace zirra

namespace zirra::homescene {

// A text of the player's language with "{0}" filled in.
std::string Fill(const std::string& text, const std::string& value);

// Calls `refresh` each time its node comes into view, and when asked.
class Refresher final : public Component {
public:
    std::function<void()> refresh;

protected:
    void OnEnable() override {
        if (refresh) refresh();
    }
};

struct HomeScene {
    MainScene frame;  // a copy: the scene's own record lives only while the scene is built
    MainScene* main = &frame;
    home::HomeManager* home = nullptr;
    Node* root = nullptr;    // the home canvas: top bar, panels, navigation
    Node* panels = nullptr;  // the five panels side by side, one shown
    std::vector<Node*> panel;
    // Everything that shows progress, refreshed whenever the home shows again or a reward was paid.
    std::vector<std::function<void()>> refreshers;
    void RefreshAll() const {
        for (const auto& r : refreshers) r();
    }
};

// A child of `parent` stretched between two anchors with offsets in canvas units.
Node& Area(Node& parent, std::string name, Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin = {0, 0},
           Vec2 offsetMax = {0, 0});
// A child of `parent` of `size`, centred at `center` from the anchor point `anchor`.
Node& Place(Node& parent, std::string name, Vec2 anchor, Vec2 center, Vec2 size);
// A vertical scroll view filling `parent`; its content grows downwards from the top with the returned node.
Node& VerticalScroll(Node& parent, std::string name);
// A label showing the text of `key`.
Text& Words(Node& parent, std::string name, const std::string& key, float size, Color color,
            HorizontalAlign align = HorizontalAlign::Center);
// A chunky button whose label is the text of `key`, stretched over `parent`.
kit::ButtonParts WordsButton(Node& parent, std::string name, const std::string& key, kit::Tone tone,
                             std::function<void()> onClick, const std::string& icon = {});

// A card with a chest that fills with won boards: its bar (from the preference `key`) and the button that opens
// it, which the controller shows once a chest is full. Returns the card, placed `top` below its parent's top.
Node& ChestCard(HomeScene& scene, Node& parent, const char* titleKey, const char* key, float top,
                std::function<void()> open, Ref<Text>& progressText, Ref<Node>& button, Ref<Text>& count);

void BuildThemesPanel(HomeScene& scene, Node& panel);
void BuildChallengePanel(HomeScene& scene, Node& panel);
void BuildJourneyPanel(HomeScene& scene, Node& panel);
void BuildDailyPanel(HomeScene& scene, Node& panel);
void BuildRecordsPanel(HomeScene& scene, Node& panel);
void BuildHomePopups(HomeScene& scene);

}  // namespace zirra::homescene
