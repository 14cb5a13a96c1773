/*
 * Builds the shared widgets as small subtrees of nodes, images and texts, and returns pointers to
 * the parts a screen needs. Looks that change later are driven by callbacks or components on those
 * nodes: buttons repaint on a state change, a bar refits its fill when its size changes, and tabs
 * keep their parts in a component that their click handlers reach through a Ref. Stretch takes
 * insets from the parent's edges, so a negative one reaches outside, while SetOffsets takes signed
 * distances from the anchors.
 */
#include "scenes/kit/widgets.h"

#include <algorithm>

#include "engine/draw/art_library.h"
#include "engine/draw/stock_art.h"
#include "engine/text/utf8.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/ui/toggle_slider.h"

namespace zirra::kit {
namespace {

bool IsIconGlyph(const std::string& glyph) {
    // The icon font's glyphs live in the private-use block.
    const auto codepoints = DecodeUtf8(glyph);
    // Only the first code point decides, and an empty string counts as text. Emoji such as U+1F600
    // lie above the block and so keep the text font.
    return !codepoints.empty() && codepoints[0] >= 0xE000 && codepoints[0] <= 0xF8FF;
}

Image& Shape(Node& node, const Sprite& sprite, Color color) {
    Image& image = node.Add<Image>(sprite, Image::Type::Sliced);
    image.SetColor(color);
    return image;
}

// Keeps the state of a set of tabs for as long as their node lives.
struct TabsState final : Component {
    TabsParts parts;
};

// Tab `index` of `count`: an equal share of the width that selects itself when clicked.
Node& AddTab(TabsState& state, int index, int count) {
    Node& tab = state.node().AddChild("tab_" + std::to_string(index));
    const float width = 1.f / float(std::max(1, count));
    tab.SetAnchors({width * float(index), 0}, {width * float(index + 1), 1});
    tab.SetOffsets({0, 0}, {0, 0});
    // Spelled out in full because inside kit the plain name `colors` finds the kit's own palette,
    // which has no Clear.
    tab.Add<Image>().SetColor(zirra::colors::Clear);  // the whole share takes the pointer
    Button& button = tab.Add<Button>();
    Ref<TabsState> owner = state;
    button.onClick.Subscribe(state, [owner, index] {
        if (owner) owner->parts.Select(index);
    });
    state.parts.buttons.push_back(&button);
    return tab;
}

}  // namespace

Text& Label(Node& parent, std::string name, std::string text, float size, Color color, HorizontalAlign align) {
    Node& node = parent.AddChild(std::move(name));
    node.Stretch();
    Text& label = node.Add<Text>(std::move(text));
    label.SetFont(FontFace::Text);
    label.SetAlignment(align, VerticalAlign::Middle);
    label.SetAutoSize(size * 0.6f, size);
    label.SetColor(color);
    // Leaves presses to what lies under the text, so a label does not block its button.
    label.SetRaycastTarget(false);
    return label;
}

Text& Glyph(Node& parent, std::string name, const std::string& glyph, float size, Color color) {
    Node& node = parent.AddChild(std::move(name));
    node.Stretch();
    Text& label = node.Add<Text>(glyph);
    // The glyph is shown as it is, with no markup read from it. Unlike a label, it may shrink to
    // half of `size`.
    label.SetRichText(false);
    label.SetFont(IsIconGlyph(glyph) ? FontFace::Icons : FontFace::Text);
    label.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    label.SetAutoSize(size * 0.5f, size);
    label.SetColor(color);
    label.SetRaycastTarget(false);
    return label;
}

Image& Panel(Node& parent, std::string name, Color color, float radius) {
    Node& node = parent.AddChild(std::move(name));
    node.Stretch();
    return Shape(node, art::RoundedRect(radius), color);
}

Node& Card(Node& parent, std::string name, float radius) {
    Node& card = parent.AddChild(std::move(name));
    Node& shadow = card.AddChild("shadow");
    // The shadow reaches 18 units past both sides, 26 below and only 10 above, which makes it fall
    // downwards.
    shadow.Stretch({-18, -26}, {-18, -10});
    Shape(shadow, art::SoftShadow(radius, 18), colors::Ink.WithAlpha(0.28f)).SetRaycastTarget(false);
    Node& face = card.AddChild("face");
    face.Stretch();
    // The face keeps taking presses, unlike the shadow, so a press on the card does not reach what
    // is behind it.
    Shape(face, art::RoundedRect(radius), colors::White);
    return card;
}

Image& Background(Node& parent, const std::string& artName) {
    Node& node = parent.AddChild("background");
    node.Stretch();
    Sprite sprite;
    if (auto* library = parent.world().services().Get<ArtLibrary>()) sprite = library->Find(artName);
    // Covers both a missing art library and a name it does not find, so a screen is never without
    // a background.
    if (!sprite) sprite = art::Backdrop();
    Image& image = node.Add<Image>(sprite, Image::Type::Simple);
    image.SetRaycastTarget(false);
    return image;
}

ButtonParts ChunkyButton(Node& parent, std::string name, std::string text, Tone tone, std::function<void()> onClick,
                         const std::string& icon) {
    const ToneColors c = Colors(tone);
    ButtonParts parts;
    Node& node = parent.AddChild(std::move(name));
    parts.node = &node;
    node.SetSize({400, sizes::Button});
    Node& lip = node.AddChild("lip");
    lip.Stretch();
    Image& lipImage = Shape(lip, art::RoundedRect(sizes::Radius), c.lip);
    Node& face = node.AddChild("face");
    // The face covers the lip except for its lowest 12 units, the strip that makes the button look
    // raised.
    face.Stretch({0, sizes::Lip}, {0, 0});
    parts.face = &face;
    Image& faceImage = Shape(face, art::RoundedRect(sizes::Radius), c.face);
    Node* content = &face;
    if (!icon.empty()) {
        Node& glyph = face.AddChild("icon");
        glyph.SetAnchors({0, 0}, {0, 1});
        glyph.SetPivot({0, 0.5f});
        // The icon takes 28 to 112 from the left edge, and the text area below starts at that same
        // 112, so a long label shrinks rather than running under the icon.
        glyph.SetOffsets({28, 14}, {28 + 84, -14});
        Glyph(glyph, "glyph", icon, 64, c.text);
        Node& rest = face.AddChild("text");
        rest.Stretch({112, 0}, {28, 0});
        content = &rest;
    }
    parts.label = &Label(*content, "label", std::move(text), sizes::Body, c.text);
    Button& button = node.Add<Button>();
    button.targetGraphic = &faceImage;
    button.transition = Selectable::Transition::Callback;
    Ref<Node> faceRef = face;
    Ref<Image> faceImageRef = faceImage, lipRef = lipImage;
    Ref<Text> labelRef = *parts.label;
    // The callback may run after parts of the button are gone, so it holds Refs and checks them.
    // The label is checked apart from the rest, so a button that lost its label still sinks and
    // changes colour.
    button.SetStateCallback([=](SelectionState state) {
        if (!faceRef || !faceImageRef || !lipRef) return;
        const bool pressed = state == SelectionState::Pressed;
        const bool disabled = state == SelectionState::Disabled;
        const ToneColors shown = disabled ? Colors(Tone::Grey) : c;
        // Both edges move by the same amount, so the face sinks without changing height: on a
        // button 140 tall it goes from 12..140 to 0..128 and hides the lip.
        faceRef->SetOffsets({0, pressed ? 0.f : sizes::Lip}, {0, pressed ? -sizes::Lip : 0.f});
        faceImageRef->SetColor(shown.face);
        lipRef->SetColor(shown.lip);
        if (labelRef) labelRef->SetColor(shown.text);
    });
    // An empty handler is not subscribed, so a button can be built first and bound later through
    // the returned `button`.
    if (onClick) button.onClick.Subscribe(std::move(onClick));
    parts.button = &button;
    return parts;
}

ButtonParts RoundButton(Node& parent, std::string name, const std::string& glyph, Tone tone,
                        std::function<void()> onClick) {
    const ToneColors c = Colors(tone);
    ButtonParts parts;
    Node& node = parent.AddChild(std::move(name));
    parts.node = &node;
    node.SetSize({112, 112});
    Node& face = node.AddChild("face");
    face.Stretch();
    parts.face = &face;
    Image& disc = face.Add<Image>(art::Circle(), Image::Type::Simple);
    disc.SetColor(c.face);
    parts.label = &Glyph(face, "glyph", glyph, 64, c.text);
    Button& button = node.Add<Button>();
    button.targetGraphic = &disc;
    button.transition = Selectable::Transition::Callback;
    Ref<Node> faceRef = face;
    Ref<Image> discRef = disc;
    // Pressing shrinks the face to 92 %, and the glyph with it as its child. Disabling greys the
    // disc alone; the glyph keeps the colour of its tone.
    button.SetStateCallback([=](SelectionState state) {
        if (!faceRef || !discRef) return;
        faceRef->SetScale(state == SelectionState::Pressed ? 0.92f : 1.f);
        discRef->SetColor(state == SelectionState::Disabled ? Colors(Tone::Grey).face : c.face);
    });
    if (onClick) button.onClick.Subscribe(std::move(onClick));
    parts.button = &button;
    return parts;
}

PillParts Pill(Node& parent, std::string name, const std::string& emoji, std::string value, Color color,
               Color textColor) {
    PillParts parts;
    Node& node = parent.AddChild(std::move(name));
    parts.node = &node;
    node.SetSize({260, 96});
    Shape(node, art::Capsule(96), color).SetRaycastTarget(false);
    Node& text = node.AddChild("value");
    // Without an emoji the value is centred between equal margins of 26. With one, the icon takes
    // 18 to 90 and the value starts at 96, aligned left so that it stays beside the icon whatever
    // its length.
    if (emoji.empty()) {
        text.Stretch({26, 0}, {26, 0});
        parts.value = &Label(text, "label", std::move(value), sizes::Body, textColor);
        return parts;
    }
    Node& icon = node.AddChild("icon");
    icon.SetAnchors({0, 0}, {0, 1});
    icon.SetPivot({0, 0.5f});
    icon.SetOffsets({18, 12}, {18 + 72, -12});
    Glyph(icon, "glyph", emoji, 60);
    text.Stretch({96, 0}, {26, 0});
    parts.value = &Label(text, "label", std::move(value), sizes::Body, textColor, HorizontalAlign::Left);
    return parts;
}

PopupParts PopupFrame(Node& parent, std::string name, std::string title, Tone ribbon, Vec2 size) {
    PopupParts parts;
    Node& node = parent.AddChild(std::move(name));
    node.Stretch();
    parts.node = &node;
    Node& veil = node.AddChild("veil");
    veil.Stretch();  // the canvas covers the whole window, whatever its shape
    // The veil keeps taking presses, which stops them from reaching the screen behind the popup.
    veil.Add<Image>().SetColor(colors::Veil);
    Node& card = Card(node, "card", 56);
    card.SetSize(size);
    card.SetAnchoredPosition({0, -40});
    parts.card = &card;
    Node& band = card.AddChild("ribbon");
    band.SetAnchors({0, 1}, {1, 1});
    // The ribbon straddles the card's top edge, 70 units above and 70 below, and sticks out 40 on
    // each side: on a card 820 wide it is 900 wide.
    band.SetOffsets({-40, -70}, {40, 70});
    const ToneColors c = Colors(ribbon);
    Node& lip = band.AddChild("lip");
    lip.Stretch();
    Shape(lip, art::RoundedRect(32), c.lip).SetRaycastTarget(false);
    Node& face = band.AddChild("face");
    face.Stretch({0, sizes::Lip}, {0, 0});
    Shape(face, art::RoundedRect(32), c.face).SetRaycastTarget(false);
    Node& text = face.AddChild("title");
    text.Stretch({30, 0}, {30, 0});
    parts.title = &Label(text, "label", std::move(title), sizes::Heading, c.text);
    Node& body = card.AddChild("body");
    // The top inset of 110 is the 70 units of ribbon that hang over the card plus a gap of 40. A
    // card of 820 x 900 leaves a body of 740 x 750.
    body.Stretch({40, 40}, {40, 110});
    parts.body = &body;
    return parts;
}

namespace {

// Keeps a bar's fill a capsule that grows from the left, never narrower than it is tall (a little progress is a
// dot), also when the bar is resized after its progress was set.
struct BarFill final : Component {
    float fraction = 0;
    Ref<Image> fill;
    // The anchors give the fill its share of the track, and the right offset adds whatever is
    // missing up to the track's height. On a track of 400 x 48, 0.5 gives 200 and adds nothing;
    // 0.05 gives 20 and adds 28, a dot of 48. At 0 that dot would still be there, so the image is
    // switched off.
    void Apply() {
        if (!fill) return;
        Node& bar = fill->node();
        const Vec2 track = node().size();
        bar.SetAnchors({0, 0}, {fraction, 1});
        bar.SetOffsets({0, 0}, {std::max(0.f, track.y - track.x * fraction), 0});
        fill->SetEnabled(fraction > 0);
    }

protected:
    // The size the fill was last set for may be one from before the first layout, and a watch only hears of
    // changes after it begins: coming up, the fill is set again for the size the bar has now.
    void Awake() override {
        WatchRect();
        Apply();
    }
    void OnEnable() override { Apply(); }
    void OnRectChanged() override { Apply(); }
};

}  // namespace

// The fraction is clamped, so 1.4 fills the bar and no more. It is stored in the BarFill on the
// node, not here, so copies of BarParts all drive the same bar.
void BarParts::Set(float fraction, const std::string& text) {
    if (fill)
        if (auto* state = node->Get<BarFill>()) {
            state->fraction = std::clamp(fraction, 0.f, 1.f);
            state->Apply();
        }
    // The label is replaced on each call, so leaving out the text clears it.
    if (label) label->SetText(text);
}

BarParts ProgressBar(Node& parent, std::string name, Color fill, Color track, Color textColor) {
    BarParts parts;
    Node& node = parent.AddChild(std::move(name));
    parts.node = &node;
    node.SetSize({400, 48});
    Shape(node, art::Capsule(48), track).SetRaycastTarget(false);
    Node& bar = node.AddChild("fill");
    bar.SetPivot({0, 0.5f});
    Image& image = Shape(bar, art::Capsule(48), fill);
    image.SetRaycastTarget(false);
    parts.fill = &image;
    // The fill is bound only after Add, so an Apply that runs during Add finds no image and
    // returns. The Set(0) below then puts the bar in its empty state.
    node.Add<BarFill>().fill = image;
    parts.label = &Label(node, "label", "", sizes::Tiny, textColor);
    parts.Set(0);
    return parts;
}

// An index out of range changes nothing. Choosing the selected tab again still notifies, and
// `selected` is updated first, so the handler already sees the new value. Without `notify` only
// the marker and `selected` change.
void TabsParts::Select(int index, bool notify) {
    if (index < 0 || index >= int(buttons.size())) return;
    selected = index;
    if (marker) {
        const float width = 1.f / float(buttons.size());
        // Only the anchors move; the offsets set at creation stay and keep the marker's margins in
        // its new share.
        marker->SetAnchors({width * float(index), 0}, {width * float(index + 1), 1});
    }
    if (notify && onSelect) onSelect(index);
}

TabsParts* Tabs(Node& parent, std::string name, const std::vector<std::string>& titles,
                std::function<void(int)> onSelect) {
    Node& node = parent.AddChild(std::move(name));
    node.SetSize({960, 112});
    auto& state = node.Add<TabsState>();
    TabsParts& parts = state.parts;
    parts.node = &node;
    parts.onSelect = std::move(onSelect);
    Shape(node, art::Capsule(112), colors::Glass).SetRaycastTarget(false);
    Node& marker = node.AddChild("marker");
    marker.SetOffsets({10, 10}, {-10, -10});
    Shape(marker, art::Capsule(92), colors::White).SetRaycastTarget(false);
    parts.marker = &marker;
    for (size_t i = 0; i < titles.size(); ++i) {
        Node& tab = AddTab(state, int(i), int(titles.size()));
        parts.labels.push_back(&Label(tab, "label", titles[i], sizes::Body, colors::White));
    }
    // The selected title reads in violet on its white capsule.
    auto recolour = parts.onSelect;
    Ref<TabsState> owner = state;
    // Recolouring hangs on `onSelect`, so assigning another handler to the returned parts would
    // stop the titles from changing colour. The caller's handler is kept in `recolour` and runs
    // last.
    parts.onSelect = [owner, recolour](int index) {
        if (!owner) return;
        for (size_t i = 0; i < owner->parts.labels.size(); ++i)
            owner->parts.labels[i]->SetColor(int(i) == index ? colors::Violet : colors::White);
        if (recolour) recolour(index);
    };
    // Must come after the tabs are added, since Select ignores an index with no button. It does
    // not notify, so building the tabs does not call the caller, and the titles are coloured by
    // hand on the next line.
    parts.Select(0, false);
    for (size_t i = 0; i < parts.labels.size(); ++i) parts.labels[i]->SetColor(i == 0 ? colors::Violet : colors::White);
    return &parts;
}

TabsParts* NavBar(Node& parent, std::string name, const std::vector<NavItem>& items,
                  std::function<void(int)> onSelect) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors({0, 0}, {1, 0});
    node.SetPivot({0.5f, 0});
    node.SetOffsets({0, 0}, {0, 196});
    auto& state = node.Add<TabsState>();
    TabsParts& parts = state.parts;
    parts.node = &node;
    Image& bar = node.Add<Image>();
    bar.SetColor(Color::Hex(0x231B45));
    Node& marker = node.AddChild("marker");
    // The marker rises 24 units above the bar, which makes the selected tab look raised.
    marker.SetOffsets({10, 0}, {-10, 24});
    Shape(marker, art::RoundedRect(30), colors::Violet).SetRaycastTarget(false);
    parts.marker = &marker;
    for (size_t i = 0; i < items.size(); ++i) {
        Node& tab = AddTab(state, int(i), int(items.size()));
        Node& icon = tab.AddChild("icon");
        icon.SetAnchors({0, 0.4f}, {1, 1});
        icon.SetOffsets({0, 0}, {0, -14});
        Glyph(icon, "glyph", items[i].emoji, 76);
        Node& title = tab.AddChild("title");
        title.SetAnchors({0, 0}, {1, 0.4f});
        title.SetOffsets({6, 18}, {-6, 0});
        parts.labels.push_back(&Label(title, "label", items[i].title, sizes::Tiny, colors::White));
    }
    // Needs no recolouring as in Tabs: the titles stay white, which reads on both the dark bar and
    // the violet marker.
    parts.onSelect = std::move(onSelect);
    parts.Select(0, false);
    return &parts;
}

