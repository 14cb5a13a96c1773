// The word-blocks themes: the skins of the content table, with the decorations they name built here.

#include <fmt/format.h>

#include <map>

#include "engine/draw/stock_art.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_line.h"
#include "platform/log.h"
#include "scenes/blocks/blocks_content.h"
#include "scenes/blocks/blocks_scene.h"
#include "scenes/kit/look.h"
#include "wordblocks/backgrounds/decorations.h"
#include "wordblocks/themes/theme_behaviour.h"
#include "wordblocks/themes/theme_manager.h"

namespace zirra {

namespace {

using namespace wordblocks;

// The order of the items in every theme.
enum Item { Background, Decorations, TileFace, TileLetter, SelectedFace, SelectedLetter, HintFace, HintLetter, Count };

// The view box runs from 0 0 to the given size, so the body's coordinates are in the sprite's own
// units: for the cloud, x goes from 0 to 240 and y from 0 to 120, with y pointing down.
Sprite Svg(const std::string& name, const std::string& body, Vec2 size) {
    return Sprite::FromSvg(
        name,
        fmt::format("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 {} {}\">{}</svg>", size.x, size.y, body),
        {0, 0, 0, 0}, size);
}

Sprite Cloud() {
    return Svg(
        "blocks cloud",
        "<g fill=\"#FFFFFF\"><circle cx=\"70\" cy=\"70\" r=\"40\"/><circle cx=\"120\" cy=\"55\" r=\"50\"/>"
        "<circle cx=\"170\" cy=\"75\" r=\"35\"/><rect x=\"40\" y=\"70\" width=\"160\" height=\"40\" rx=\"20\"/></g>",
        {240, 120});
}

// The colour goes straight into the SVG fill, so it must be written as SVG expects, such as
// "#3F9F4A". The callers pair each colour with a name of its own.
Sprite Leaf(const char* name, const char* color) {
    return Svg(name,
               fmt::format("<path d=\"M40 4 C70 24 72 64 40 96 C8 64 10 24 40 4 Z\" fill=\"{}\"/>"
                           "<path d=\"M40 14 L40 92\" stroke=\"#FFFFFF\" stroke-opacity=\"0.5\" stroke-width=\"3\"/>",
                           color),
               {80, 100});
}

// Drawn in pure white so that the colour passed to Picture decides how it looks; Stars tints it a
// pale yellow.
Sprite Sparkle() {
    return Svg("blocks sparkle",
               "<path d=\"M50 0 C54 36 64 46 100 50 C64 54 54 64 50 100 C46 64 36 54 0 50 C36 46 46 36 50 0 Z\" "
               "fill=\"#FFFFFF\"/>",
               {100, 100});
}

// A sprite node of the decorations: a picture of `size` centred in its parent.
Image& Picture(Node& node, Sprite sprite, Vec2 size, Color color = colors::White) {
    node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.SetSize(size);
    Image& image = node.Add<Image>(std::move(sprite));
    image.SetColor(color);
    // Decorations must not catch touches meant for the controls around them.
    image.SetRaycastTarget(false);
    return image;
}

// Adds a spawner on a node that fills the parent. The template function is what dresses up a node
// as one piece, so the functions below put the look and the behaviour of a piece there and set
// what concerns the whole spawner on the returned reference.
template <class Spawner>
Spawner& AddSpawner(Node& parent, const char* name, PoolTemplate sprite, float rate) {
    Node& node = parent.AddChild(name);
    node.Stretch();
    return node.Add<Spawner>(std::move(sprite), rate);
}

// --- The decorations of each theme ---

void Bubbles(Node& parent) {
    auto& spawner = AddSpawner<BubbleSpawner>(
        parent, "bubbles",
        [](Node& n) {
            // A faint white disc; the low alpha keeps the letters and buttons in front readable.
            Picture(n, art::Circle(), {60, 60}, colors::White.WithAlpha(0.16f));
            // The curve eases from 0 at time 0 to 1 at time 1, with a gentle start and finish.
            n.Add<BubbleImage>().swayAnimCurve = Curve::EaseInOut(0, 0, 1, 1);
        },
        2.2f);
    // These belong to the spawner and not to a single bubble, so they are set here, outside the
    // template.
    spawner.minBubbleGroupSize = 2;
    spawner.maxBubbleGroupSize = 5;
}

void Circles(Node& parent) {
    AddSpawner<ObjectSpawner>(
        parent, "circles",
        [](Node& n) {
            // The 200 is just the size the node is built with; CircleImage is given its own range
            // of 160 to 420 and two colours.
            Picture(n, art::Circle(), {200, 200});
            auto& circle = n.Add<CircleImage>();
            circle.color1 = colors::White.WithAlpha(0.05f);
            circle.color2 = Color::Hex(0xB8FFF0, 0.12f);
            circle.sizeRange = {160, 420};
        },
        1.6f);
}

void Stars(Node& parent) {
    AddSpawner<ObjectSpawner>(
        parent, "stars",
        [](Node& n) {
            Picture(n, Sparkle(), {40, 40}, Color::Hex(0xFFF3B0));
            n.Add<StarImage>();
        },
        0.35f);
}

// Needs two templates: one for the dots, and one for the lines, which the spawner gets separately
// through uiLinePrefab.
void Constellation(Node& parent) {
    auto& spawner = AddSpawner<ConnectionSpawner>(
        parent, "dots",
        [](Node& n) {
            Picture(n, art::Circle(), {18, 18}, colors::White.WithAlpha(0.8f));
            n.Add<DotImage>().speed = 70;
        },
        1.4f);
    spawner.uiLinePrefab = [](Node& n) {
        // A line is drawn by UILine itself, so it gets no Picture; its touches therefore have to
        // be switched off here.
        auto& line = n.Add<UILine>();
        line.thickness = 1.5f;
        line.SetColor(colors::White.WithAlpha(0.6f));
        line.SetRaycastTarget(false);
    };
}

void Clouds(Node& parent) {
    AddSpawner<ObjectSpawner>(
        parent, "clouds",
        [](Node& n) {
            Picture(n, Cloud(), {240, 120}, colors::White.WithAlpha(0.55f));
            // The list repeats the sprite the picture already has, so a choice from it leaves the
            // same cloud. Further shapes would be added here.
            n.Add<CloudImage>().cloudSprites = {Cloud()};
        },
        5);
}

void Leaves(Node& parent) {
    AddSpawner<ObjectSpawner>(
        parent, "leaves",
        [](Node& n) {
            Image& image = Picture(n, Leaf("blocks leaf green", "#3F9F4A"), {80, 100});
            auto& leaf = n.Add<LeafImage>();
            // The component is handed the image together with the three colourings; the green one
            // is also what the leaf is built with.
            leaf.image = image;
            leaf.leafSprites = {Leaf("blocks leaf green", "#3F9F4A"), Leaf("blocks leaf orange", "#F08A3D"),
                                Leaf("blocks leaf gold", "#E8B52F")};
            leaf.rotationAnimCurve = Curve::EaseInOut(0, 0, 1, 1);
        },
        1.2f);
}

void Snow(Node& parent) {
    AddSpawner<ObjectSpawner>(
        parent, "snow",
        [](Node& n) {
            Picture(n, art::Circle(), {24, 24}, colors::White.WithAlpha(0.85f));
            n.Add<SnowFlake>().swayAnimCurve = Curve::EaseInOut(0, 0, 1, 1);
        },
        0.18f);
}

// Two independent spawners share the parent: thin streaks at 0.06 and round drops at 1.1. The
// drops are added second and so lie over the streaks.
void Rain(Node& parent) {
    AddSpawner<ObjectSpawner>(
        parent, "rain",
        [](Node& n) {
            Picture(n, art::Capsule(6), {6, 70}, Color::Hex(0xCFE6FF, 0.5f));
            n.Add<RainDropFast>();
        },
        0.06f);
    AddSpawner<ObjectSpawner>(
        parent, "drops",
        [](Node& n) {
            Picture(n, art::Circle(), {30, 30}, Color::Hex(0xE6F2FF, 0.55f));
            auto& drop = n.Add<RainDropSlow>();
            drop.rainDropColor = Color::Hex(0xE6F2FF, 0.45f);
            // A template within the template: the slow drop gets its own recipe for the small dots
            // of its trail. They are 16 wide against the drop's 30, in the same tint as
            // rainDropColor.
            drop.rainDropPrefab = [](Node& trail) {
                Picture(trail, art::Circle(), {16, 16}, Color::Hex(0xE6F2FF, 0.45f));
            };
        },
        1.1f);
}

void Neon(Node& parent) {
    // The glow is added before the streaks so that it lies beneath them. Its image has no sprite
    // and covers the whole parent with a plain colour, for which PhaseImage holds four translucent
    // choices.
    Node& glow = parent.AddChild("glow");
    glow.Stretch();
    Image& wash = glow.Add<Image>();
    wash.SetRaycastTarget(false);
    auto& phase = glow.Add<PhaseImage>();
    phase.colors = {Color::Hex(0xF0559B, 0.25f), Color::Hex(0x2FA8F0, 0.25f), Color::Hex(0x6B3FE0, 0.25f),
                    Color::Hex(0x3FBF5A, 0.2f)};
    phase.animationCurve = Curve::EaseInOut(0, 0, 1, 1);
    AddSpawner<ObjectSpawner>(
        parent, "streaks",
        [](Node& n) {
            Picture(n, art::Capsule(26), {300, 26}, colors::White.WithAlpha(0.22f));
            // An empty node at the middle of the streak's right edge, 150 from the centre of the
            // 300 wide capsule. It has no image and so is not seen; it marks for PhaseCircleImage
            // where the streak ends.
            Node& end = n.AddChild("end");
            end.SetAnchors({1, 0.5f}, {1, 0.5f});
            end.SetSize({2, 2});
            n.Add<PhaseCircleImage>().endMarker = end;
        },
        0.7f);
}

// The decorations a theme may name.
const std::map<std::string, void (*)(Node&)>& DecorationTable() {
    // Built on the first call and shared from then on. The keys are the names that skins use, so
    // renaming one here means renaming it in the skins as well.
    static const std::map<std::string, void (*)(Node&)> table = {
        {"circles", Circles}, {"bubbles", Bubbles}, {"constellation", Constellation},
        {"stars", Stars},     {"clouds", Clouds},   {"leaves", Leaves},
        {"snow", Snow},       {"rain", Rain},       {"neon", Neon}};
    return table;
}

}  // namespace

// The entries must stay in the order of the Item enum, because BlocksThemes fills its items by
// that index: "tile_hint_face" is at position 6, and so is HintFace. A new item needs a place in
// both.
std::vector<ItemId> BlocksThemeIds() {
    using T = ThemeItemType;
    return {{"background", T::Image},     {"decoration", T::Prefab},        {"tile_face", T::Color},
            {"tile_letter", T::Color},    {"tile_selected_face", T::Color}, {"tile_selected_letter", T::Color},
            {"tile_hint_face", T::Color}, {"tile_hint_letter", T::Color}};
}

// Returns one theme per skin, in the skins' order.
std::vector<Theme> BlocksThemes(const std::vector<BlocksSkin>& skins) {
    std::vector<Theme> themes;
    for (const BlocksSkin& skin : skins) {
        Theme theme;
        theme.name = skin.name;
        // The price alone decides the lock: 0 gives a theme that is open from the start, while 200
        // gives a locked one that costs 200 coins.
        theme.isLocked = skin.price > 0;
        theme.coinsToUnlock = skin.price;
        theme.listItemImage = art::Backdrop(skin.top, skin.bottom);
        // Makes room for all eight items first, since the lines below assign by index.
        theme.themeItems.resize(Count);
        theme.themeItems[Background].image = theme.listItemImage;
        std::vector<void (*)(Node&)> decorations;
        for (const std::string& name : skin.decorations) {
            // A name the table lacks is logged and left out; the theme is still made with its
            // remaining decorations.
            const auto found = DecorationTable().find(name);
            if (found == DecorationTable().end())
                LogError("[WordBlocks] The theme \"{}\" names the decoration \"{}\", which is none", skin.name, name);
            else
                decorations.push_back(found->second);
        }
        // The function keeps its own copy of the list, so it can run after the skins are gone. It
        // adds the decorations in the order the skin names them, later ones over earlier ones, and
        // with an empty list it adds nothing.
        theme.themeItems[Decorations].prefab = [decorations](Node& node) {
            for (auto add : decorations) add(node);
        };
        theme.themeItems[TileFace].color = Color::Hex(skin.tile);
        theme.themeItems[TileLetter].color = Color::Hex(skin.letter);
        theme.themeItems[SelectedFace].color = Color::Hex(skin.selected);
        theme.themeItems[SelectedLetter].color = Color::Hex(skin.selectedLetter);
        theme.themeItems[HintFace].color = Color::Hex(skin.hint);
        theme.themeItems[HintLetter].color = Color::Hex(skin.hintLetter);
        themes.push_back(std::move(theme));
    }
    return themes;
}

// With `under` null the backdrop goes on the scene's canvas; otherwise it becomes the rearmost
// child of that node.
void BuildBlocksBackdrop(BlocksScene& blocks, Node* under) {
    Node& backdrop = (under ? *under : *blocks.frame.canvas).AddChild("theme backdrop");
    backdrop.Stretch();
    // Behind the screens, over the frame's own background; or behind all else of `under`.
    backdrop.SetSiblingIndex(under ? 0 : 1);
    Image& picture = backdrop.Add<Image>();
    picture.SetRaycastTarget(false);
    // This id and the one below must be spelled as in BlocksThemeIds, since they name the theme
    // items to be shown.
    backdrop.Add<ThemeImageBehaviour>().id = "background";
    // As a child of the backdrop, this node is drawn over the picture.
    Node& decorations = backdrop.AddChild("decorations");
    decorations.Stretch();
    decorations.Add<ThemePrefabBehaviour>().id = "decoration";
}

}  // namespace zirra
