/*
 * Builds the node trees behind the home screen's lists and pet displays: the pager, the challenge
 * cards, the level grid, the pet shop popup, the pet stages and the three drawers. Each list
 * follows one pattern: a scroll area, a recycling view on it, and an item template that builds one
 * cell's parts and hands them to the cell's component. What a cell shows comes later, from a
 * controller's records or a drawer's fill function, so templates leave the changing texts empty.
 * Cells are reused for other rows, so whatever depends on the row has to be written at each fill.
 * Callbacks outlive the builders, so they hold copies, Refs or the world rather than the builders'
 * locals. Pets are known by their index in one table, which the shop and both stages share.
 */
#include "scenes/main/home_lists.h"

#include <array>

#include <fmt/core.h>

#include "engine/data/preferences.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/ui/popup.h"
#include "framework/ui/popup_manager.h"
#include "home/lists/card_looks.h"
#include "home/lists/drawer_command_panel.h"
#include "home/lists/drawer_requests.h"
#include "home/lists/horizontal_list_view.h"
#include "home/lists/language_watch.h"
#include "home/lists/level_grid.h"
#include "home/lists/list_cell.h"
#include "home/lists/list_scroller.h"
#include "home/lists/pet_shop.h"
#include "home/lists/recycling_grid_view.h"
#include "home/lists/swipe_snap_pager.h"
#include "home/pets/pet_display.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/main/main_scene.h"
#include "services/localization.h"

