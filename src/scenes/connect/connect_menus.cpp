// The word-connect home screen, the packs with their categories and a category's levels.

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
#include "framework/ui/popup_manager.h"
#include "framework/ui/screen.h"
#include "framework/ui/screen_manager.h"
#include "scenes/connect/connect_scene.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/main/main_scene.h"
#include "wordconnect/helpers/ui_animation.h"
#include "wordconnect/list_items.h"
#include "wordconnect/ui_controller.h"

namespace zirra {

namespace {

using wordconnect::UIController;

// The height goes in twice, as the row's own size and as its preferred height: the lists set their
// children's sizes, so there the second one counts.
constexpr float kCategoryRow = 150;  // canvas units
constexpr float kPackHeader = 130;
constexpr Vec2 kLevelTile{300, 330};

// A node in the middle of its parent, `size` large, `y` above the middle.
Node& Place(Node& parent, std::string name, Vec2 size, float y, float x = 0) {
    // The height offset comes before the sideways one because few callers need the latter. The
    // star in the points card, with 50 and then -200, sits 200 left of the middle and 50 above it.
    Node& node = parent.AddChild(std::move(name));
    node.SetSize(size);
    node.SetAnchoredPosition({x, y});
    return node;
}

// A vertical scroll view under the top bar with a content node that grows with what it holds.
Node& ScrollingList(Node& screen, float spacing) {
    Node& view = screen.AddChild("list");
    view.Stretch({30, 40}, {30, 220});
    Node& content = *kit::ScrollArea(view).content;
    // Only the height follows the rows. The width stays as the scroll area set it, so the list
    // scrolls up and down alone.
    content.Add<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::Unconstrained,
                                            ContentSizeFitter::Fit::PreferredSize);
    auto& layout = content.Add<VerticalLayout>();
    layout.SetSpacing(spacing);
    // The layout gives each row its preferred height and, through the forced expansion on the next
    // line, the full width. Heights are not expanded, so a short list keeps its rows at their own
    // size instead of spreading them over the view.
    layout.SetControlChildSize(true, true);
    layout.SetChildForceExpand(true, false);
    layout.SetPadding({10, 10, 10, 40});
    return content;
}

// On the game's home screen the back key returns to the other games instead of closing the window.
class BackKeyToGames final : public Component {
protected:
    // The handler says whether it used the key: false leaves it to the usual handling, true means
    // the main scene is being loaded. It declines on a screen other than home and while a popup is
    // open, so that back steps out of those first. Without an event system nothing is registered.
    void Start() override {
        EventSystem* events = EventSystem::Of(world());
        if (!events) return;
        events->backHandlers().Add(*this, [this] {
            if (!ScreenManager::Exists()) return false;
            const ScreenManager& screens = *ScreenManager::Instance();
            if (screens.CurrentScreenId() != screens.HomeScreenId()) return false;
            if (PopupManager::Exists() && !PopupManager::Instance()->ActivePopupIds().empty()) return false;
            world().LoadScene(kMainScene);
            return true;
        });
    }
};

// Fills the fields of the controller that belong to the home screen, so `connect.ui` must already
// be set. Positions count from the middle of the screen, except for the two buttons at the bottom,
// which hang on its corners.
void BuildHome(ConnectScene& connect) {
    Node& screen = connect.frame.AddScreen("main", false).node();
    screen.Add<BackKeyToGames>();
    UIController& ui = *connect.ui;

    Node& title = Place(screen, "title", {900, 150}, 560);
    kit::Localize(kit::Label(title, "text", "", kit::sizes::Title, kit::colors::White), "Connect_Title_ID")
        .node()
        .Get<Text>()
        ->SetShadow({0, -6}, kit::colors::Ink.WithAlpha(0.35f));

    Node& points = kit::Card(screen, "points");
    points.SetSize({620, 300});
    points.SetAnchoredPosition({0, 200});
    // The star spans -270 to -130 and the value -110 to 250, which leaves 20 between them and
    // keeps both inside the card's 310 on either side.
    Node& star = Place(points, "star", {140, 140}, 50, -200);
    kit::Glyph(star, "glyph", "⭐", 120);
    Node& value = Place(points, "value", {360, 140}, 50, 70);
    ui.gamePointsText = kit::Label(value, "text", "0", kit::sizes::Title, kit::colors::Ink);
    Node& caption = Place(points, "caption", {560, 80}, -80);
    kit::Localize(kit::Label(caption, "text", "", kit::sizes::Body, kit::colors::SoftInk), "Connect_Points_ID");

    // The click comes long after `connect`, a local of the scene builder, has gone. So the lambda
    // keeps its own reference to the controller and checks it before the call.
    Ref<UIController> controller = ui;
    Node& play = Place(screen, "play", {640, kit::sizes::Button + 20}, -130);
    auto playButton = kit::ChunkyButton(play, "button", "", kit::Tone::Green, [controller] {
        if (controller) controller->OnMainScreenPlayClicked();
    });
    playButton.node->Stretch();
    // This label is bound to no text key, unlike the one of the packs button: the controller holds
    // it and sets the words itself. A key here would compete with it.
    ui.playButton = play;
    ui.playButtonText = *playButton.label;

    Node& packs = Place(screen, "packs", {640, kit::sizes::Button}, -330);
    auto packsButton = kit::ChunkyButton(packs, "button", "", kit::Tone::Violet, [] {
        if (ScreenManager::Exists()) ScreenManager::Instance()->Show(UIController::kPackScreen);
    });
    packsButton.node->Stretch();
    kit::Localize(*packsButton.label, "Connect_Packs_ID");

    Node& games = screen.AddChild("all games");
    games.SetAnchors({0, 0}, {0, 0});
    // Pivot and anchor share the bottom left corner, so the position is a plain margin of 50 and
    // 60, and a wider button grows to the right only. The settings button mirrors this on the
    // right.
    games.SetPivot({0, 0});
    games.SetSize({560, kit::sizes::Button});  // the Spanish label keeps to one line
    games.SetAnchoredPosition({50, 60});
    // The button keeps a plain pointer, so the world has to outlive this screen. It does not
    // depend on any local of this function.
    World* world = &screen.world();
    auto gamesButton = kit::ChunkyButton(
        games, "button", "", kit::Tone::Glass, [world] { world->LoadScene(kMainScene); }, kit::icons::Games);
    gamesButton.node->Stretch();
    kit::Localize(*gamesButton.label, "Connect_All_Games_ID");

    Node& settings = screen.AddChild("settings");
    settings.SetAnchors({1, 0}, {1, 0});
    settings.SetPivot({1, 0});
    settings.SetSize({kit::sizes::Button, kit::sizes::Button});
    settings.SetAnchoredPosition({-50, 60});
    // The id must match the one under which BuildConnectSettings adds its popup.
    kit::RoundButton(settings, "button", kit::icons::Settings, kit::Tone::Glass, [] {
        if (PopupManager::Exists()) PopupManager::Instance()->Show("settings");
    }).node->Stretch();
}

// A category row: a stripe of the pack's colour, the name and its levels, and what it is now.
void CategoryRow(Node& row) {
    row.SetSize({900, kCategoryRow});
    row.Add<LayoutElement>().SetPreferredHeight(kCategoryRow);
    kit::Panel(row, "face", kit::colors::White, 30);
    row.Add<Button>();
    auto& item = row.Add<wordconnect::CategoryItemUI>();
    Node& stripe = row.AddChild("stripe");
    stripe.SetAnchors({0, 0}, {0, 1});
    stripe.SetPivot({0, 0.5f});
    // Measured from the row's left edge, the stripe runs from 16 to 34, so it is 18 wide, and its
    // corner radius of 9 rounds the ends fully. With 18 taken off above and below, 114 of the
    // row's 150 remain.
    stripe.SetOffsets({16, 18}, {34, -18});
    // Violet is only the starting colour. The stripe and the disc below are both collected here,
    // so that the item can tint them together; a new part in the pack's colour has to join this
    // list.
    item.coloredGraphics.push_back(Ref<Graphic>(&kit::Panel(stripe, "face", kit::colors::Violet, 9)));
    Node& name = row.AddChild("name");
    // The name takes the upper half and the level count the lower, both ending at 70% of the
    // width. On a row of 900 that is 630, well short of the state disc, which starts at 766.
    name.SetAnchors({0, 0.5f}, {0.7f, 1});
    name.SetOffsets({60, 0}, {0, -14});
    item.categoryNameText = kit::Label(name, "text", "", kit::sizes::Body, kit::colors::Ink, HorizontalAlign::Left);
    Node& levels = row.AddChild("levels");
    levels.SetAnchors({0, 0}, {0.7f, 0.5f});
    levels.SetOffsets({60, 14}, {0, 0});
    item.numberOfLevelsText =
        kit::Label(levels, "text", "", kit::sizes::Small, kit::colors::SoftInk, HorizontalAlign::Left);
    Node& state = row.AddChild("state");
    state.SetAnchors({1, 0.5f}, {1, 0.5f});
    state.SetPivot({1, 0.5f});
    state.SetSize({110, 110});
    state.SetAnchoredPosition({-24, 0});
    Image& disc = kit::Panel(state, "disc", kit::colors::Violet, 55);
    disc.SetRaycastTarget(false);
    item.coloredGraphics.push_back(Ref<Graphic>(&disc));
    // The three icons are stacked in the same spot, and the item gets their nodes so that it can
    // switch between them.
    item.playIcon = kit::Glyph(state, "play", "▶", 60).node();
    item.lockedIcon = kit::Glyph(state, "locked", kit::icons::Lock, 60).node();
    item.completedIcon = kit::Glyph(state, "completed", "✔", 64).node();
}

// A pack: a header of its colour with its name, over its category rows.
void PackRow(Node& row) {
    // The 400 is only a starting height. In the list the height comes from the layout: with three
    // categories it is 130 for the header, 16 of spacing, 450 for the rows and 28 between them,
    // 624 in all.
    row.SetSize({900, 400});
    auto& layout = row.Add<VerticalLayout>();
    layout.SetSpacing(16);
    layout.SetControlChildSize(true, true);
    layout.SetChildForceExpand(true, false);
    auto& item = row.Add<wordconnect::PackItemUI>();
    Node& header = row.AddChild("header");
    header.Add<LayoutElement>().SetPreferredHeight(kPackHeader);
    item.coloredGraphics.push_back(Ref<Graphic>(&kit::Panel(header, "face", kit::colors::Violet, 40)));
    Text& name = kit::Label(header, "text", "", kit::sizes::Heading, kit::colors::White);
    // The side insets equal the header's corner radius, which keeps a long name off the rounded
    // corners.
    name.node().Stretch({40, 0}, {40, 0});
    item.displayNameText = name;
    Node& categories = row.AddChild("categories");
    auto& list = categories.Add<VerticalLayout>();
    list.SetSpacing(14);
    list.SetControlChildSize(true, true);
    list.SetChildForceExpand(true, false);
    // Left empty here: the rows are made later by CategoryRow, which BuildPacks hands to the
    // controller.
    item.categoryListContainer = categories;
}

void BuildPacks(ConnectScene& connect) {
    Node& screen = connect.frame.AddScreen(UIController::kPackScreen).node();
    connect.ui->packListContainer = ScrollingList(screen, 40);
    // Both prefabs are plain functions that furnish an empty node, called once for each item made.
    // They run after this builder has returned, so they must not lean on `connect`.
    connect.ui->packItemUIPrefab = PackRow;
    connect.ui->categoryItemUI = CategoryRow;
}

// A level: its letters on a disc of the pack's colour, or a lock, over its number. The next level to play pulses.
void LevelTile(Node& row) {
    row.SetSize(kLevelTile);
    kit::Panel(row, "face", kit::colors::White, 40);
    row.Add<Button>();
    auto& item = row.Add<wordconnect::LevelItemUI>();
    // The same id is given to both pulses below, one for each axis, so that they start and stop as
    // one. If the ids differ, the next level stays still or swells in one direction.
    item.currentLevelAnimationId = "current";
    for (auto type : {wordconnect::UIAnimation::Type::ScaleX, wordconnect::UIAnimation::Type::ScaleY}) {
        // At 1.06 a tile 300 wide reaches 318, that is 9 more on each side, which stays within the
        // gap of 30 between the tiles.
        auto& pulse = wordconnect::UIAnimation::CreateAnimation(type, row, false, 1, 1.06f, 0.6f);
        pulse.id = "current";
        pulse.loopType = wordconnect::UIAnimation::LoopType::Reverse;
        pulse.style = wordconnect::UIAnimation::Style::EaseOut;
    }
    // The disc's lower edge lies 70 below the tile's middle. The number under it, 80 high and 14
    // above the bottom, ends 71 below the middle, so the two just clear each other; enlarging
    // either makes them overlap.
    Node& disc = Place(row, "disc", {220, 220}, 40);
    Image& face = kit::Panel(disc, "face", kit::colors::Violet, 110);
    face.SetRaycastTarget(false);
    item.coloredGraphics.push_back(Ref<Graphic>(&face));
    Node& preview = disc.AddChild("preview");
    preview.SetSize({200, 200});
    Text& letters = preview.Add<Text>();
    letters.SetFont(FontFace::Text);
    letters.SetFontSize(52);
    letters.SetWrap(false);
    letters.SetAlignment(HorizontalAlign::Center, VerticalAlign::Middle);
    letters.SetColor(kit::colors::White);
    letters.SetRaycastTarget(false);
    auto& circle = preview.Add<wordconnect::LevelPreviewText>();
    circle.SetRadius(70);
    item.levelPreview = circle;
    item.letterPreviewSettings = {{3, 52, 60, 0}, {4, 60, 56, 0}, {5, 66, 52, 0}, {6, 70, 48, 0}, {7, 74, 44, 0}};
    // The lock shares the disc's centre with the letters. The item holds both and decides which
    // one shows.
    Node& lock = Place(disc, "locked", {140, 140}, 0);
    kit::Glyph(lock, "glyph", kit::icons::Lock, 110, kit::colors::White);
    item.lockedIndicator = lock;
    Node& number = row.AddChild("number");
    number.SetAnchors({0, 0}, {1, 0});
    number.SetPivot({0.5f, 0});
    number.SetSizeDelta({-30, 80});
    number.SetAnchoredPosition({0, 14});
    item.displayNameText = kit::Label(number, "text", "", kit::sizes::Small, kit::colors::Ink);
}

void BuildLevels(ConnectScene& connect) {
    Node& screen = connect.frame.AddScreen(UIController::kLevelScreen).node();
    // Built by hand with the insets of ScrollingList, since that helper adds a vertical layout and
    // this content needs a grid. Change the insets in both places to keep the two screens aligned.
    Node& view = screen.AddChild("list");
    view.Stretch({30, 40}, {30, 220});
    Node& content = *kit::ScrollArea(view).content;
    content.Add<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::Unconstrained,
                                            ContentSizeFitter::Fit::PreferredSize);
    auto& grid = content.Add<GridLayout>();
    grid.SetCellSize(kLevelTile);
    grid.SetSpacing({30, 30});
    // Three tiles of 300 with two gaps of 30 take 960 across. The height then grows by rows, which
    // the fitter above turns into the scrolling length.
    grid.SetConstraint(GridLayout::Constraint::FixedColumnCount, 3);
    grid.SetChildAlignment(Alignment::UpperCenter);
    grid.SetPadding({0, 0, 20, 40});
    connect.ui->levelListContainer = content;
    connect.ui->levelItemUIPrefab = LevelTile;
}

}  // namespace

// Needs the manager and the controller that HostConnectGame creates, because the builders write
// straight into the controller's fields.
void BuildConnectMenus(ConnectScene& connect) {
    BuildHome(connect);
    BuildPacks(connect);
    BuildLevels(connect);
}

}  // namespace zirra
