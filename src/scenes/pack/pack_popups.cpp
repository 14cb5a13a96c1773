// The shell's popups: "level_complete" with the experience bar, the level-up coins and the ways on, and the shared
// settings.

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/pack/ui/pack_level_complete_popup.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/ui_line.h"
#include "scenes/connect/connect_scene.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/pack/pack_scene.h"

namespace zirra {

namespace {

// Anchor and pivot both sit at the parent's top centre and y grows upwards, so the distance is
// negated: a `top` of 560 puts the row's upper edge at y = -560.
Node& Row(Node& body, std::string name, float top, Vec2 size) {
    Node& row = body.AddChild(std::move(name));
    row.SetAnchors({0.5f, 1}, {0.5f, 1});
    row.SetPivot({0.5f, 1});
    row.SetSize(size);
    row.SetAnchoredPosition({0, -top});
    return row;
}

// Builds the popup, hands its parts to the PackLevelCompletePopup component that drives them, and
// registers it with the frame last, once each reference is filled in.
void BuildLevelComplete(PackScene& pack) {
    auto parts = kit::PopupFrame(*pack.frame.popups, "level_complete", "", kit::Tone::Pink, {860, 1020});
    kit::Localize(*parts.title, "Pack_Complete_Title_ID");
    auto& popup = parts.node->Add<PackLevelCompletePopup>();
    popup.animType = Popup::AnimType::Zoom;
    popup.animContainer = *parts.card;
    popup.canAndroidBackClosePopup = true;
    // Switched off while it is being built, so it does not show until it is opened.
    parts.node->SetActive(false);
    Node& body = *parts.body;

    popup.gameNameText =
        kit::Label(Row(body, "game", 40, {760, 90}), "text", "", kit::sizes::Heading, kit::colors::Violet);
    popup.gameLevelText =
        kit::Label(Row(body, "level", 140, {760, 70}), "text", "", kit::sizes::Body, kit::colors::Ink);
    Node& trophy = Row(body, "trophy", 220, {200, 170});
    kit::Glyph(trophy, "glyph", "🏆", 150);
    popup.coinsFromMarker = trophy;

    // The player level and its bar.
    Node& player = Row(body, "player", 410, {700, 110});
    Node& badge = player.AddChild("badge");
    badge.SetAnchors({0, 0.5f}, {0, 0.5f});
    badge.SetSize({110, 110});
    badge.SetAnchoredPosition({55, 0});
    // A radius of 55 is half the badge's 110 units, which turns the square panel into a circle.
    kit::Panel(badge, "circle", kit::colors::Gold, 55).SetRaycastTarget(false);
    popup.playerLevelText = kit::Label(badge, "text", "", kit::sizes::Body, kit::colors::Ink);
    Node& track = player.AddChild("xp");
    track.SetAnchors({0, 0.5f}, {1, 0.5f});
    // The track starts 140 units in, clear of the 110-unit badge, and runs to the right edge: 700
    // - 140 leaves it 560 wide, and the offsets of 26 either way make it 52 high.
    track.SetOffsets({140, -26}, {0, 26});
    kit::Panel(track, "track", kit::colors::Track, 26).SetRaycastTarget(false);
    Node& fill = track.AddChild("fill");
    fill.SetAnchors({0, 0}, {0, 1});
    // With anchors and pivot on the left edge, a change of width extends the fill to the right
    // only.
    fill.SetPivot({0, 0.5f});
    fill.SetSizeDelta({0, 0});
    kit::Panel(fill, "green", kit::colors::Green, 26).SetRaycastTarget(false);
    ProgressBar& bar = track.Add<ProgressBar>();
    bar.bar = fill;
    // These limits repeat the track's measurements and must change with them: 560 is its full
    // width, and 52 is its height, the narrowest a capsule with ends of radius 26 can be.
    bar.minSize = 52;
    bar.maxSize = 560;
    popup.playerLevelProgressBar = bar;

    // The button handlers keep a Ref and test it, so a press does nothing once the popup is gone.
    Ref<PackLevelCompletePopup> self = popup;
    auto next =
        kit::ChunkyButton(Row(body, "next", 560, {600, kit::sizes::Button}), "button", "", kit::Tone::Green, [self] {
            if (self) self->OnNextLevelClicked();
        });
    next.node->Stretch();
    kit::Localize(*next.label, "Pack_Next_Level_ID");
    auto home =
        kit::ChunkyButton(Row(body, "home", 730, {600, kit::sizes::Button}), "button", "", kit::Tone::Violet, [self] {
            if (self) self->HideWithAction("home");
        });
    home.node->Stretch();
    kit::Localize(*home.label, "Pack_Home_ID");
    pack.frame.AddPopup("level_complete", popup);
}

}  // namespace

void BuildPackPopups(PackScene& pack) {
    BuildLevelComplete(pack);
    // The settings popup is shared, so it is built only if the frame has none under that id yet.
    // `popupManager` must already be set when this runs.
    if (!pack.frame.popupManager->GetPopupById("settings")) BuildConnectSettings(pack.frame);
}

}  // namespace zirra