namespace zirra {

namespace {

using namespace home;

// The pets, by stored index: the picture on its disc. Names are texts ("Animal_Name_000_ID" on).
struct PetLook {
    const char* emoji;
    Color disc;
};
// The order is data: Pictures(), PetPicture() and the stages' PetAnimal lists use the same index,
// and PetCount() is this table's size. A new pet goes at the end; one put in the middle would give
// every later stored index another animal.
constexpr std::array<PetLook, 14> kPets{{
    {"🐱", Color::Hex(0xFFD7A8)},
    {"🐶", Color::Hex(0xC9E7FF)},
    {"🦊", Color::Hex(0xFFC9B0)},
    {"🐼", Color::Hex(0xDDE6C4)},
    {"🐰", Color::Hex(0xFADAF0)},
    {"🐨", Color::Hex(0xD6D9E8)},
    {"🐯", Color::Hex(0xFFE3A0)},
    {"🐧", Color::Hex(0xBFE6F2)},
    {"🦉", Color::Hex(0xE8D5C0)},
    {"🐸", Color::Hex(0xC8F0C0)},
    {"🦄", Color::Hex(0xE6D4FF)},
    {"🐲", Color::Hex(0xBDF0D8)},
    {"🦁", Color::Hex(0xFFD98F)},
    {"🐙", Color::Hex(0xFFC4D6)},
}};

// Material's star, which takes the star colours as an emoji would not.
constexpr const char* kStarIcon = "\xEE\xA0\xB8";

// The song-challenge cards' pictures, by card.
constexpr std::array<const char*, 6> kChallengeIcons{"🎤", "🎸", "🎹", "🥁", "🎷", "🎻"};

// Puts both anchors on one point, so `size` is the node's real size whatever the parent measures,
// and `at` shifts it from that point. With anchor {1, 1} and `at` {-4, -4}, for example, it sits 4
// units left of and below the parent's top right corner.
Node& Place(Node& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 at = {0, 0}) {
    Node& node = parent.AddChild(std::move(name));
    node.SetAnchors(anchor, anchor);
    node.SetSize(size);
    node.SetAnchoredPosition(at);
    return node;
}

// A viewport that catches the pointer and clips, with an empty content: the scroll view's node.
ScrollView& ScrollArea(Node& parent, std::string name, bool horizontal) {
    Node& area = parent.AddChild(std::move(name));
    area.Stretch();
    // Alpha 0 keeps the image unseen while it still gives the pointer something to hit between the
    // cells, so a drag can start on a gap.
    area.Add<Image>().SetColor({1, 1, 1, 0});
    area.Add<RectMask>();
    ScrollView& view = area.Add<ScrollView>();
    view.horizontal = horizontal;
    view.vertical = !horizontal;
    view.movement = ScrollView::Movement::Elastic;
    Node& content = area.AddChild("content");
    // The content is pinned to the edge where the list begins and stretched across the other axis.
    // With the pivot on that same edge it grows away from it, to the right here and downwards in
    // the vertical case, so the first item stays put when the length changes.
    if (horizontal) {
        content.SetAnchors({0, 0}, {0, 1});
        content.SetPivot({0, 0.5f});
    } else {
        content.SetAnchors({0, 1}, {1, 1});
        content.SetPivot({0.5f, 1});
    }
    // Across the scroll the content matches the viewport exactly; along it the length starts at
    // zero, since nothing has been laid out yet.
    content.SetSizeDelta({0, 0});
    view.content = content;
    return view;
}

// A bar that only shows a value: a slider whose parts take no pointer.
Slider& ValueBar(Node& parent, Color fill) {
    // The value is drawn by resizing the fill inside the track. The fill is found again by its
    // name, so the name given to the panel and the one passed to Find have to stay the same.
    Slider& slider = parent.Add<Slider>();
    Node& track = parent.AddChild("track");
    track.Stretch();
    kit::Panel(track, "face", kit::colors::Track, 20).SetRaycastTarget(false);
    kit::Panel(track, "fill", fill, 20).SetRaycastTarget(false);
    slider.fillRect = *track.Find("fill");
    slider.SetInteractable(false);
    return slider;
}

// Reaches only the graphics that exist at the time of the call, so callers run it after the last
// part is built. A part that should take the pointer after all is switched on again afterwards, as
// the collection's rows do.
void NoPointer(Node& node) {
    for (Graphic* g : node.GetAllInChildren<Graphic>(true)) g->SetRaycastTarget(false);
}

// A pet on its disc, filling `parent`.
Node& PetPicture(Node& parent, int pet) {
    // The index goes straight into kPets without a range check, so it must lie in 0 to PetCount()
    // - 1; PetStage's loop keeps to that. The disc and glyph take no pointer, which lets a button
    // placed behind the picture receive the press.
    Node& node = parent.AddChild(fmt::format("pet_{:03}", pet));
    node.Stretch();
    kit::Panel(node, "disc", kPets[size_t(pet)].disc, 1000).SetRaycastTarget(false);
    Node& glyph = node.AddChild("picture");
    glyph.Stretch({18, 18}, {18, 18});
    kit::Glyph(glyph, "glyph", kPets[size_t(pet)].emoji, 140).SetRaycastTarget(false);
    return node;
}

// The registry is shared: each template that captures it keeps it alive, so it does not depend on
// the builder's scope.
auto Pictures() {
    auto sprites = std::make_shared<SpriteRegistry>();
    // An index outside the table gives an empty picture instead of reading past the end; with 14
    // pets, 13 is the last valid one and both -1 and 14 give "".
    sprites->byIndex = [](int pet) { return pet >= 0 && pet < PetCount() ? kPets[size_t(pet)].emoji : ""; };
    // A name is handed back as it is, so a record that carries its emoji directly, like those made
    // from kChallengeIcons, needs no table of names.
    sprites->byName = [](const std::string& name) { return name; };
    return std::shared_ptr<const SpriteRegistry>(std::move(sprites));
}

// Every pet display of the world shows the pet chosen now.
void FollowChoice(World& world) {
    // The two kinds differ: a main display under an inactive node is passed over here, while a
    // game display is switched whether or not it is showing.
    for (auto* display : world.FindObjectsOfType<Character_Pet_Main_UI>(true))
        if (display->node().activeInHierarchy()) display->SetSwitchPet();
    for (auto* display : world.FindObjectsOfType<Character_Pet_Game_UI>(true)) display->SetSwitchPet();
}

class PetShopPopup : public Popup {
public:
    // Filled in at the end of BuildPetShopPopup, because the popup is created before the list it
    // holds. Until then it is empty, which OnShowing checks for.
    Ref<ListViewLeftToRightDemoScript_PetShop> list;
    // The popup is built once and shown many times, so the cards on screen are filled again at
    // each showing to pick up what changed while it was closed.
    void OnShowing(const PopupData& inData) override {
        Popup::OnShowing(inData);
        if (list) list->PetShop_RefreshAllShownItem();
    }
};

}  // namespace

// Derived from the table, so the shop's item count, the stages' pictures and the range check in
// Pictures() follow when a pet is added.
int PetCount() {
    return int(kPets.size());
}

// The pages are empty nodes named page_0, page_1 and so on, made in order before the pager
// component is added. Callers reach them through PagerPage() to fill them.
SwipeSnapPager& BuildHomePager(Node& parent, int pageCount) {
    ScrollView& view = ScrollArea(parent, "pager", true);
    for (int i = 0; i < pageCount; ++i) view.content->AddChild(fmt::format("page_{}", i));
    return view.node().Add<SwipeSnapPager>();
}

// An index out of range gives the nearest page: with five pages, -1 gives page 0 and 9 gives page
// 4. The pager must have at least one page, since with none the clamp's upper bound would be -1,
// below its lower one.
Node& PagerPage(SwipeSnapPager& pager, int page) {
    Node& content = *pager.node().Get<ScrollView>()->content;
    return content.child(size_t(std::clamp(page, 0, int(content.childCount()) - 1)));
}

// The template only builds and wires the card's parts; the controller gets the grid, the card
// count and the record maker. Three columns of 310 with two gaps of 24 take 978 units before the
// margins, so a change to one of these numbers has to be weighed against the others.
GridViewDemoScript_Home& BuildChallengeCardGrid(Node& parent, std::function<void(int)> playSongChallenge,
                                                int cardCount) {
    ScrollView& view = ScrollArea(parent, "challenge cards", false);
    auto& grid = view.node().Add<RecyclingGridView>();
    grid.columns = 3;
    grid.cellSize = {310, 460};
    grid.columnSpacing = 24;
    grid.margins = {24, 40, 24};
    auto sprites = Pictures();
    // Captures by value, because the grid keeps the template and builds cells with it after this
    // function has returned.
    grid.itemTemplate = [sprites, playSongChallenge](Node& cell) {
        auto& card = cell.Add<BaseHorizontalItem_Home>();
        Node& face = kit::Card(cell, "card", 40);
        face.Stretch();
        card.mNameText = kit::Label(Place(face, "number", {0.5f, 1}, {240, 80}, {0, -50}), "text", "",
                                    kit::sizes::Heading, kit::colors::Ink);
        card.mIcon = kit::Glyph(Place(face, "icon", {0.5f, 1}, {120, 120}, {0, -150}), "glyph", "", 96);
        card.mDesc = kit::Label(Place(face, "category", {0.5f, 1}, {280, 44}, {0, -236}), "text", "", kit::sizes::Tiny,
                                kit::colors::Violet);
        Node& stars = Place(face, "stars", {0.5f, 1}, {280, 48}, {0, -288});
        card.mDifficulty = kit::Label(Place(stars, "difficulty", {0.3f, 0.5f}, {160, 44}), "text", "", kit::sizes::Tiny,
                                      kit::colors::Ink);
        card.mStarCount =
            kit::Label(Place(stars, "count", {0.8f, 0.5f}, {110, 44}), "text", "", kit::sizes::Tiny, kit::colors::Ink);
        Node& play = Place(face, "play", {0.5f, 0}, {250, 104}, {0, 66});
        auto button = kit::ChunkyButton(play, "button", "", kit::Tone::Green, {});
        button.node->Stretch();
        kit::Localize(*button.label, "Button_PLAY_ID");
        card.mButtonPlayIcon = *button.button;
        Node& ad = Place(*button.face, "ad", {1, 1}, {60, 60}, {-10, -10});
        kit::Glyph(ad, "glyph", "🎬", 44);
        card.mPlayAdsIcon = ad;
        // Shown only: the launch goes through it.
        Node& lock = face.AddChild("lock");
        lock.Stretch();
        kit::Panel(lock, "veil", kit::colors::Ink.WithAlpha(0.55f), 40);
        kit::Glyph(Place(lock, "icon", {0.5f, 0.6f}, {120, 120}), "glyph", kit::icons::Lock, 96);
        card.Text_Required_Level = kit::Label(Place(lock, "required", {0.5f, 0.4f}, {240, 60}), "text", "",
                                              kit::sizes::Body, kit::colors::White);
        // Comes after the veil, the icon and the text, since it reaches only what is already
        // there. The press then falls through to the play button under the veil; the pet shop's
        // lock leaves this call out and so stops the press.
        NoPointer(lock);
        card.unlock_Frame = lock;
        card.sprites = sprites;
        card.Click_Song_Challenge_Level = playSongChallenge;
    };
    auto& controller = view.node().Add<GridViewDemoScript_Home>();
    controller.mLoopGridView = grid;
    controller.mTotalDataCount = cardCount;
    // Records are made from the index alone. Index 7 becomes "Song 8" and, as 7 % 6 is 1, takes
    // the second icon; the icons repeat after every six cards, so the count may be larger than the
    // icon table.
    controller.makeRecord = [](int i) {
        return ItemData{i, fmt::format("Song {}", i + 1), CategoryLabel(i),
                        kChallengeIcons[size_t(i) % kChallengeIcons.size()], 0};
    };
    return controller;
}

namespace {

// One stop of a level map: a numbered disc that is locked, current (pulsing, ringed) or done (starred).
void LevelStop(Node& cell, BaseRowColItem_Home& item, float disc) {
    // Everything that belongs to the disc hangs under this holder, while the connecting lines and
    // the gift marks hang on the cell itself. The journey drawer relies on these direct children
    // of the cell all standing at x 0 when it shifts them sideways.
    Node& holder = Place(cell, "stop", {0.5f, 0.5f}, {disc, disc});
    Node& back = holder.AddChild("halo");
    // Negative insets make the halo larger than its parent: 16 more on each side, so a disc of 170
    // gets a halo of 202.
    back.Stretch({-16, -16}, {-16, -16});
    kit::Panel(back, "face", kit::colors::White.WithAlpha(0.35f), 1000).SetRaycastTarget(false);
    item.backgroundImage = back;
    // Fills the gap between the disc and the cell's edge: with a cell 250 high and a disc of 170,
    // (250 - 170) / 2 = 40. The cell must have its size before its parts are built, or the line's
    // length comes out wrong. The pivot on the edge lets the line reach inwards from there.
    Node& lineBottom = Place(cell, "line_bottom", {0.5f, 0}, {18, (cell.size().y - disc) / 2});
    lineBottom.SetPivot({0.5f, 0});
    kit::Panel(lineBottom, "face", kit::colors::White.WithAlpha(0.6f), 9).SetRaycastTarget(false);
    item.levelLine_Bottom = lineBottom;
    // The mirror of the bottom line, from the top edge down to the disc, so that in a column the
    // top line of one cell meets the bottom line of the cell above.
    Node& lineTop = Place(cell, "line_top", {0.5f, 1}, {18, (cell.size().y - disc) / 2});
    lineTop.SetPivot({0.5f, 1});
    kit::Panel(lineTop, "face", kit::colors::Gold, 9).SetRaycastTarget(false);
    item.levelLine_Top = lineTop;
    // The sixth character tells the two apart: "line_left" has 'l' there and goes to the left
    // edge, "line_right" has 'r' and goes to the right. Renaming the nodes would change where they
    // are placed.
    for (auto [name, slot] : {std::pair{"line_left", &item.levelLine_Left}, {"line_right", &item.levelLine_Right}}) {
        Node& line = Place(cell, name, {name[5] == 'l' ? 0.f : 1.f, 0.5f}, {40, 18});
        kit::Panel(line, "face", kit::colors::White.WithAlpha(0.6f), 9).SetRaycastTarget(false);
        *slot = line;
    }
    Node& image = holder.AddChild("level");
    image.Stretch();
    auto button = kit::RoundButton(image, "button", "", kit::Tone::Violet, {});
    button.node->Stretch();
    // The button and the level's image are the same node, so switching the image off takes the
    // button and its number with it.
    item.levelButton = *button.button;
    item.levelImage = *button.node;
    Node& ring = holder.AddChild("current");
    ring.Stretch({-10, -10}, {-10, -10});
    kit::Panel(ring, "face", kit::colors::Gold.WithAlpha(0.5f), 1000).SetRaycastTarget(false);
    // The ring is created after the disc, so as a later sibling it would be drawn over the number.
    // Moved to the front of the order, it lies behind both the halo and the disc and shows only
    // where it reaches beyond them.
    ring.SetAsFirstSibling();
    item.levelImage_Current = ring;
    item.levelText = *button.label;
    button.label->SetFont(FontFace::Text);
    button.label->SetFontSize(kit::sizes::Heading);
    // Sized from the disc so that it keeps its proportion: for 170 it is 102 wide and 51 high, set
    // at the disc's foot.
    Node& done = Place(holder, "completed", {0.5f, 0}, {disc * 0.6f, disc * 0.3f}, {0, -4});
    kit::Panel(done, "face", kit::colors::Green, 30).SetRaycastTarget(false);
    kit::Glyph(done, "glyph", "⭐", 40).SetRaycastTarget(false);
    item.levelImage_Completed = done;
    Node& check = Place(holder, "check", {1, 1}, {64, 64}, {-6, -6});
    kit::Glyph(check, "glyph", "✅", 48).SetRaycastTarget(false);
    item.levelImage_Checker = check;
    // Added as the holder's last child, so it covers the number, the completed mark and the check
    // as well as the disc.
    Node& lock = holder.AddChild("lock");
    lock.Stretch();
    kit::Panel(lock, "veil", kit::colors::Grey, 1000);
    kit::Glyph(Place(lock, "icon", {0.5f, 0.5f}, {disc * 0.5f, disc * 0.5f}), "glyph", kit::icons::Lock, 56,
               kit::colors::White);
    item.levelImage_Lock = lock;  // over the disc: a locked level takes no press
    for (auto [name, slot] :
         {std::pair{"challenge", &item.Challenge_1}, {"reward_1", &item.Reward_1}, {"reward_2", &item.Reward_2}}) {
        // The three marks share one place and one glyph, so the player sees the same gift
        // whichever of them is active.
        Node& group = Place(cell, name, {0.85f, 0.8f}, {80, 80});
        kit::Glyph(group, "glyph", "🎁", 56).SetRaycastTarget(false);
        *slot = group;
    }
}

}  // namespace

namespace {

// Shows a count's badge only while the count is above zero.
class BadgeWhileCounted final : public Component {
public:
    // The node that is switched, and below it the text that decides. Either may be gone before the
    // star is, so both are checked at each update.
    Ref<Node> badge;
    Ref<Text> count;

protected:
    // Reads the text itself rather than a number, so whoever writes the count need not know of the
    // badge. An empty text and "0" hide it, "3" shows it.
    void Update() override {
        if (!badge || !count) return;
        const std::string& value = count->text();
        const bool counted = !value.empty() && value != "0";
        // Touches the node only when the state really changes, not on every frame.
        if (badge->activeSelf() != counted) badge->SetActive(counted);
    }
};

}  // namespace

// Levels reach `playLevel` by number, counted from 1, so a caller that works with indices
// subtracts one. The returned controller is not complete for a map with progress: the caller still
// sets its currentLevel. Four columns of 230 with three gaps of 14 take 962 units before the
// margins.
GridViewComplexDemoScript_Home& BuildLevelGrid(Node& parent, std::function<void(int)> playLevel, int levelCount) {
    ScrollView& view = ScrollArea(parent, "level grid", false);
    auto& grid = view.node().Add<RecyclingGridView>();
    grid.columns = 4;
    grid.cellSize = {230, 250};
    grid.columnSpacing = 14;
    grid.margins = {30, 40, 10};
    grid.itemTemplate = [playLevel](Node& cell) {
        auto& item = cell.Add<BaseRowColItem_Home>();
        LevelStop(cell, item, 170);
        // The player's own star mark in the corner: a tap adds one, grey at none.
        Node& star = Place(cell, "star", {1, 0}, {84, 84}, {-44, 44});
        auto button = kit::RoundButton(star, "button", kStarIcon, kit::Tone::Glass, {});
        button.node->Stretch();
        item.mStarButton = *button.button;
        // The button's caption is the star glyph itself, so colouring this text colours the star.
        item.mStarIcon = *button.label;
        // The count rides on the star's shoulder as a badge, and only once there is a star to count.
        Node& badge = Place(star, "count", {1, 1}, {52, 40}, {-4, -4});
        kit::Panel(badge, "face", kit::colors::Pink, 20).SetRaycastTarget(false);
        Text& count = kit::Label(badge, "text", "", kit::sizes::Tiny, kit::colors::White);
        item.mStarCount = count;
        // The watcher sits on the star, not on the badge it switches off, so its updates do not
        // hang on the badge being active.
        auto& shown = star.Add<BadgeWhileCounted>();
        shown.badge = badge;
        shown.count = count;
        item.onLevelPressed = playLevel;
    };
    auto& controller = view.node().Add<GridViewComplexDemoScript_Home>();
    controller.mLoopGridView = grid;
    controller.mTotalDataCount = levelCount;
    // Index 0 is "Level 1"; the record keeps the index, the name shows the number.
    controller.makeRecord = [](int i) { return ItemData{i, fmt::format("Level {}", i + 1), {}, {}, 0}; };
    return controller;
}

// Builds the popup's frame, the note at its foot and the horizontal shelf of pet cards, then
// registers the finished popup under kPetShopPopup. Choosing a pet runs through one shared handler
// that updates the shop, then the pet displays, then the caller's own callback.
ListViewLeftToRightDemoScript_PetShop& BuildPetShopPopup(MainScene& main, std::function<void(int)> onPetChosen) {
    kit::PopupParts parts = kit::PopupFrame(*main.frame.popups, "pet shop", "", kit::Tone::Pink, {980, 1240});
    kit::Localize(*parts.title, "PetShop_Title_ID");
    auto& popup = parts.node->Add<PetShopPopup>();
    popup.animContainer = *parts.card;
    Node& close = Place(*parts.card, "close", {1, 1}, {110, 110}, {-20, -110});
    close.SetPivot({1, 1});
    // The close button holds a Ref instead of the popup itself, so a press that comes after the
    // popup is gone does nothing.
    Ref<PetShopPopup> self = popup;
    kit::RoundButton(close, "button", kit::icons::Close, kit::Tone::Grey, [self] {
        if (self) self->Hide(true);
    }).node->Stretch();
    Node& shelf = parts.body->AddChild("shelf");
    shelf.Stretch({0, 120}, {0, 130});
    // Nothing on this device earns a pet experience, so the pets' levels and bars stay at their start: said
    // plainly, as the records say it of stars and rank.
    Node& note = parts.body->AddChild("note");
    note.SetAnchors({0, 0}, {1, 0});
    // The note takes the band from 20 to 110 units above the body's foot. The shelf keeps at least
    // 120 clear at its foot, so the two do not overlap.
    note.SetOffsets({60, 20}, {-60, 110});
    Text& noteText = kit::Label(note, "text", "", kit::sizes::Tiny, kit::colors::Grey);
    noteText.SetWrap(true);
    kit::Localize(noteText, "Home_Pet_Empty_ID");
    ScrollView& view = ScrollArea(shelf, "pets", true);
    auto& list = view.node().Add<HorizontalListView>();
    list.itemSize = {360, 860};
    list.spacing = 30;
    list.paddingLeft = list.paddingRight = 20;
    auto sprites = Pictures();
    World& world = main.frame.canvas->world();
    Ref<ListViewLeftToRightDemoScript_PetShop> shop;
    auto& controller = view.node().Add<ListViewLeftToRightDemoScript_PetShop>();
    // Has to be set before `chosen` is made: the handler copies the Ref, and a copy taken earlier
    // would stay empty and never refresh the cards.
    shop = controller;
    // The cards are filled again first, so that the pet chosen before loses its mark along with
    // the new one gaining it. The caller's callback comes last and finds the shop and the displays
    // already up to date.
    auto chosen = [shop, &world, onPetChosen](int pet) {
        if (shop) shop->PetShop_RefreshAllShownItem();
        FollowChoice(world);
        if (onPetChosen) onPetChosen(pet);
    };
    list.itemTemplate = [sprites, chosen](Node& item) {
        auto& card = item.Add<BaseHorizontalItem_PetShop>();
        Node& face = kit::Card(item, "card", 44);
        face.Stretch();
        Node& picture = Place(face, "picture", {0.5f, 1}, {230, 230}, {0, -150});
        kit::Panel(picture, "disc", kit::colors::Paper, 1000).SetRaycastTarget(false);
        // A faint echo of the pet behind it, as its shadow.
        card.mIcon_Shadow = kit::Glyph(Place(picture, "shadow", {0.5f, 0.5f}, {180, 180}, {12, -12}), "glyph", "", 150,
                                       kit::colors::White.WithAlpha(0.22f));
        card.mIcon = kit::Glyph(Place(picture, "icon", {0.5f, 0.5f}, {180, 180}), "glyph", "", 150);
        Node& isNew = Place(face, "new", {1, 1}, {130, 60}, {-70, -36});
        kit::Panel(isNew, "face", kit::colors::Pink, 30);
        kit::Localize(kit::Label(isNew, "text", "", kit::sizes::Tiny, kit::colors::White), "PetShop_New_ID");
        card.Label_New = isNew;
        isNew.SetActive(false);
        // The whole face serves as the normal label. All the card's other parts hang under it, the
        // lock and the button included, so switching it off hides the complete card.
        card.Label_Normal = face;
        card.mNameText = kit::Label(Place(face, "name", {0.5f, 1}, {330, 70}, {0, -310}), "text", "", kit::sizes::Body,
                                    kit::colors::Ink);
        card.mDesc = kit::Label(Place(face, "category", {0.5f, 1}, {320, 44}, {0, -362}), "text", "", kit::sizes::Tiny,
                                kit::colors::Violet);
        Node& level = Place(face, "level", {0.5f, 1}, {320, 56}, {0, -420});
        kit::Localize(kit::Label(Place(level, "word", {0.3f, 0.5f}, {180, 56}), "text", "", kit::sizes::Small,
                                 kit::colors::Ink, HorizontalAlign::Right),
                      "Pet_Level_ID");
        card.Text_PetLevel = kit::Label(Place(level, "value", {0.8f, 0.5f}, {110, 56}), "text", "", kit::sizes::Small,
                                        kit::colors::Ink, HorizontalAlign::Left);
        Node& bar = Place(face, "experience", {0.5f, 1}, {300, 44}, {0, -480});
        card._SliderPetExp = ValueBar(bar, kit::colors::Gold);
        card.Text_PetExp =
            kit::Label(Place(bar, "text", {0.5f, 0.5f}, {300, 40}), "text", "", kit::sizes::Tiny, kit::colors::Ink);
        Node& stars = Place(face, "stars", {0.5f, 1}, {300, 50}, {0, -540});
        card.mDifficulty = kit::Glyph(Place(stars, "icon", {0.3f, 0.5f}, {60, 50}), "glyph", "⭐", 40);
        card.mStarCount =
            kit::Label(Place(stars, "count", {0.6f, 0.5f}, {140, 50}), "text", "", kit::sizes::Small, kit::colors::Ink);
        Node& choose = Place(face, "choose", {0.5f, 0}, {290, 130}, {0, 90});
        auto button = kit::ChunkyButton(choose, "button", "", kit::Tone::Green, {});
        button.node->Stretch();
        kit::Localize(*button.label, "PetShop_Choose_ID");
        card.mButtonPlayIcon = *button.button;
        Node& ad = Place(*button.face, "ad", {1, 1}, {60, 60}, {-10, -10});
        kit::Glyph(ad, "glyph", "🎬", 44);
        card.mPlayAdsIcon = ad;
        // A later child of the same area as the button, stretched over it, so while it is active
        // the chosen mark stands in the button's place.
        Node& selected = choose.AddChild("chosen");
        selected.Stretch();
        kit::Panel(selected, "face", kit::colors::Violet, 40);
        kit::Localize(kit::Label(selected, "text", "", kit::sizes::Body, kit::colors::White), "PetShop_Chosen_ID");
        card.mIcon_Selected = selected;
        // Over the whole card, button included: a locked pet cannot be chosen.
        Node& lock = face.AddChild("lock");
        lock.Stretch();
        kit::Panel(lock, "veil", kit::colors::Ink.WithAlpha(0.86f), 44);
        kit::Glyph(Place(lock, "icon", {0.5f, 0.74f}, {140, 140}), "glyph", kit::icons::Lock, 110);
        kit::Localize(kit::Label(Place(lock, "needs", {0.5f, 0.5f}, {320, 56}), "text", "", kit::sizes::Small,
                                 kit::colors::White),
                      "PetShop_Needs_Level_ID");
        card.Text_Required_Level = kit::Label(Place(lock, "required", {0.5f, 0.42f}, {240, 70}), "text", "",
                                              kit::sizes::Heading, kit::colors::Gold);
        card.unlock_Frame = lock;
        card.sprites = sprites;
        card.onPetChosen = chosen;
    };
    controller.mLoopListView = list;
    // The same count as the picture table, so each item index has its picture.
    controller.mTotalDataCount = PetCount();
    popup.list = controller;
    main.frame.AddPopup(kPetShopPopup, popup);
    return controller;
}

namespace {
// Builds what both pet displays have in common. A Display type must offer Tr_Game, Tr_Tutorial,
// Tr_Pet and the PetAnimal list; spots particular to one kind are added by its own builder.
template <class Display>
Display& PetStage(Node& parent, float size) {
    Node& stage = parent.AddChild("pet");
    stage.Stretch();
    auto& display = stage.Add<Display>();
    Node& game = Place(stage, "spot_game", {0.5f, 0.5f}, {size, size});
    // The tutorial spot lies 0.6 of the pet's size below the centre: 96 units for a size of 160.
    Node& tutorial = Place(stage, "spot_tutorial", {0.5f, 0.5f}, {size, size}, {0, -size * 0.6f});
    display.Tr_Game = game;
    display.Tr_Tutorial = tutorial;
    Node& pet = Place(stage, "companion", {0.5f, 0.5f}, {size, size});
    display.Tr_Pet = pet;
    // One picture for each pet, added in table order, so that a place in PetAnimal is the pet's
    // stored index. All start hidden; it is SetSwitchPet() that brings up the chosen one.
    for (int i = 0; i < PetCount(); ++i) {
        Node& picture = PetPicture(pet, i);
        picture.SetActive(false);
        display.PetAnimal.push_back(Ref<Node>(picture));
    }
    return display;
}
}  // namespace

Character_Pet_Main_UI& BuildHomePetDisplay(Node& parent, std::function<void()> openShop) {
    // A column in `parent`: the pet's disc at the top, its level on a badge over the disc's foot, and the
    // experience bar below, so the column stays beside the title and above the tabs.
    constexpr float kDisc = 130, kLift = 32;  // canvas units; the disc's centre sits kLift above the column's
    auto& display = PetStage<Character_Pet_Main_UI>(parent, kDisc);
    Node& stage = display.node();
    // PetStage sets the spots around the centre, so all three are moved here by the same lift to
    // keep their distances. The tutorial spot ends at 32 - 78 = -46.
    display.Tr_Game->SetAnchoredPosition({0, kLift});
    display.Tr_Tutorial->SetAnchoredPosition({0, kLift - kDisc * 0.6f});
    display.Tr_Pet->SetAnchoredPosition({0, kLift});
    auto tap = kit::RoundButton(*display.Tr_Pet, "button", "", kit::Tone::Glass, std::move(openShop));
    tap.node->Stretch();
    // Goes behind the pictures that PetStage has already added, so the glass does not cover the
    // pet. The pictures take no pointer, so a tap on the pet still reaches this button.
    tap.node->SetAsFirstSibling();
    // Both texts at the small size: on a narrow window the tiny one reads as a smudge.
    Node& level = Place(stage, "level", {0.5f, 0.5f}, {150, 54}, {0, kLift - kDisc / 2 + 4});
    kit::Panel(level, "face", kit::colors::Violet, 27).SetRaycastTarget(false);
    kit::Localize(
        kit::Label(Place(level, "word", {0.35f, 0.5f}, {70, 50}), "text", "", kit::sizes::Small, kit::colors::White),
        "Pet_Level_ID");
    display.Text_PetLevel =
        kit::Label(Place(level, "value", {0.73f, 0.5f}, {56, 50}), "text", "", kit::sizes::Small, kit::colors::White);
    // Centred at 32 - 65 - 48 = -81 and 38 high, the bar spans -62 to -100, which leaves 6 units
    // under the badge. A change to the badge's height or place has to keep that gap.
    Node& bar = Place(stage, "experience", {0.5f, 0.5f}, {180, 38}, {0, kLift - kDisc / 2 - 48});
    display._SliderPetExp = ValueBar(bar, kit::colors::Gold);
    display.Text_PetExp =
        kit::Label(Place(bar, "text", {0.5f, 0.5f}, {180, 48}), "text", "", kit::sizes::Small, kit::colors::Ink);
    // Comes last, when the pictures, the level text and the experience bar are all in place for it
    // to fill.
    display.SetSwitchPet();
    return display;
}

// The same stage at size 160, with one more spot half that size above the centre.
Character_Pet_Game_UI& BuildGamePetDisplay(Node& parent) {
    auto& display = PetStage<Character_Pet_Game_UI>(parent, 160);
    Node& complete = Place(display.node(), "spot_complete", {0.5f, 0.5f}, {160, 160}, {0, 80});
    display.Tr_Complete = complete;
    // Run once every part exists, so nothing of the pet takes a press meant for the board or the
    // controls beneath it.
    NoPointer(display.node());
    return display;
}

namespace {

// A one-column list in a drawer that fills `parent`; the drawer's first list.
DrawerCommandPanel& Drawer(Node& parent, std::string name, float rowHeight, PoolTemplate row, int count,
                           RecyclingGridView::OnGetItemByRowColumn fill) {
    // The row template and the fill are moved into the grid, which keeps them for as long as it
    // lives; whatever they capture has to last as long.
    Node& node = parent.AddChild(std::move(name));
    node.Stretch();
    auto& drawer = node.Add<DrawerCommandPanel>();
    // The name matters: BuildCollectionDrawer finds the grid again by looking for "list" under the
    // drawer.
    ScrollView& view = ScrollArea(node, "list", false);
    auto& grid = view.node().Add<RecyclingGridView>();
    grid.cellSize = {900, rowHeight};
    grid.margins = {20, 40, 16};
    grid.itemTemplate = std::move(row);
    // Called after the cell size, the margins and the template are set, so that the cells it
    // brings up are made with them.
    grid.InitGridView(count, std::move(fill));
    drawer.lists.push_back(ScrollerOf(grid));
    return drawer;
}

// Opens a journey drawer on the player's level once its list has its size.
struct OpenOnPlayer final : Component {
    Ref<DrawerCommandPanel> drawer;
    // The wait gives the layout time to size the list; before that, a scroll to the level would be
    // worked out from an empty view.
    void Start() override { StartRoutine(Open()); }
    Routine Open() {
        co_await Seconds(0.01f);
        // Checked after the wait, not before it, because the drawer may be destroyed in between.
        if (!drawer) co_return;
        drawer->RequestScrollToSpecified_Level_Map_Home_BottomMenu();
        drawer->RequestSmoothScrollToSpecified_Level_Map_Home_BottomMenu();
    }
};

// A list row: a white band with a title on the left and a value on the right.
void Band(Node& cell, Text*& title, Text*& value) {
    // The title is created before the value, and the fills depend on it: they collect the cell's
    // texts in order and take [0] as the title and [1] as the value.
    Node& card = kit::Card(cell, "card", 36);
    card.Stretch();
    title = &kit::Label(Place(card, "title", {0.3f, 0.5f}, {480, 80}), "text", "", kit::sizes::Body, kit::colors::Ink,
                        HorizontalAlign::Left);
    value = &kit::Label(Place(card, "value", {0.78f, 0.5f}, {340, 80}), "text", "", kit::sizes::Small,
                        kit::colors::Violet, HorizontalAlign::Right);
    // Takes the whole band out of the pointer's way, so a row is plain display unless its template
    // switches a part on again.
    NoPointer(cell);
}

}  // namespace

// A single column with the last level at the top. `playLevel` is handed to each row's item, and
// the row reads the current level through a function, so progress made after building shows at the
// next fill.
DrawerCommandPanel& BuildJourneyDrawer(Node& parent, std::function<void(int)> playLevel, int levelCount) {
    Node& host = parent;
    // A count of zero or less falls back to the stored number of levels. It has to be settled
    // here, before the functions below copy it.
    if (levelCount <= 0) levelCount = ReadStanding(host.world().services().Get<Preferences>()).levelMax;
    // Reads the store at each call instead of keeping a number. With 40 levels, a stored 0 gives
    // 1, 12 gives 13, and 40 or more gives 41.
    auto current = [&world = host.world(), levelCount] {
        const auto* store = world.services().Get<Preferences>();
        // One past the last level: all are won and none is current.
        return std::clamp(ReadStanding(store, levelCount).levelForYou + 1, 1, levelCount + 1);
    };
    PoolTemplate row = [playLevel, current](Node& cell) {
        auto& item = cell.Add<BaseRowColItem_Home>();
        LevelStop(cell, item, 170);
        item.onLevelPressed = playLevel;
        item.currentLevel = current;
    };
    // The map climbs: entry 0 is the last level, and the path sways from side to side.
    auto fill = [levelCount, current](Node& cell, int index, int, int) {
        auto* item = cell.Get<BaseRowColItem_Home>();
        if (!item || index < 0 || index >= levelCount) return false;
        // Turns the entry into a level number: with 40 levels, entry 0 is level 40 and entry 39 is
        // level 1.
        const int number = levelCount - index;
        // A cell is filled many times as it is reused, but its set-up must run once; the flag on
        // the cell remembers that.
        if (auto* mark = cell.Get<ListCell>(); mark && !mark->isInitHandlerCalled) {
            mark->isInitHandlerCalled = true;
            item->Init();
        }
        // The item keeps the index counted from 0, while its text and its progress use the number
        // counted from 1.
        item->mItemDataIndex = number - 1;
        if (item->levelText) item->levelText->SetText(std::to_string(number));
        item->ShowProgress(number, current());
        // Goes by the level number, not the entry, so a level keeps its side when the number of
        // levels changes. Levels 1 to 4 stand at 160, 0, -160 and 0, and then the pattern repeats.
        static constexpr std::array<float, 4> kSway{0, 160, 0, -160};
        // Sets x outright instead of adding to it, so refilling a reused cell does not push its
        // parts further each time. The height is kept, as the lines and the disc differ in it.
        for (auto& part : cell.children())
            part->SetAnchoredPosition({kSway[size_t(number) % 4], part->anchoredPosition().y});
        return true;
    };
    DrawerCommandPanel& drawer = Drawer(parent, "journey", 250, std::move(row), levelCount, std::move(fill));
    drawer.node().Add<OpenOnPlayer>().drawer = drawer;
    return drawer;
}

namespace {

// Which year and month a pooled collection row shows now; month 0 is the year's own row.
struct CollectionRow final : Component {
    // Both are written at each fill and read at the press, so a reused row opens the month it
    // shows now, not the one it was first built for.
    int year = 0;
    int month = 0;
};

// In calendar order from January, and looked up with month - 1, as months count from 1 here.
constexpr std::array<const char*, 12> kMonthKeys{
    "Daily_Month_January_ID",   "Daily_Month_February_ID", "Daily_Month_March_ID",    "Daily_Month_April_ID",
    "Daily_Month_May_ID",       "Daily_Month_June_ID",     "Daily_Month_July_ID",     "Daily_Month_August_ID",
    "Daily_Month_September_ID", "Daily_Month_October_ID",  "Daily_Month_November_ID", "Daily_Month_December_ID"};

// The collection's rows name their months in the player's language: the rows on screen are filled again at
// every change of language, whether or not the collection shows at the time.
class MonthNamesLanguage final : public Component {
public:
    // The callback holds a Ref to the grid, so a change of language after the grid is gone does
    // nothing.
    void Watch(RecyclingGridView& grid) {
        watch_.Start(world(), [gridRef = Ref<RecyclingGridView>(grid)] {
            if (gridRef) gridRef->RefreshAllShownItem();
        });
    }

protected:
    // Ends the watch together with the component, so no later change of language calls back for a
    // drawer that no longer exists.
    void OnDestroy() override { watch_.Stop(); }

private:
    LanguageWatch watch_;
};

}  // namespace

// Each year takes kCollectionRowsPerYear rows, its own row first and its months after it. Entry 0
// is the first year's own row, and entry kCollectionRowsPerYear is the next year's. That constant
// may not exceed 13, or the month would run past the twelve names.
DrawerCommandPanel& BuildCollectionDrawer(Node& parent, int firstYear, int lastYear,
                                          std::function<std::string(int year, int month)> summary,
                                          std::function<void(int year, int month)> openMonth) {
    PoolTemplate row = [openMonth](Node& cell) {
        Text *title = nullptr, *value = nullptr;
        Band(cell, title, value);
        auto& where = cell.Add<CollectionRow>();
        // A month's band takes the tap that opens its calendar.
        Node* card = cell.Find("card/face");
        // The path follows the names of the band's card and its face. If either is not found the
        // row still shows its texts and only lacks the tap.
        auto* face = card ? card->Get<Graphic>() : nullptr;
        if (!card || !face) return;
        // Band() has switched the pointer off for the whole cell; without this line the button
        // would never be pressed.
        face->SetRaycastTarget(true);
        Button& button = card->Add<Button>();
        button.targetGraphic = face;
        // A year's own row carries the button too, but its month is 0, so a tap on it does
        // nothing.
        button.onClick.Subscribe(button, [openMonth, rowRef = Ref<CollectionRow>(where)] {
            if (rowRef && rowRef->month > 0 && openMonth) openMonth(rowRef->year, rowRef->month);
        });
    };
    auto fill = [&world = parent.world(), firstYear, summary](Node& cell, int index, int, int) {
        auto texts = cell.GetAllInChildren<Text>(true);
        auto* where = cell.Get<CollectionRow>();
        if (texts.size() < 2 || !where) return false;
        where->year = firstYear + index / kCollectionRowsPerYear;
        where->month = index % kCollectionRowsPerYear;
        // Looked up at each fill, which is how a refill brings the new language in. Without the
        // service a month's title stays blank, while a year still shows its number.
        const Localization* words = world.services().Get<Localization>();
        texts[0]->SetText(where->month == 0 ? std::to_string(where->year)
                          : words           ? words->Text(kMonthKeys[size_t(where->month - 1)])
                                            : std::string());
        // Written for both kinds of row, since a cell that showed a year may show a month next and
        // would otherwise keep the larger size.
        texts[0]->SetFontSize(where->month == 0 ? kit::sizes::Body : kit::sizes::Small);
        // The summary is also asked for the year's own row, with month 0, so it has to accept that
        // value.
        texts[1]->SetText(summary ? summary(where->year, where->month) : std::string());
        return true;
    };
    // Both end years count: 2024 to 2026 makes three years of rows. A last year before the first
    // gives an empty list instead of a negative count.
    DrawerCommandPanel& drawer =
        Drawer(parent, "collection", 150, std::move(row),
               std::max(0, lastYear - firstYear + 1) * kCollectionRowsPerYear, std::move(fill));
    if (Node* list = drawer.node().Find("list"))
        if (auto* grid = list->Get<RecyclingGridView>()) drawer.node().Add<MonthNamesLanguage>().Watch(*grid);
    return drawer;
}

DrawerCommandPanel& BuildLeaderboardDrawer(Node& parent) {
    const auto* store = parent.world().services().Get<Preferences>();
    // Decided once, when the drawer is built. The row count and the empty note both follow this
    // one value, so exactly one of them shows.
    const bool ranked = store && store->HasKey("Leaderboard_rankForYou");
    PoolTemplate row = [](Node& cell) {
        Text *title = nullptr, *value = nullptr;
        Band(cell, title, value);
        // The title is the same for the one row there is, so it is set with the cell, and the fill
        // writes only the rank.
        kit::Localize(*title, "Leaderboard_You_ID");
    };
    auto fill = [&world = parent.world()](Node& cell, int, int, int) {
        auto texts = cell.GetAllInChildren<Text>(true);
        if (texts.size() < 2) return false;
        // The rank is read from the store at each fill, so a refill shows the value stored by
        // then.
        texts[1]->SetText("#" + std::to_string(ReadStanding(world.services().Get<Preferences>()).rank));
        return true;
    };
    DrawerCommandPanel& drawer = Drawer(parent, "leaderboard", 150, std::move(row), ranked ? 1 : 0, std::move(fill));
    Node& empty = drawer.node().AddChild("empty");
    empty.Stretch({60, 0}, {60, 0});
    kit::Localize(kit::Label(empty, "text", "", kit::sizes::Body, kit::colors::White), "Leaderboard_Empty_ID");
    empty.SetActive(!ranked);
    return drawer;
}

}  // namespace zirra
