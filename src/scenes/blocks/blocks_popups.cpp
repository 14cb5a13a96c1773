// The word-blocks popups: the extra words found, the daily gift, a theme to unlock, the settings, the coins that
// are short, and a level that cannot be played.

#include <fmt/format.h>

#include "engine/draw/stock_art.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/settings_popup.h"
#include "framework/ui/toggle_slider.h"
#include "scenes/blocks/blocks_layout.h"
#include "scenes/blocks/blocks_scene.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/overlays/dialog.h"
#include "wordblocks/gift/daily_gift_manager.h"
#include "wordblocks/gift/daily_gift_popup.h"
#include "wordblocks/themes/theme_screen.h"
#include "wordblocks/views/extra_words_popup.h"

namespace zirra {

namespace {

using namespace wordblocks;
using blocks::Place;
using overlays::Row;

// The popup's frame with a close button in the card's corner; the card zooms in.
template <class P>
P& Frame(BlocksScene& blocks, const char* id, const char* titleKey, kit::Tone ribbon, Vec2 size, Node*& body) {
    // The node is named after the id ("settings popup"), but the popup is registered under the
    // bare id, which is what Show and GetPopupById take. The title is built empty because Localize
    // fills it from the key. Frame does not initialise the popup: each builder binds its own parts
    // first and calls Initialize() last.
    kit::PopupParts parts = kit::PopupFrame(*blocks.frame.popups, fmt::format("{} popup", id), "", ribbon, size);
    kit::Localize(*parts.title, titleKey);
    P& popup = parts.node->Add<P>();
    popup.animContainer = parts.card;
    popup.animType = Popup::AnimType::Zoom;
    Node& close = Place(*parts.card, "close", {1, 1}, {110, 110}, {-20, -20});
    // The pivot moves to the button's own top right corner, so the position set further down is
    // measured from there.
    close.SetPivot({1, 1});
    Ref<P> self = popup;
    // The cross hides the popup as cancelled, in contrast to the foot buttons of this file, which
    // pass false.
    kit::RoundButton(close, "button", kit::icons::Close, kit::Tone::Grey, [self] {
        if (self) self->Hide(true);
    }).node->Stretch();
    // This replaces the offset given to Place. The button's corner ends 30 units right of the
    // card's corner and 60 above it, so 80 of its 110 units lie over the card across and 50 down.
    close.SetAnchoredPosition({30, 60});
    body = parts.body;
    blocks.frame.AddPopup(id, popup);
    return popup;
}

// A button across the body's foot that closes the popup: cancelled or not.
kit::ButtonParts CloseButton(Popup& popup, Node& body, const char* key, kit::Tone tone, bool cancelled, float top) {
    // The popup is held by Ref and tested on the click. The flag goes straight to Hide, and it is
    // how whoever opened the popup can tell this button from the cross.
    Node& place = Row(body, "ok", top, {460, kit::sizes::Button});
    Ref<Popup> self = popup;
    auto parts = kit::ChunkyButton(place, "button", "", tone, [self, cancelled] {
        if (self) self->Hide(cancelled);
    });
    parts.node->Stretch();
    kit::Localize(*parts.label, key);
    return parts;
}

// The manager opens this popup from the star button under the grid. The words and the amounts come
// from ExtraWordsPopup; the builder gives it empty parts, a prefab for one word and a setter for
// the bar.
void ExtraWords(BlocksScene& blocks) {
    Node* body = nullptr;
    auto& popup =
        Frame<ExtraWordsPopup>(blocks, "extra_words", "Blocks_Extra_Words_ID", kit::Tone::Violet, {860, 1160}, body);
    Node& reward = Row(*body, "reward", 30, {700, 100});
    auto pill = kit::Pill(reward, "pill", "🪙", "x0", kit::colors::Gold, kit::colors::Ink);
    pill.node->SetSize({260, 96});
    popup.rewardAmountText = *pill.value;
    Node& barRow = Row(*body, "progress", 150, {680, 48});
    auto bar = kit::ProgressBar(barRow, "bar", kit::colors::Gold);
    bar.node->Stretch();
    // A copy of the bar's parts without the label, so that Set moves the fill and writes no text
    // on the bar.
    kit::BarParts fill = bar;
    fill.label = nullptr;
    Ref<Node> barRef = *bar.node;
    popup.progressSlider = [barRef, fill](float fraction) mutable {
        if (barRef) fill.Set(fraction);
    };
    Node& list = Row(*body, "words", 240, {720, 560});
    kit::Panel(list, "panel", kit::colors::Paper, 30).SetRaycastTarget(false);
    Node& content = list.AddChild("list");
    content.Stretch({20, 20}, {20, 20});
    popup.extraWordsListContainer = content;
    // The 720-unit panel less its margins of 20 leaves 680, so words 340 wide stand two abreast.
    // Change the width and the panel together.
    popup.wordSize = {340, 80};
    popup.extraWordsTextPrefab = [](Node& node) { kit::Label(node, "text", "", kit::sizes::Body, kit::colors::Ink); };
    // The notice lies in the same panel as the list, and the popup holds both containers so that
    // it can show the one that applies. The text wraps, as a translation may be longer than one
    // line.
    Node& none = list.AddChild("none");
    none.Stretch({40, 40}, {40, 40});
    Text& noneText = kit::Label(none, "text", "", kit::sizes::Small, kit::colors::SoftInk);
    noneText.SetWrap(true);
    kit::Localize(noneText, "Blocks_No_Extra_Words_ID");
    popup.noWordsContainer = none;
    CloseButton(popup, *body, "Button_CLOSE_ID", kit::Tone::Green, false, 840);
    popup.Initialize();
}

// Dereferences blocks.gift, which HostBlocksGame leaves null, so the gift manager has to be made
// before this runs. The popup is registered under the manager's own kPopupId, which keeps the two
// in step.
void Gift(BlocksScene& blocks) {
    Node* body = nullptr;
    auto& popup = Frame<DailyGiftPopup>(blocks, DailyGiftManager::kPopupId, "Blocks_Daily_Gift_ID", kit::Tone::Pink,
                                        {900, 900}, body);
    popup.manager = *blocks.gift;
    Node& hint = Row(*body, "pick", 20, {760, 100});
    kit::Localize(kit::Label(hint, "text", "", kit::sizes::Body, kit::colors::Ink), "Blocks_Pick_Gift_ID");
    Node& boxes = Row(*body, "boxes", 200, {780, 300});
    // Where the chosen box goes: the middle of the screen, outside the card that fades.
    Node& marker = Place(popup.node(), "gift marker", {0.5f, 0.5f}, {10, 10}, {0, 80});
    // The marker gives the chosen box its final size as well as its place: at 1.5 a box 230 wide
    // ends 345 wide.
    marker.SetScale(1.5f);
    popup.giftAnimMarker = marker;
    // It rises quickly, swells a touch past the marker's size and settles.
    popup.giftAnimCurve = Curve({{0, 0, 0, 2.5f}, {0.7f, 1.05f, 0, 0}, {1, 1, 0, 0}});
    Ref<DailyGiftPopup> self = popup;
    const char* tones[] = {"🎁", "🎁", "🎁"};
    for (int i = 0; i < 3; ++i) {
        // The offsets come out as -260, 0 and 260. Boxes 230 wide then stand 30 apart and take 750
        // of the row's 780 units.
        Node& node = Place(boxes, fmt::format("box {}", i + 1), {0.5f, 0.5f}, {230, 260}, {float(i - 1) * 260, 0});
        auto& box = node.Add<GiftBox>();
        // Added before the base and the lid, so the gift lies behind the box. It is also switched
        // off below, so nothing of it shows until the popup turns it on.
        Node& content = Place(node, "content", {0.5f, 0.5f}, {230, 200}, {0, 0});
        box.giftImage = kit::Glyph(content, "image", "🪙", 120);
        Node& amount = content.AddChild("amount");
        amount.SetAnchors({0, 0}, {1, 0});
        // Hangs the amount in the 70 units under the content's bottom edge, clear of the coin.
        amount.SetOffsets({0, -70}, {0, 0});
        box.giftAmountText = kit::Label(amount, "text", "", kit::sizes::Heading, colors::White);
        box.giftAmountText->SetShadow({0, -4}, kit::colors::Ink.WithAlpha(0.5f));
        content.SetActive(false);
        box.giftContainer = content;
        Node& base = Place(node, "base", {0.5f, 0.5f}, {230, 230}, {0, -10});
        kit::Glyph(base, "glyph", tones[i], 200);
        box.giftBase = base;
        Node& lid = Place(node, "lid", {0.5f, 1}, {200, 60}, {0, -30});
        box.giftTop = lid;
        Button& button = node.Add<Button>();
        // Draws nothing, but gives the button a surface to be touched over the whole 230 by 260
        // box, not just where a glyph is.
        node.Add<Image>().SetColor(colors::Clear);
        box.button = button;
        // The index is captured by value and has to match the box's place in giftBoxes. It does
        // because each pass adds exactly one box, in order.
        button.onClick.Subscribe(box, [self, i] {
            if (self) self->OnGiftSelected(i);
        });
        popup.giftBoxes.push_back(box);
    }
    Node& foot = Row(*body, "note", 560, {760, 90});
    kit::Localize(kit::Label(foot, "text", "", kit::sizes::Small, kit::colors::SoftInk), "Blocks_Gift_Note_ID");
    popup.Initialize();
}

// The picture and the "0" price are blanks for UnlockThemePopup to fill with the theme being
// offered, so one popup serves all the themes.
void UnlockTheme(BlocksScene& blocks) {
    Node* body = nullptr;
    auto& popup =
        Frame<UnlockThemePopup>(blocks, "unlock_theme", "Blocks_Unlock_Theme_ID", kit::Tone::Gold, {820, 980}, body);
    Node& picture = Row(*body, "picture", 20, {360, 480});
    Image& image = picture.Add<Image>();
    image.SetRaycastTarget(false);
    popup.listItemImage = image;
    Node& cost = Row(*body, "cost", 530, {300, 100});
    auto pill = kit::Pill(cost, "pill", "🪙", "0", kit::colors::Ink.WithAlpha(0.8f));
    pill.node->Stretch();
    popup.costText = *pill.value;
    // Passing false is what makes this button a yes: the popup closes as not cancelled, while the
    // cross closes it as cancelled.
    CloseButton(popup, *body, "Blocks_Unlock_ID", kit::Tone::Green, false, 670);
    popup.Initialize();
}

ToggleSlider& Switch(Node& row) {
    // Centred 130 from the row's right edge and 220 wide, the switch covers 20 to 240 units from
    // that edge. The label in Settings stops at 280, so a long text does not run under it.
    return kit::Switch(Place(row, "switch", {1, 0.5f}, {220, 100}, {-130, 0}));
}

void Settings(BlocksScene& blocks) {
    Node* body = nullptr;
    auto& popup = Frame<SettingsPopup>(blocks, "settings", "Blocks_Settings_ID", kit::Tone::Blue, {820, 700}, body);
    // Rows 150 tall at a step of 180 start at 40 and 220, so the second ends at 370, 30 above the
    // close button at 400. A third row would need a taller card and a lower button.
    float top = 40;
    for (auto [name, key] : {std::pair{"music", "Blocks_Music_ID"}, std::pair{"sound", "Blocks_Sound_ID"}}) {
        Node& row = Row(*body, name, top, {700, 150});
        kit::Panel(row, "face", kit::colors::Paper, 30);
        Node& label = row.AddChild("label");
        label.Stretch({40, 0}, {280, 0});
        kit::Localize(kit::Label(label, "text", "", kit::sizes::Body, kit::colors::Ink, HorizontalAlign::Left), key);
        // The name is a plain character pointer, so it is made a string below in order to compare
        // the text and not the address.
        ToggleSlider& toggle = Switch(row);
        (std::string(name) == "music" ? popup.musicToggle : popup.soundToggle) = toggle;
        top += 180;
    }
    CloseButton(popup, *body, "Button_CLOSE_ID", kit::Tone::Green, false, 400);
    popup.Initialize();
}

// A message with one button.
void Message(BlocksScene& blocks, const char* id, const char* titleKey, const char* bodyKey, const char* emoji) {
    // Has no state of its own, so the base Popup is enough; the id, the two text keys and the
    // emoji are all that differ between messages.
    Node* body = nullptr;
    auto& popup = Frame<Popup>(blocks, id, titleKey, kit::Tone::Orange, {820, 760}, body);
    Node& icon = Row(*body, "icon", 20, {300, 160});
    kit::Glyph(icon, "glyph", emoji, 140);
    Node& text = Row(*body, "text", 200, {700, 220});
    Text& label = kit::Label(text, "text", "", kit::sizes::Body, kit::colors::Ink);
    label.SetWrap(true);
    kit::Localize(label, bodyKey);
    CloseButton(popup, *body, "Button_CLOSE_ID", kit::Tone::Green, false, 460);
    popup.Initialize();
}

}  // namespace

// The id "cannot_play" is the one the game screen's onLevelUnplayable shows, so it has to be
// spelled the same in both places.
void BuildBlocksPlayPopups(BlocksScene& blocks) {
    ExtraWords(blocks);
    Message(blocks, "cannot_play", "Blocks_Cannot_Play_ID", "Blocks_Cannot_Play_Body_ID", "🧩");
    // A scene that hosts other games may have its shortage notice already.
    if (!blocks.frame.popupManager->GetPopupById("not_enough_coins"))
        Message(blocks, "not_enough_coins", "Blocks_Not_Enough_Coins_ID", "Blocks_Not_Enough_Body_ID", "🪙");
}

// Includes the play popups, so a scene calls this or BuildBlocksPlayPopups, not both; otherwise
// "extra_words" and "cannot_play" would be built and registered twice.
void BuildBlocksPopups(BlocksScene& blocks) {
    BuildBlocksPlayPopups(blocks);
    Gift(blocks);
    UnlockTheme(blocks);
    Settings(blocks);
}

}  // namespace zirra
