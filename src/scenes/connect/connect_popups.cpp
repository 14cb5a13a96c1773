// The word-connect popups: the level-complete card, the sound settings and the note that the coins ran short.

#include "app/reward_ad_button.h"
#include "engine/draw/stock_art.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/toggle_slider.h"
#include "scenes/connect/connect_scene.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/overlays/dialog.h"
#include "scenes/popups/coin_popups.h"
#include "wordconnect/level_complete_popup.h"
#include "wordconnect/settings_popup.h"
#include "wordconnect/word_connect_game_manager.h"

namespace zirra {

namespace {

using overlays::Row;

// Turns a popup frame into a popup of type P and returns it typed, so the caller can fill its own
// fields. Only the card zooms, not the whole node. The node is switched off at once, and the
// caller goes on building inside it; registering it with the scene frame is left to the caller.
template <class P>
P& Frame(kit::PopupParts& parts) {
    P& popup = parts.node->Add<P>();
    popup.animType = Popup::AnimType::Zoom;
    popup.animContainer = *parts.card;
    parts.node->SetActive(false);
    return popup;
}

// A close button in the card's top right corner.
void CloseButton(Node& card, Popup& popup) {
    // The button's centre lies 10 left of the card's corner and 10 above it. At 110 across, it
    // juts out 45 to the right and 65 over the top.
    Node& close = card.AddChild("close");
    close.SetAnchors({1, 1}, {1, 1});
    close.SetPivot({0.5f, 0.5f});
    close.SetSize({110, 110});
    close.SetAnchoredPosition({-10, 10});
    Ref<Popup> self = popup;
    kit::RoundButton(close, "button", kit::icons::Close, kit::Tone::Grey, [self] {
        if (self) self->Hide(true);
    }).node->Stretch();
}

// The rows are placed by hand, each with its distance from the top of the body: the pack picture
// runs from 10 to 290, the points from 320 to 440, the category from 460 to 540. A taller row does
// not push the later ones down, so their offsets have to be moved with it.
void BuildLevelComplete(ConnectScene& connect) {
    auto parts = kit::PopupFrame(*connect.frame.popups, "level complete", "", kit::Tone::Violet, {900, 1340});
    auto& popup = Frame<wordconnect::LevelCompletePopup>(parts);
    popup.canAndroidBackClosePopup = true;
    Node& body = *parts.body;
    popup.levelText = *parts.title;

    Node& pack = Row(body, "pack", 10, {800, 280});
    Node& picture = pack.AddChild("picture");
    picture.Stretch();
    // The rounded shape stands here until the popup puts the pack's picture in. With the aspect
    // not preserved, a picture of any proportions fills the whole 800 by 280.
    Image& art = picture.Add<Image>(art::RoundedRect(40), Image::Type::Simple);
    art.SetPreserveAspect(false);
    art.SetRaycastTarget(false);
    popup.backgroundImage = art;
    Text& packName = kit::Label(pack, "name", "", kit::sizes::Title, kit::colors::White);
    packName.SetShadow({0, -6}, kit::colors::Ink.WithAlpha(0.4f));
    popup.packNameText = packName;

    Node& points = Row(body, "points", 320, {440, 120});  // narrow enough that star and count sit mid-card
    Node& star = points.AddChild("star");
    star.SetAnchors({0, 0}, {0, 1});
    star.SetPivot({0, 0.5f});
    star.SetSizeDelta({120, 0});
    kit::Glyph(star, "glyph", "⭐", 100);
    Node& pointsValue = points.AddChild("value");
    // The star takes the first 120, and 10 more separate it from the count.
    pointsValue.Stretch({130, 0}, {0, 0});
    popup.gamePointsText =
        kit::Label(pointsValue, "text", "0", kit::sizes::Title, kit::colors::Ink, HorizontalAlign::Left);

    Node& category = Row(body, "category", 460, {780, 80});
    popup.categoryText = kit::Label(category, "text", "", kit::sizes::Body, kit::colors::Ink);

    Node& progress = Row(body, "progress", 570, {640, 60});
    kit::Panel(progress, "track", kit::colors::Track, 30).SetRaycastTarget(false);
    Node& fill = progress.AddChild("fill");
    // The bar starts at 9.5% of 640, about 61, just over its height of 60. A capsule narrower than
    // it is high would have its round ends squashed.
    fill.SetAnchors({0, 0}, {0.095f, 1});
    fill.SetSizeDelta({0, 0});
    Image& bar = fill.Add<Image>(art::Capsule(60), Image::Type::Sliced);
    bar.SetRaycastTarget(false);
    popup.categoryProgressSlider = progress;
    popup.categoryProgressBar = bar;
    Node& prize = progress.AddChild("prize");
    prize.SetAnchors({1, 0.5f}, {1, 0.5f});
    prize.SetSize({110, 110});
    // The coin's centre is 20 past the end of the track, so it covers the last 35 of it and sticks
    // out by 75.
    prize.SetAnchoredPosition({20, 0});
    kit::Glyph(prize, "glyph", "🪙", 100);
    popup.categoryCoinPrizeIcon = prize;

    // The coin that extra-word coins fly from stands in their line, and goes with it.
    Node& extra = Row(body, "extra", 680, {640, 90});
    Node& extraText = extra.AddChild("text");
    extraText.Stretch();
    Text& extraLine = kit::Label(extraText, "text", "", kit::sizes::Body, kit::colors::Violet);
    // The inset of 90 makes room for the coin, which is a child of the text and centred 50 left of
    // its edge. It thus fills the first 80 of the row and leaves 10 before the words.
    extraLine.node().SetOffsets({90, 0}, {0, 0});
    popup.extraWordsText = extraLine;
    Node& marker = extraLine.node().AddChild("coin");
    marker.SetAnchors({0, 0.5f}, {0, 0.5f});
    marker.SetSize({80, 80});
    marker.SetAnchoredPosition({-50, 0});
    kit::Glyph(marker, "glyph", "🪙", 70);
    popup.extraWordsCoinMarker = marker;

    Ref<wordconnect::LevelCompletePopup> self = popup;
    Node& next = Row(body, "next", 810, {660, kit::sizes::Button + 10});
    auto nextButton = kit::ChunkyButton(next, "button", "", kit::Tone::Green, [self] {
        if (self) self->OnPlayNextClicked();
    });
    nextButton.node->Stretch();
    // No text key here, since the popup writes this label itself; the back button's wording is
    // fixed and is bound to a key below.
    popup.nextLevelButtonText = *nextButton.label;

    // Closes the popup only: the finished board stays on screen behind it.
    Node& back = Row(body, "back", 990, {520, kit::sizes::Button});
    auto backButton = kit::ChunkyButton(back, "button", "", kit::Tone::Blue, [self] {
        if (self) self->OnBackClicked();
    });
    backButton.node->Stretch();
    kit::Localize(*backButton.label, "Connect_Back_ID");
    connect.frame.AddPopup(wordconnect::WordConnectGameManager::kLevelCompletePopup, popup);
}

// A switch row: the name on the left, the sliding switch on the right.
ToggleSlider& SwitchRow(Node& body, const char* name, float top, const char* key) {
    // The label ends at 62% of 600, which is 372, and the switch of 220 starts at 380. A wider
    // switch would run into the name.
    Node& row = Row(body, name, top, {600, 150});
    Node& label = row.AddChild("label");
    label.SetAnchors({0, 0}, {0.62f, 1});
    kit::Localize(kit::Label(label, "text", "", kit::sizes::Body, kit::colors::Ink, HorizontalAlign::Left), key);
    Node& track = row.AddChild("switch");
    track.SetAnchors({1, 0.5f}, {1, 0.5f});
    track.SetPivot({1, 0.5f});
    track.SetSize({220, 100});
    return kit::Switch(track);
}

// The counter shows the balance again once a video's coins have been handed over.
class ShowBalanceWhenClosed final : public Component {
public:
    Ref<wordconnect::WordConnectGameManager> game;

protected:
    // Closing the popup switches its node off, which is what triggers this. The game is checked
    // first, because it may be gone by the time the node goes off. The text is set from the real
    // balance, so whatever the counter showed before is replaced.
    void OnDisable() override {
        if (game && game->coinController) game->coinController->SetCoinsText(game->Coins());
    }
};

// Builds two popups: the one that confirms a video's coins, and the note that offers the video.
void BuildNotEnoughCoins(ConnectScene& connect) {
    RewardAdGrantedPopup& granted = BuildRewardGrantedPopup(*connect.frame.popups);
    // The component has to sit on the popup's own node, or closing the popup would not reach it.
    granted.node().Add<ShowBalanceWhenClosed>().game = connect.game;
    connect.frame.AddPopup(kRewardGrantedPopupId, granted);

    auto parts = kit::PopupFrame(*connect.frame.popups, "not enough coins", "", kit::Tone::Gold, {820, 820});
    kit::Localize(*parts.title, "Connect_Not_Enough_Title_ID");
    auto& popup = Frame<Popup>(parts);
    Node& coin = Row(*parts.body, "coin", 20, {200, 180});
    kit::Glyph(coin, "glyph", "🪙", 160);
    Node& note = Row(*parts.body, "note", 220, {700, 220});
    Text& text = kit::Label(note, "text", "", kit::sizes::Body, kit::colors::Ink);
    // The message is a whole sentence or more, so it breaks into lines within its 700 by 220.
    text.SetWrap(true);
    kit::Localize(text, "Connect_Not_Enough_Body_ID");
    Node& free = Row(*parts.body, "free", 480, {600, kit::sizes::Button});
    BuildRewardAdButton(free, 50, "wordconnect_coins");
    CloseButton(*parts.card, popup);
    connect.frame.AddPopup(wordconnect::WordConnectGameManager::kNotEnoughCoinsPopup, popup);
}

}  // namespace

void BuildConnectPopups(ConnectScene& connect) {
    BuildLevelComplete(connect);
    BuildConnectSettings(connect.frame);
    BuildNotEnoughCoins(connect);
}

// Takes just the frame, not the whole ConnectScene, so it needs neither manager nor controller and
// can serve another word game scene.
void BuildConnectSettings(WordGameScene& frame) {
    auto parts = kit::PopupFrame(*frame.popups, "settings", "", kit::Tone::Blue, {780, 640});
    kit::Localize(*parts.title, "Connect_Settings_ID");
    auto& popup = Frame<wordconnect::SettingsPopup>(parts);
    popup.musicToggle = SwitchRow(*parts.body, "music", 60, "Connect_Music_ID");
    popup.soundToggle = SwitchRow(*parts.body, "sound", 250, "Connect_Sound_ID");
    CloseButton(*parts.card, popup);
    frame.AddPopup("settings", popup);
}

}  // namespace zirra
