#pragma once

// The shared pieces of every screen: labels, cards, chunky buttons, round buttons, pills, bars, tabs and the
// bottom navigation. Each builds its subtree under `parent` and returns the parts a screen fills in or binds.
// The caller places the returned node (anchors, size); the pieces lay out their insides themselves.

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/text/text_layout.h"
#include "platform/fonts.h"
#include "scenes/kit/look.h"

namespace zirra {
class Button;
class Image;
class Text;
class ScrollView;
class ToggleSlider;
}  // namespace zirra

namespace zirra::kit {

// A label over the whole of its node that shrinks to fit it, down to 60 % of `size`.
Text& Label(Node& parent, std::string name, std::string text, float size, Color color,
            HorizontalAlign align = HorizontalAlign::Center);
// One icon glyph (see icons::) or one emoji, centred in its node.
Text& Glyph(Node& parent, std::string name, const std::string& glyph, float size, Color color = colors::White);
// A rounded rectangle of one colour filling its node.
Image& Panel(Node& parent, std::string name, Color color, float radius = sizes::Radius);
// A white card with a soft shadow; the returned node holds the content.
Node& Card(Node& parent, std::string name, float radius = 44);
// The gradient background over the whole screen, from the art named in content/art/backgrounds.
Image& Background(Node& parent, const std::string& art);

struct ButtonParts {
    Node* node = nullptr;
    Button* button = nullptr;
    Text* label = nullptr;
    Node* face = nullptr;  // what sinks when pressed; icons and badges go here
};
// A chunky button with a darker lip: it sinks when pressed and turns grey when disabled.
ButtonParts ChunkyButton(Node& parent, std::string name, std::string text, Tone tone, std::function<void()> onClick,
                         const std::string& icon = {});
// A round button holding one glyph.
ButtonParts RoundButton(Node& parent, std::string name, const std::string& glyph, Tone tone,
                        std::function<void()> onClick);

struct PillParts {
    Node* node = nullptr;
    Text* value = nullptr;
};
// A capsule with an emoji and a value: the coins and keys of the top bar, a price on a card.
PillParts Pill(Node& parent, std::string name, const std::string& emoji, std::string value, Color color = colors::Glass,
               Color textColor = colors::White);

struct BarParts {
    Node* node = nullptr;
    Image* fill = nullptr;
    Text* label = nullptr;
    void Set(float fraction, const std::string& text = {});
};
// A progress bar: a capsule track, a coloured fill from the left and an optional label over both.
BarParts ProgressBar(Node& parent, std::string name, Color fill, Color track = colors::Track,
                     Color textColor = colors::Ink);

struct TabsParts {
    Node* node = nullptr;
    std::vector<Button*> buttons;
    std::vector<Text*> labels;
    Node* marker = nullptr;
    std::function<void(int)> onSelect;
    int selected = 0;
    void Select(int index, bool notify = true);
};
// Segmented tabs on a glass track; the selected one sits on a white capsule.
TabsParts* Tabs(Node& parent, std::string name, const std::vector<std::string>& titles,
                std::function<void(int)> onSelect);

struct PopupParts {
    Node* node = nullptr;  // the whole popup: put the Popup component here
    Node* card = nullptr;  // the white card, which a zoom scales
    Node* body = nullptr;  // the content, below the title ribbon
    Text* title = nullptr;
};
// A popup's frame over the whole screen: a veil that takes every press, a white card of `size` in the middle and a
// ribbon with the title across its top.
PopupParts PopupFrame(Node& parent, std::string name, std::string title, Tone ribbon, Vec2 size = {820, 900});

struct NavItem {
    std::string emoji, title;
};
// The bottom navigation: a dark bar of icons with titles; the selected one stands raised in violet.
TabsParts* NavBar(Node& parent, std::string name, const std::vector<NavItem>& items, std::function<void(int)> onSelect);

// Makes the placed `view` a list that scrolls up and down and stops at its ends: it masks what it holds and takes
// drags between the rows; its child "content", pinned to the top, is what moves and what the caller fills.
ScrollView& ScrollArea(Node& view);

// A settings switch filling `track` (220 x 100 units is its look): a grey or green track and a white knob that
// slides along it.
ToggleSlider& Switch(Node& track);

}  // namespace zirra::kit