ScrollView& ScrollArea(Node& view) {
    view.Add<RectMask>();
    view.Add<Image>().SetColor(colors::White.WithAlpha(0));  // catches drags between the rows
    auto& scroll = view.Add<ScrollView>();
    scroll.horizontal = false;
    scroll.movement = ScrollView::Movement::Clamped;
    Node& content = view.AddChild("content");
    content.SetAnchors({0, 1}, {1, 1});
    // With anchors and pivot at the top, added height grows downwards and the first row stays in
    // place. The content starts as wide as the view with no height, so there is nothing to scroll
    // until it is given one.
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    scroll.content = &content;
    return scroll;
}

ToggleSlider& Switch(Node& track) {
    Panel(track, "track", colors::Track, 50);
    Node& knob = track.AddChild("knob");
    knob.SetSize({100, 100});
    Image& face = Panel(knob, "face", colors::White, 50);
    face.node().Stretch({6, 6}, {6, 6});
    knob.Add<ToggleSliderHandle>();
    Node& slide = track.AddChild("slide");
    // 120 is the track's 220 less the knob's 100: a centre moving 60 either way from the middle
    // brings the knob's edge to 110, exactly the track's end.
    slide.SetSize({120, 100});
    auto& toggle = track.Add<ToggleSlider>();
    toggle.handle = knob;
    toggle.handleSlideArea = slide;
    toggle.handleColorGraphic = face;
    toggle.handleOnColor = colors::Green;
    toggle.handleOffColor = colors::Grey;
    toggle.handleAnimSpeed = 0.2f;
    return toggle;
}

}  // namespace zirra::kit
