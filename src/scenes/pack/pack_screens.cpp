// The shell's list screens and its bar, in the kit's look: a card per game with its counts, a coloured row per
// category with its star, and a grid of numbered level tiles that show done, open or locked.

#include "framework/pack/ui/pack_screens.h"
#include "engine/input/event_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/box_layout.h"
#include "engine/ui/layout/content_size_fitter.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/currency/coin_animation_manager.h"
#include "framework/currency/currency_manager.h"
#include "framework/label.h"
#include "framework/pack/puzzle_pack_game_manager.h"
#include "framework/pack/ui/pack_top_bar.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen_manager.h"
#include "framework/ui/ui_line.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/main/main_scene.h"
#include "scenes/pack/pack_scene.h"
#include "scenes/popups/coin_popups.h"

namespace zirra {

namespace {

// Builds the node trees of the pack's list screens and of the bar above them, and hands the nodes
// to the framework components that fill and switch them. The screens share one builder, which
// registers each with the screen manager and gives back the empty list content; each then adds its
// own layout and a function that builds one row. The bar goes straight onto the canvas, so it
// stays while the screens change. This height ties the two together: titles and lists are placed
// down from it.
constexpr float kBarHeight = 200;

// With both anchors on one point the node does not stretch with its parent: `size` is its real
// size and `at` its offset from that point. Anchors run from 0 to 1 with y upward, so {1, 0.5f}
// with a negative x lies inward from the middle of the right edge.
Node& Place(Node& parent, std::string name, Vec2 anchor, Vec2 at, Vec2 size) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors(anchor, anchor);
    node.SetSize(size);
    node.SetAnchoredPosition(at);
    return node;
}

// A screen of `T` filling the frame below the bar, with its title and a scrolling list; returns the list's
// content, which the rows fill.
template <class T>
T& ListScreen(PackScene& pack, const std::string& id, const std::string& titleKey, Node*& content) {
    Node& node = pack.frame.screens->AddChild(id);
    node.Stretch();
    T& screen = node.Add<T>();
    screen.id = id;
    screen.showTransition.animate = screen.hideTransition.animate = true;
    screen.showTransition.animationType = screen.hideTransition.animationType = TransitionInfo::Type::Swipe;
    pack.frame.screenManager->screens.push_back(&screen);

    Node& title = Place(node, "title", {0.5f, 1}, {0, -kBarHeight - 130}, {900, 110});
    kit::Localize(kit::Label(title, "text", "", kit::sizes::Heading, kit::colors::White), titleKey);

    Node& view = node.AddChild("list");
    // The insets are left and bottom, then right and top: 200 + 210 = 410 keeps the rows under the
    // title, which hangs 330 below the top edge.
    view.Stretch({40, 80}, {40, kBarHeight + 210});
    content = kit::ScrollArea(view).content.get();
    // The content's height follows its rows, which come later and in varying number; without this
    // the scroll range would not match them.
    content->Add<ContentSizeFitter>().SetFit(Axis::Vertical, ContentSizeFitter::Fit::PreferredSize);
    screen.listContainer = *content;
    return screen;
}

// Rows take the column's full width but only their own preferred height, so a row must carry a
// height in a LayoutElement, as RowFace gives it.
VerticalLayout& Column(Node& content, float spacing) {
    auto& column = content.Add<VerticalLayout>();
    column.SetSpacing(spacing);
    column.SetControlChildSize(true, true);
    column.SetChildForceExpand(true, false);
    return column;
}

// The row's own node takes the tap; its coloured face is the background image.
Image& RowFace(Node& row, float height, float radius) {
    row.Add<LayoutElement>().SetPreferredHeight(height);
    Image& face = kit::Panel(row, "face", kit::colors::Violet, radius);
    row.Add<Button>().targetGraphic = face;
    return face;
}

// Fills a bare row node and leaves in the item references to the parts that change per game: face,
// icon, name and counts. The name has the upper half of the row, the two counts the lower.
void GameRow(Node& row) {
    PackGameListItem& item = row.Add<PackGameListItem>();
    item.bkgImage = RowFace(row, 300, 48);
    Node& icon = Place(row, "icon", {1, 0.5f}, {-140, 0}, {200, 200});
    item.iconImage = icon.Add<Image>();
    item.iconImage->SetRaycastTarget(false);
    item.iconImage->SetPreserveAspect(true);
    Node& name = row.AddChild("name");
    name.SetAnchors({0, 0.5f}, {1, 1});
    name.SetOffsets({60, 0}, {-260, -30});
    item.nameText = kit::Label(name, "text", "", kit::sizes::Heading, kit::colors::White, HorizontalAlign::Left);
    const auto count = [&](const char* id, const char* emoji, float x, Ref<Text>& text) {
        Node& slot = row.AddChild(id);
        slot.SetAnchors({0, 0}, {0, 0.5f});
        // Slots are 300 wide and start at 60 + x: 0 gives 60 to 360 and 330 gives 390 to 690,
        // which leaves a gap of 30 between the pills.
        slot.SetOffsets({60 + x, 40}, {60 + x + 300, -10});
        text = *kit::Pill(slot, "pill", emoji, "").value;
    };
    count("categories", "🗂️", 0, item.categoriesCompletedText);
    count("levels", "⭐", 330, item.levelsCompletedText);
}

void CategoryRow(Node& row) {
    PackCategoryListItem& item = row.Add<PackCategoryListItem>();
    item.bkgImage = RowFace(row, 170, 40);
    Node& name = row.AddChild("name");
    name.Stretch({50, 20}, {180, 20});
    item.nameText = kit::Label(name, "text", "", kit::sizes::Body, kit::colors::White, HorizontalAlign::Left);
    Node& star = Place(row, "star", {1, 0.5f}, {-90, 0}, {110, 110});
    // The outline stays put and the filled star is a node of its own drawn over it, so completion
    // is a matter of showing that one node.
    kit::Glyph(star, "empty", "☆", 80, kit::colors::White);
    Node& filled = star.AddChild("complete");
    filled.Stretch();
    kit::Glyph(filled, "glyph", "⭐", 80);
    item.completedIconFilled = filled;
}

void LevelTile(Node& row) {
    PackLevelListItem& item = row.Add<PackLevelListItem>();
    Image& face = kit::Panel(row, "face", kit::colors::Violet, 36);
    row.Add<Button>().targetGraphic = face;
    item.bkgImage = face;
    Node& header = row.AddChild("header");
    header.SetAnchors({0, 0.62f}, {1, 1});
    header.SetOffsets({8, 0}, {-8, -10});
    item.levelHeaderText = kit::Label(header, "text", "", kit::sizes::Tiny, kit::colors::White);
    kit::Localize(*item.levelHeaderText, "Pack_Level_Header_ID");
    Node& number = row.AddChild("number");
    number.SetAnchors({0, 0}, {1, 0.7f});
    number.SetOffsets({10, 6}, {-10, 0});
    item.levelNumberText = kit::Label(number, "text", "", kit::sizes::Heading, kit::colors::White);
    // A badge in the corner under the header, clear of the number.
    Node& done = Place(row, "complete", {1, 0}, {-26, 26}, {46, 46});
    kit::Glyph(done, "glyph", "✅", 38);
    item.completeIcon = done;
    Node& lock = row.AddChild("locked");
    lock.Stretch();
    kit::Glyph(lock, "glyph", kit::icons::Lock, 80, kit::colors::White);
    item.lockedIcon = lock;
}

void BuildMainScreen(PackScene& pack) {
    Node* content = nullptr;
    PackMainScreen& screen = ListScreen<PackMainScreen>(pack, "main", "Pack_Games_ID", content);
    Column(*content, 40);
    // The function itself is stored, not called: no row is built here.
    screen.listItemTemplate = GameRow;
}

void BuildCategoryScreen(PackScene& pack) {
    Node* content = nullptr;
    PackCategoryScreen& screen =
        ListScreen<PackCategoryScreen>(pack, kPackCategoriesScreen, "Pack_Categories_ID", content);
    Column(*content, 24);
    screen.listItemTemplate = CategoryRow;
}

void BuildLevelScreen(PackScene& pack) {
    Node* content = nullptr;
    PackLevelScreen& screen = ListScreen<PackLevelScreen>(pack, kPackLevelsScreen, "Pack_Levels_ID", content);
    auto& grid = content->Add<GridLayout>();
    grid.SetCellSize({170, 170});
    grid.SetSpacing({24, 24});
    // Five cells of 170 with four gaps of 24 make 946; with the list's inset of 40 on each side, a
    // frame narrower than 1026 has no room for the last column.
    grid.SetConstraint(GridLayout::Constraint::FixedColumnCount, 5);
    screen.listItemTemplate = LevelTile;
}

// A round button of the bar in a group that fades.
Ref<CanvasGroup> BarButton(Node& bar, const char* name, float x, const std::string& glyph, kit::Tone tone,
                           std::function<void()> onClick) {
    // The sign of x picks the edge it is measured from: 100 lies right of the left edge, -355 lies
    // left of the right edge. The group sits on the slot, so face and glyph fade together.
    Node& slot = Place(bar, name, {x < 0 ? 1.f : 0.f, 0.5f}, {x, -10}, {120, 120});
    kit::RoundButton(slot, "button", glyph, tone, std::move(onClick)).node->Stretch();
    return slot.Add<CanvasGroup>();
}

// The bar takes the popups' sibling index, which moves them one place later, so the popups node
// must exist before this runs. Anchored along the top edge, the bar keeps its height of 200
// whatever the frame's width.
void BuildTopBar(PackScene& pack) {
    Node& bar = pack.frame.canvas->AddChild("top bar");
    // Over the screens, under the popups.
    bar.SetSiblingIndex(pack.frame.popups->SiblingIndex());
    bar.SetAnchors({0, 1}, {1, 1});
    bar.SetPivot({0.5f, 1});
    bar.SetOffsets({0, -kBarHeight}, {0, 0});
    PackTopBar& top = bar.Add<PackTopBar>();

    // One row: the left pair trades places with the games list's own pair (the way back to the other games and
    // the settings), the player level stands in the middle and the wallet in the right corner, with the store
    // beside it on the games list.
    top.backButton = BarButton(bar, "back", 100, kit::icons::Back, kit::Tone::Glass, [] {
        if (ScreenManager* screens = ScreenManager::Instance()) screens->Back();
    });
    top.homeButton = BarButton(bar, "home", 240, "🏠", kit::Tone::Glass, [] {
        if (ScreenManager* screens = ScreenManager::Instance()) screens->Home();
    });
    Node& menu = bar.AddChild("menu");
    menu.Stretch();
    // Captured as a pointer because `pack` refers to a local of BuildPack, gone before a button
    // can be pressed; the world outlives its scenes.
    World* world = &pack.frame.canvas->world();
    Node& games = Place(menu, "games", {0, 0.5f}, {100, -10}, {120, 120});
    kit::RoundButton(games, "button", kit::icons::Games, kit::Tone::Glass, [world] {
        world->LoadScene(kMainScene);
    }).node->Stretch();
    Node& gear = Place(menu, "settings", {0, 0.5f}, {240, -10}, {120, 120});
    kit::RoundButton(gear, "button", kit::icons::Settings, kit::Tone::Glass, [] {
        if (PopupManager* popups = PopupManager::Instance()) popups->Show("settings");
    }).node->Stretch();
    // One group over both buttons fades them as a pair, although the field names only the
    // settings.
    top.settingsButton = menu.Add<CanvasGroup>();
    top.storeButton = BarButton(bar, "store", -355, "🛒", kit::Tone::Gold, [] {
        if (PopupManager* popups = PopupManager::Instance()) popups->Show(kStorePopupId);
    });

    // The player level: a badge with the number and the experience bar beside it.
    Node& level = Place(bar, "level", {0.5f, 0.5f}, {-30, -10}, {260, 110});
    Node& badge = Place(level, "badge", {0, 0.5f}, {55, 0}, {110, 110});
    kit::Panel(badge, "circle", kit::colors::Gold, 55).SetRaycastTarget(false);
    top.playerLevelText = kit::Label(badge, "text", "1", kit::sizes::Body, kit::colors::Ink);
    Node& track = level.AddChild("xp");
    track.SetAnchors({0, 0.5f}, {1, 0.5f});
    track.SetOffsets({130, -22}, {0, 22});
    kit::Panel(track, "track", kit::colors::Glass, 22).SetRaycastTarget(false);
    Node& fill = track.AddChild("fill");
    // Pinned to the left edge with a left pivot and no width of its own, so that it grows
    // rightward as the progress bar widens it.
    fill.SetAnchors({0, 0}, {0, 1});
    fill.SetPivot({0, 0.5f});
    fill.SetSizeDelta({0, 0});
    kit::Panel(fill, "gold", kit::colors::Gold, 22).SetRaycastTarget(false);
    ProgressBar& progress = track.Add<ProgressBar>();
    progress.bar = fill;
    // The least width equals the track's height of 44, twice the corner radius, so an empty bar
    // still shows a round dot. The most is the track's full length, 260 - 130 = 130; if the level
    // node's width changes, this must follow.
    progress.minSize = 44;
    progress.maxSize = 130;
    top.playerLevelProgressBar = progress;

    // The coins held; level-up coins fly here.
    Node& wallet = Place(bar, "coins", {1, 0.5f}, {-155, -10}, {250, 90});
    auto coins = kit::Pill(wallet, "pill", "🪙", "0");
    coins.node->Stretch();
    pack.frame.ShowCoinsIn(*coins.node, *coins.value);
}

}  // namespace

// BuildPack calls this while the hub's node is still inactive, so the screens are registered
// before the hub wakes. They enter the manager's list in this order.
void BuildPackScreens(PackScene& pack) {
    BuildMainScreen(pack);
    BuildCategoryScreen(pack);
    BuildLevelScreen(pack);
    BuildTopBar(pack);
}

}  // namespace zirra
