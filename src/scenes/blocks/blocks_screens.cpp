// The word-blocks screens around the board: the top bar, the main screen, the level list and the themes.

#include <fmt/format.h>

#include "engine/draw/stock_art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/currency/coin_animation_manager.h"
#include "framework/currency/currency_manager.h"
#include "framework/label.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "scenes/blocks/blocks_layout.h"
#include "scenes/blocks/blocks_scene.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/main/main_scene.h"
#include "wordblocks/screens/menu_screens.h"
#include "wordblocks/themes/theme_manager.h"
#include "wordblocks/themes/theme_screen.h"
#include "wordblocks/views/game_controller.h"
#include "wordblocks/views/texts.h"
#include "wordblocks/word_blocks_game_manager.h"

namespace zirra {

namespace {

using namespace wordblocks;
using blocks::Band;
using blocks::Place;

// The bar over every screen: back (to the games on the main screen), the screen's title and the coins.
void TopBar(BlocksScene& blocks) {
    Node& bar = blocks.frame.canvas->AddChild("top bar");
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    // Both offsets are measured down from the canvas's top edge, so the bar starts 30 below it,
    // ends 190 below it and is 160 tall.
    bar.SetOffsets({0, -190}, {0, -30});
    // Over the screens, under the popups.
    bar.SetSiblingIndex(blocks.frame.popups->SiblingIndex());
    ScreenManager* screens = blocks.frame.screenManager;
    // The click handler below keeps this reference and checks it on use, so a press after the
    // manager is gone does nothing.
    Ref<ScreenManager> screensRef = *screens;
    Node& back = Place(bar, "back", {0, 0.5f}, {120, 120}, {100, 0});
    auto backButton = kit::RoundButton(back, "button", kit::icons::Back, kit::Tone::Glass, [screensRef] {
        ScreenManager* manager = screensRef.get();
        if (!manager) return;
        // The main screen is the root of this scene, so back leaves for the games from there; from
        // another screen it goes back within the screen manager.
        if (manager->CurrentScreenId() == "main")
            manager->world().LoadScene(kMainScene);
        else
            manager->Back();
    });
    backButton.node->Stretch();
    Node& titleNode = bar.AddChild("title");
    titleNode.Stretch({190, 0}, {330, 0});
    Text& title = kit::Label(titleNode, "text", "", kit::sizes::Heading, kit::colors::White);
    title.SetShadow({0, -4}, kit::colors::Ink.WithAlpha(0.25f));
    title.SetWrap(false);  // a long name shrinks onto one line rather than crowding the bar with two
    auto coins = kit::Pill(bar, "coins", "🪙", "0");
    coins.node->SetAnchors({1, 0.5f}, {1, 0.5f});
    // With the pivot on the right edge, the pill's right side stays 40 inside the bar however wide
    // the amount makes it.
    coins.node->SetPivot({1, 0.5f});
    coins.node->SetAnchoredPosition({-40, 0});
    blocks.frame.ShowCoinsIn(*coins.node, *coins.value).amountPerCoin = 10;

    // The board names its level in the bar as it sets one up, so the next level after a won one is named too.
    if (blocks.controller) blocks.controller->levelNumberText = title;
    // The title and the game are held as references and tested in the handler, which can run long
    // after this function has returned.
    Ref<Text> titleRef = title;
    Ref<WordBlocksGameManager> game = *blocks.game;
    const Component& owner = *screens;
    // For the board the handler shows the active level's number. With no active level it returns
    // without touching the title, which then keeps its last text until the controller writes to it
    // through levelNumberText.
    screens->OnShowingScreen.Subscribe(owner, [titleRef, game](const std::string& id) {
        Text* text = titleRef.get();
        if (!text) return;
        if (id == "game") {
            if (game && game->ActiveLevel())
                text->SetText(Say(*text, "Blocks_Level_ID", game->ActiveLevel()->level().LevelNumber()));
            return;
        }
        // An id that is neither "levels" nor "themes" gets the game's own title; "main" takes that
        // path.
        const char* key = id == "levels" ? "Blocks_Levels_ID" : id == "themes" ? "Blocks_Themes_ID" : "Blocks_Title_ID";
        text->SetText(kit::Tr(*text, key));
    });
}

// --- Main screen ---

// The game's name as a row of letter tiles.
void Logo(Node& parent) {
    const std::string word = "BLOCKS";
    const float size = 132, gap = 14;
    // Six tiles of 132 with five gaps of 14 make 862.
    const float width = float(word.size()) * size + float(word.size() - 1) * gap;
    // The loop picks a tone by the letter's position, so this array needs at least as many entries
    // as the word has letters.
    const kit::Tone tones[] = {kit::Tone::Pink, kit::Tone::Gold,   kit::Tone::Green,
                               kit::Tone::Blue, kit::Tone::Violet, kit::Tone::Orange};
    for (size_t i = 0; i < word.size(); ++i) {
        // The row is centred on the parent: tile 0 sits at x = -431 + 66 = -365, each next one 146
        // further right, and tile 5 at 365. Even tiles are raised by 14 and odd ones lowered by
        // 14, which gives the row its wobble.
        Node& tile = Place(parent, fmt::format("tile {}", i), {0.5f, 0.5f}, {size, size},
                           {-width / 2 + size / 2 + float(i) * (size + gap), i % 2 ? -14.f : 14.f});
        const kit::ToneColors c = kit::Colors(tones[i]);
        kit::Panel(tile, "lip", c.lip, 28).SetRaycastTarget(false);
        Image& face = kit::Panel(tile, "face", c.face, 28);
        face.SetRaycastTarget(false);
        // The face stops 12 above the tile's bottom, so a strip of the darker lip stays visible
        // beneath it and makes the tile look thick.
        face.node().Stretch({0, 12}, {0, 0});
        kit::Label(face.node(), "letter", std::string(1, word[i]), 92, colors::White);
    }
}

// Builds the widgets and hands the screen the parts it works with: the game manager, the play
// button's node and its label. The other buttons act through their own handlers and the screen is
// not told of them.
void BuildMain(BlocksScene& blocks) {
    MainScreen& screen = blocks::AddScreenAs<MainScreen>(blocks.frame, "main", false);
    Node& node = screen.node();
    screen.manager = *blocks.game;

    Node& logo = Band(node, "logo", 360, 200);
    Logo(logo);
    Node& subtitle = Band(node, "subtitle", 590, 90);
    kit::Localize(kit::Label(subtitle, "text", "", kit::sizes::Body, colors::White), "Blocks_Tagline_ID");

    Ref<MainScreen> self = screen;
    Node& play = Place(node, "play", {0.5f, 0.5f}, {640, 190}, {0, -60});
    // The caption starts empty and is not localised here, unlike the other buttons' captions,
    // because the label goes to the screen as playButtonText.
    auto playButton = kit::ChunkyButton(
        play, "button", "", kit::Tone::Green,
        [self] {
            if (self) self->OnPlayButtonClicked();
        },
        "\xEE\x80\xB7");
    playButton.node->Stretch();
    // A long caption may shrink down to size 40 before it runs out of room.
    playButton.label->SetAutoSize(40, kit::sizes::Heading);
    screen.playButton = play;
    screen.playButtonText = *playButton.label;

    ScreenManager* screens = blocks.frame.screenManager;
    Ref<ScreenManager> screensRef = *screens;
    // This lambda borrows the locals by reference, which is fine because it is called just below
    // and not kept. The click handler inside it outlives this function, so it captures copies
    // instead.
    auto menuButton = [&](const char* name, const char* key, kit::Tone tone, float y, const char* to) {
        Node& place = Place(node, name, {0.5f, 0.5f}, {560, kit::sizes::Button}, {0, y});
        // The handler copies the pointer `to`, not the characters, so pass a string that lives as
        // long as the button, such as the literals used below.
        auto parts = kit::ChunkyButton(place, "button", "", tone, [screensRef, to] {
            if (screensRef) screensRef->Show(to);
        });
        parts.node->Stretch();
        kit::Localize(*parts.label, key);
    };
    menuButton("levels", "Blocks_Levels_ID", kit::Tone::Violet, -280, "levels");
    menuButton("themes", "Blocks_Themes_ID", kit::Tone::Pink, -450, "themes");

    Node& games = Place(node, "games", {0.5f, 0}, {560, kit::sizes::Button}, {0, 260});
    // The handler refers to the world rather than to this node, as loading another scene needs
    // nothing else from here.
    auto gamesButton = kit::ChunkyButton(
        games, "button", "", kit::Tone::Glass, [&world = node.world()] { world.LoadScene(kMainScene); },
        kit::icons::Games);
    gamesButton.node->Stretch();
    kit::Localize(*gamesButton.label, "Blocks_Games_ID");

    Node& settings = Place(node, "settings", {1, 0}, {120, 120}, {-100, 110});
    // The popup manager is looked up at the moment of the press, so none has to exist while the
    // screen is being built; without one the press does nothing.
    kit::RoundButton(settings, "button", kit::icons::Settings, kit::Tone::Glass, [] {
        if (PopupManager* popups = PopupManager::Instance()) popups->Show("settings");
    }).node->Stretch();
}

// --- Level list ---

void PackRow(Node& row, Vec2 size) {
    // Builds one pack: a header card in the top size.y of the row, and below it a container for
    // that pack's levels. The parts are handed to the PackListItem, which is given no texts here.
    row.SetSize(size);
    auto& item = row.Add<PackListItem>();
    // Must agree with the height LevelRow gives its rows, or the space reckoned for the levels
    // will not fit them.
    item.levelRowHeight = 150;
    Node& header = row.AddChild("header");
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    // The header is 16 shorter than the row's height, which leaves a gap before whatever follows:
    // 184 of 200.
    header.SetOffsets({0, -size.y + 16}, {0, 0});
    Node& card = kit::Card(header, "card", 40);
    card.Stretch();
    Node& strip = Place(card, "strip", {0, 0.5f}, {22, 110}, {40, 0});
    item.colorStrip = kit::Panel(strip, "color", kit::colors::Violet, 11);
    Node& name = card.AddChild("name");
    // The name takes the card's upper half and the level range the lower one; both stop 180 short
    // of the right edge to leave room for the icon there.
    name.SetAnchors({0, 0.5f}, {1, 1});
    name.SetOffsets({80, 0}, {-180, -14});
    item.packNameText = kit::Label(name, "text", "", kit::sizes::Body, kit::colors::Ink, HorizontalAlign::Left);
    Node& range = card.AddChild("range");
    range.SetAnchors({0, 0}, {1, 0.5f});
    range.SetOffsets({80, 14}, {-180, 0});
    item.levelRangeText = kit::Label(range, "text", "", kit::sizes::Small, kit::colors::SoftInk, HorizontalAlign::Left);
    // The lock and the tick below share one spot, so they would overlap if both were shown.
    Node& locked = Place(card, "locked", {1, 0.5f}, {90, 90}, {-90, 0});
    kit::Glyph(locked, "glyph", kit::icons::Lock, 72, kit::colors::Grey);
    item.lockedIcon = locked;
    Node& done = Place(card, "completed", {1, 0.5f}, {90, 90}, {-90, 0});
    kit::Glyph(done, "glyph", "✅", 70);
    item.completedIcon = done;
    // The button sits on the header rather than the row, so the levels listed underneath are not
    // part of its area.
    Button& button = header.Add<Button>();
    Ref<PackListItem> self = item;
    button.onClick.Subscribe(item, [self] {
        if (self) self->OnClicked();
    });
    Node& levels = row.AddChild("levels");
    levels.SetAnchors({0, 0}, {1, 1});
    // The container gets the row's height less size.y. At the height set above that is zero, so it
    // has room for levels once the row is made taller.
    levels.SetOffsets({40, 0}, {-40, -size.y});
    item.levelListContent = levels;
}

void LevelRow(Node& row) {
    // The height matches levelRowHeight in PackRow, and 880 fits the 920 left there by insets of
    // 40 on both sides of a 1000 wide row.
    row.SetSize({880, 150});
    auto& item = row.Add<LevelListItem>();
    Node& card = row.AddChild("card");
    // Insets of 10 above and below leave a card of 130 and a gap of 20 between neighbouring rows.
    card.Stretch({0, 10}, {0, 10});
    kit::Panel(card, "face", colors::White.WithAlpha(0.92f), 30);
    Node& number = card.AddChild("number");
    // The number takes the left 32 percent and the hint the rest, ending 110 before the right
    // edge, where the play and lock icons share one place.
    number.SetAnchors({0, 0}, {0.32f, 1});
    number.SetOffsets({30, 0}, {0, 0});
    item.levelNumberText = kit::Label(number, "text", "", kit::sizes::Body, kit::colors::Violet, HorizontalAlign::Left);
    Node& hint = card.AddChild("hint");
    hint.SetAnchors({0.32f, 0}, {1, 1});
    hint.SetOffsets({10, 0}, {-110, 0});
    item.levelHintText = kit::Label(hint, "text", "", kit::sizes::Small, kit::colors::Ink, HorizontalAlign::Left);
    Node& playIcon = Place(card, "play", {1, 0.5f}, {90, 90}, {-60, 0});
    kit::Glyph(playIcon, "glyph", "\xEE\x80\xB7", 72, kit::colors::Green);
    item.playIcon = playIcon;
    Node& lockIcon = Place(card, "locked", {1, 0.5f}, {90, 90}, {-60, 0});
    kit::Glyph(lockIcon, "glyph", kit::icons::Lock, 64, kit::colors::Grey);
    item.lockedIcon = lockIcon;
    Button& button = row.Add<Button>();
    item.itemButton = button;
    Ref<LevelListItem> self = item;
    button.onClick.Subscribe(item, [self] {
        if (self) self->OnClicked();
    });
}

// The screen's list between the top bar and the foot: it scrolls up and down, springing back past its ends.
ScrollView& ListArea(Node& screen) {
    Node& view = screen.AddChild("list");
    // The 220 left free at the top clears the top bar, whose lower edge lies 190 below the
    // canvas's top.
    view.Stretch({0, 40}, {0, 220});
    // The image paints nothing but covers the whole view, so a drag that starts between two rows
    // still has something to land on.
    view.Add<Image>().SetColor(colors::Clear);
    view.Add<RectMask>();
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.horizontal = false;
    Node& content = view.AddChild("content");
    // The content hangs from the view's top edge with no height of its own yet; whatever height it
    // is given later extends downwards, so the list starts at its first row.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1});
    content.SetSizeDelta({0, 0});
    scroll.content = content;
    scroll.viewport = view;
    return scroll;
}

void BuildLevels(BlocksScene& blocks) {
    LevelListScreen& screen = blocks::AddScreenAs<LevelListScreen>(blocks.frame, "levels");
    Node& node = screen.node();
    screen.manager = *blocks.game;

    ScrollView& scroll = ListArea(node);
    Node& content = *scroll.content;
    screen.packListScrollRect = scroll;
    screen.packListContainer = content;
    screen.packRowSize = {1000, 200};
    // The prefab captures a copy of the size, so the screen's reckoning and the built rows rest on
    // the same 1000 by 200. LevelRow needs no such capture because it sets its own size.
    const Vec2 rowSize = screen.packRowSize;
    screen.packListItemPrefab = [rowSize](Node& row) { PackRow(row, rowSize); };
    screen.levelListItemPrefab = LevelRow;
}

// --- Themes ---

void ThemeCard(Node& node, Vec2 size) {
    // The card is layered from back to front: frame, picture, name, then the locked overlay. For
    // 440 by 560 the picture is 408 by 434, as it leaves 16 at the sides and top and 110 at the
    // bottom for the name.
    node.SetSize(size);
    auto& item = node.Add<ThemeListItem>();
    Node& border = node.AddChild("border");
    border.Stretch();
    item.borderImage = kit::Panel(border, "frame", colors::White, 48);
    item.borderNormalColor = colors::White.WithAlpha(0.8f);
    item.borderSelectedColor = kit::colors::Gold;
    Node& picture = node.AddChild("picture");
    picture.Stretch({16, 110}, {16, 16});
    Image& image = picture.Add<Image>();
    image.SetRaycastTarget(false);
    item.themeImage = image;
    Node& name = node.AddChild("name");
    name.SetAnchors({0, 0}, {1, 0});
    name.SetPivot({0.5f, 0});
    name.SetOffsets({20, 14}, {-20, 100});
    item.themeNameText = kit::Label(name, "text", "", kit::sizes::Body, kit::colors::Ink);
    Ref<Text> label = *item.themeNameText;
    // Turns a theme's name into its text key: "x" is looked up as "Blocks_Theme_x_ID". If the
    // label is gone, the bare name is returned instead.
    item.displayName = [label](const std::string& theme) {
        return label ? kit::Tr(*label, "Blocks_Theme_" + theme + "_ID") : theme;
    };
    Node& locked = Place(node, "locked", {0.5f, 0.5f}, {280, 100}, {0, 50});
    auto price = kit::Pill(locked, "price", "🪙", "0", kit::colors::Ink.WithAlpha(0.75f));
    price.node->Stretch();
    Node& lock = Place(locked, "lock", {0.5f, 1}, {90, 90}, {0, 70});
    kit::Glyph(lock, "glyph", kit::icons::Lock, 72);
    // The price pill and the lock above it hang under this one node, so showing or hiding it moves
    // both together.
    item.lockedContainer = locked;
    item.coinsAmountText = *price.value;
    node.Add<Button>();
}

void BuildThemes(BlocksScene& blocks) {
    ThemeScreen& screen = blocks::AddScreenAs<ThemeScreen>(blocks.frame, "themes");
    Node& node = screen.node();
    screen.themes = *blocks.themes;
    screen.manager = *blocks.game;

    ScrollView& scroll = ListArea(node);
    Node& content = *scroll.content;
    screen.themeListContainer = content;
    screen.itemSize = {440, 560};
    const Vec2 size = screen.itemSize;
    screen.themeListItemPrefab = [size](Node& card) { ThemeCard(card, size); };
}

}  // namespace

// Call this once blocks.game and blocks.themes are set, since the builders dereference them. The
// controller may be missing, but then the bar's title is not linked to it. The bar comes last so
// that it is placed among the canvas's children after the screens exist.
void BuildBlocksMenuScreens(BlocksScene& blocks) {
    BuildMain(blocks);
    BuildLevels(blocks);
    BuildThemes(blocks);
    TopBar(blocks);
}

}  // namespace zirra
