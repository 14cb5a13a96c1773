// The home screen's popups: settings, the reward popup of the chests and gift boxes, the key store with free
// coins for a video, and the list of the other games.

#include <fmt/core.h>

#include "app/app_settings.h"
#include "app/game_manager.h"
#include "app/reward_ad_button.h"
#include "app/store_popup.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world.h"
#include "framework/seams.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/settings_popup.h"
#include "framework/ui/toggle_slider.h"
#include "home/home_manager.h"
#include "home/reward_granted_popup.h"
#include "scenes/kit/localized.h"
#include "scenes/main/home_lists.h"
#include "scenes/main/home_scene.h"
#include "scenes/overlays/daily_reward_owed.h"
#include "scenes/popups/coin_popups.h"

namespace zirra::homescene {

namespace {

// The popup's frame with its close button at the right end of the ribbon, clear of the title and of the card's
// content: the title keeps the same room on both sides, so it stays centred, and a long one shrinks.
template <class P>
P& Frame(HomeScene& scene, const std::string& name, const std::string& titleKey, kit::Tone tone, Vec2 size,
         kit::PopupParts& parts) {
    // The frame is made with an empty title, and Localize then ties the title text to its key, so
    // a popup is named by key and not by a fixed string.
    parts = kit::PopupFrame(*scene.main->frame.popups, name, "", tone, size);
    kit::Localize(*parts.title, titleKey);
    P& popup = parts.node->Add<P>();
    // The popup component sits on the frame's outer node, but the zoom is applied to the card
    // alone.
    popup.animType = Popup::AnimType::Zoom;
    popup.animContainer = *parts.card;
    constexpr float kClose = 90, kRibbonOut = 40, kInset = 14;  // canvas units; the ribbon juts out kRibbonOut
    // Measured from the card's top right corner: x is 40 - 14 - 45 = -19, so the 90 wide button
    // runs from 64 inside the card's edge to 26 outside it, 14 short of the ribbon's end.
    Node& close =
        Place(*parts.card, "close", {1, 1}, {kRibbonOut - kInset - kClose / 2, kit::sizes::Lip / 2}, {kClose, kClose});
    // Each side gives up 90 + 2 * 14 = 118 units, the close button with its inset on both sides.
    // Change kClose and this room follows.
    parts.title->node().parent()->Stretch({kClose + kInset * 2, 0}, {kClose + kInset * 2, 0});
    parts.title->SetAutoSize(kit::sizes::Body, kit::sizes::Heading);
    // The button's closure holds a Ref and tests it at the press, so a popup that is gone by then
    // is left alone.
    Ref<P> self = popup;
    kit::RoundButton(close, "button", kit::icons::Close, kit::Tone::Grey, [self] {
        if (P* p = self.get()) p->Hide(true);
    }).node->Stretch();
    // Callers go on filling the popup after this returns, so it is switched off first and does not
    // appear until it is shown.
    parts.node->SetActive(false);
    return popup;
}

// A switch: a track with a knob, on at the right.
ToggleSlider& Switch(Node& row) {
    return kit::Switch(Place(row, "switch", {1, 0.5f}, {-130, 0}, {220, 100}));
}

// Reads the addresses first, because the card's height and the rows below both depend on which of
// them are empty. The rows are then laid from the top down, with `top` as the running edge.
void BuildSettings(HomeScene& scene) {
    if (const AppSettings* app = scene.root->world().services().Get<AppSettings>()) {
        scene.home->termsOfServiceAddress = app->termsOfServiceUrl;
        scene.home->privacyPolicyAddress = app->privacyPolicyUrl;
    }
    // The card grows with the pages that have an address, and the consent button where it may show.
    const int pages = int(!scene.home->termsOfServiceAddress.empty()) + int(!scene.home->privacyPolicyAddress.empty());
    const auto* seams = scene.root->world().services().Get<FrameworkSeams>();
    // Asked once, while building: the height is fixed from this answer. With no seams, or with no
    // function set in them, the answer counts as no.
    const bool consent = seams && seams->consentFormApplies && seams->consentFormApplies();
    // Each extra row adds the same Button + 24 that the button loop below steps by, so a change to
    // one spacing needs the other. With both addresses and consent the card is 780 + 3 * (Button +
    // 24) high.
    const float height = 780 + float(pages + int(consent)) * (kit::sizes::Button + 24);
    kit::PopupParts parts;
    SettingsPopup& settings =
        Frame<SettingsPopup>(scene, "settings popup", "Home_Settings_ID", kit::Tone::Violet, {880, height}, parts);
    Node& body = *parts.body;
    // The upper edge of the next row, counted down from the body's top and therefore negative.
    float top = -30;
    // Each entry carries a pointer to the popup's own field, so one loop body can lay the row and
    // hand its switch to the right toggle.
    for (auto [name, key, slot] : {std::tuple{"music", "Home_Music_ID", &settings.musicToggle},
                                   {"sound", "Home_Sound_ID", &settings.soundToggle}}) {
        Node& row = Area(body, name, {0, 1}, {1, 1}, {60, top - 130}, {-60, top});
        Node& title = Area(row, "title", {0, 0}, {0.6f, 1});
        Words(title, "text", key, kit::sizes::Body, kit::colors::Ink, HorizontalAlign::Left);
        *slot = Switch(row);
        // Rows are 130 high with a gap of 20: music takes -30 to -160, sound -180 to -310, and the
        // first button starts at -330.
        top -= 150;
    }
    Ref<home::HomeManager> home = *scene.home;
    // `name` is both the row's node name and the id that the loop below compares, so renaming an
    // entry means changing those comparisons too.
    struct Action {
        const char* name;
        const char* key;
        kit::Tone tone;
        std::function<void()> press;
    };
    // The order here is the order on the card, from the top down.
    const Action actions[] = {
        {"language", "Home_Language_ID", kit::Tone::Blue,
         [home] {
             if (home) home->Click_Select_Language();
         }},
        {"privacy", "Home_Privacy_ID", kit::Tone::Orange,
         [home] {
             if (home) home->Click_OnPrivacySettingsButtonClicked();
         }},
        {"terms", "Home_Terms_ID", kit::Tone::White,
         [home] {
             if (home) home->Click_TermsOfService();
         }},
        {"policy", "Button_PRIVACY_POLICY_ID", kit::Tone::White,
         [home] {
             if (home) home->Click_PrivacyPolicy();
         }},
    };
    for (const Action& action : actions) {
        Node& row = Area(body, action.name, {0, 1}, {1, 1}, {100, top - kit::sizes::Button}, {-100, top});
        WordsButton(row, "button", action.key, action.tone, action.press);
        // The conversion to std::string makes this compare the text; two plain const char* would
        // compare addresses. The popup receives the whole row, not just the button in it.
        if (std::string(action.name) == "privacy") settings.changeConsentButton = row;
        // A page without an address has no button.
        const std::string& address = std::string(action.name) == "terms"    ? scene.home->termsOfServiceAddress
                                     : std::string(action.name) == "policy" ? scene.home->privacyPolicyAddress
                                                                            : std::string("-");
        // The "-" above only marks a row that needs no address, so it passes this test. A hidden
        // row skips the step of `top`, and the next one takes its place: without terms, the policy
        // button moves up and leaves no gap.
        if (address.empty()) {
            row.SetActive(false);
            continue;
        }
        top -= kit::sizes::Button + 24;
    }
    scene.main->frame.AddPopup("settings", settings);
    // The same popup under a second name, so either name reaches this one instance.
    scene.main->frame.AddPopup("settings_home", settings);
}

// Lays out the popup and hands its parts to the fields of RewardGrantedPopup. The texts set here
// are only starting values.
void BuildRewardGranted(HomeScene& scene) {
    kit::PopupParts parts;
    auto& popup = Frame<home::RewardGrantedPopup>(scene, "reward popup", "Home_Reward_Title_ID", kit::Tone::Pink,
                                                  {820, 980}, parts);
    popup.canAndroidBackClosePopup = true;
    Node& body = *parts.body;
    // The reward's pictures, by the table's image column: a gift, a larger gift, a chest, a sack of coins.
    Node& pictures = Area(body, "picture", {0, 1}, {1, 1}, {0, -290}, {0, -20});
    // The order of this list is the index in imageReward, 0 for the gift up to 3 for the sack, so
    // a new picture belongs at the end. All four fill the same area and start switched off.
    for (const char* emoji : {"🎁", "🎉", "🧰", "💰"}) {
        Node& picture = Area(pictures, emoji, {0, 0}, {1, 1});
        kit::Glyph(picture, "glyph", emoji, 200);
        picture.SetActive(false);
        popup.imageReward.push_back(picture);
    }
    Node& confetti = Area(body, "confetti", {0, 1}, {1, 1}, {0, -120}, {0, 0});
    // Decoration must not catch taps, so it is taken out of the raycast; the flying coins and keys
    // below are treated alike.
    kit::Glyph(confetti, "glyph", "🎊✨🎊", 80).SetRaycastTarget(false);
    popup.effectConfettiBurst = confetti;
    Node& amount = Place(body, "amount", {0.5f, 1}, {0, -360}, {460, 120});
    kit::Panel(amount, "face", kit::colors::Paper, 60);
    Node& coinIcon = Place(amount, "coin", {0, 0.5f}, {80, 0}, {90, 90});
    kit::Glyph(coinIcon, "glyph", "🪙", 70);
    popup.iconCoins = coinIcon;
    // The 140 units at the left keep the text clear of the coin, which ends at 80 + 45 = 125.
    Node& coinsText = Area(amount, "coins", {0, 0}, {1, 1}, {140, 0}, {-30, 0});
    popup.textAmountOfCoins = kit::Label(coinsText, "text", "0", kit::sizes::Heading, kit::colors::Ink);
    Node& keyIcon = Place(amount, "key", {1, 0.5f}, {-60, 0}, {80, 80});
    kit::Glyph(keyIcon, "glyph", "🗝️", 60);
    popup.iconKeys = keyIcon;
    // The count is a child of the key's node, so switching the icon off hides the number with it.
    popup.textAmountOfKeys = kit::Label(keyIcon, "count", "", kit::sizes::Tiny, kit::colors::Ink);
    Node& more = Place(body, "more", {0.5f, 1}, {0, -450}, {400, 60});
    popup.text1More = Words(more, "text", "Home_One_More_ID", kit::sizes::Small, kit::colors::Pink);
    Node& flyCoins = Place(body, "coins effect", {0.5f, 1}, {0, -360}, {500, 140});
    kit::Glyph(flyCoins, "glyph", "🪙✨🪙", 100).SetRaycastTarget(false);
    // The effect lies at the height of the amount panel and starts switched off, as does the one
    // for keys.
    flyCoins.SetActive(false);
    popup.effectCoinsAttraction = flyCoins;
    Node& flyKeys = Place(body, "keys effect", {0.5f, 1}, {0, -360}, {500, 140});
    kit::Glyph(flyKeys, "glyph", "🗝️✨🗝️", 100).SetRaycastTarget(false);
    flyKeys.SetActive(false);
    popup.effectKeysAttraction = flyKeys;

    Ref<home::RewardGrantedPopup> self = popup;
    // This button's foot is at 230 and the claim button's at 60, so the two stay apart only while
    // Button is under 170.
    Node& video = Area(body, "claim video", {0, 0}, {1, 0}, {120, 230}, {-120, 230 + kit::sizes::Button});
    auto videoButton = kit::ChunkyButton(
        video, "button", "", kit::Tone::Gold,
        [self] {
            if (self) self->Click_Claim_Coins_Ads();
        },
        "🎬");
    videoButton.node->Stretch();
    // The button was made with an empty label because this label is the popup's own field for the
    // video amount.
    popup.textAmountOfCoins_Ads = *videoButton.label;
    // The popup gets the area around the button; switching that off hides the button with it.
    popup.ButtonClaim_Ads = video;
    Node& claim = Area(body, "claim", {0, 0}, {1, 0}, {120, 60}, {-120, 60 + kit::sizes::Button});
    WordsButton(claim, "button", "Button_CLAIM_ID", kit::Tone::Green, [self] {
        if (self) self->Click_Claim_Coins();
    });
    popup.ButtonClaim = claim;
    scene.main->frame.AddPopup(home::kRewardGrantedPopup, popup);
    // A day-seven reward still owed from an earlier run is offered again.
    scene.main->frame.popups->Add<overlays::OwedDaySevenOffer>();
}

// Neither popup here goes through Frame, so each is switched off by hand before it is registered.
// The store popup must contain a node named "card", which is enlarged to take the button.
void BuildStore(HomeScene& scene) {
    StorePopup& store = BuildStorePopup(*scene.main->frame.popups);
    store.node().SetActive(false);
    // Free coins for a video, under the key rates.
    Node& card = *store.node().Find("card");
    // The card grows at the foot by the button's room, so that the button leaves the last key rate in view.
    card.SetSize({card.size().x, card.size().y + kit::sizes::Button + 40});
    Node& free = Area(card, "free coins", {0, 0}, {1, 0}, {160, 50}, {-160, 50 + kit::sizes::Button});
    BuildRewardAdButton(free, 50, "home_store");
    scene.main->frame.AddPopup(kStorePopupId, store);
    // A different class from the reward popup of the chests, registered under its own id.
    RewardAdGrantedPopup& granted = BuildRewardGrantedPopup(*scene.main->frame.popups);
    granted.node().SetActive(false);
    scene.main->frame.AddPopup(kRewardGrantedPopupId, granted);
}

// The other games: each opens its scene where the game has it, and says it is coming where it has not.
void BuildMoreGames(HomeScene& scene) {
    kit::PopupParts parts;
    Popup& popup = Frame<Popup>(scene, "more games popup", "Home_More_Games_ID", kit::Tone::Blue, {880, 1080}, parts);
    // `scene` serves as the row's node name and as the scene to load.
    struct Game {
        const char* scene;
        const char* key;
        const char* emoji;
        int number;  // as analytics counts the buttons
    };
    // The numbers are written out instead of taken from the position, so rows can be reordered
    // without changing what is counted.
    const Game games[] = {{"connect", "Home_Game_Connect_ID", "🔗", 1},
                          {"blocks", "Home_Game_Blocks_ID", "🧱", 2},
                          {"pack", "Home_Game_Pack_ID", "🧩", 3},
                          {"idle", "Home_Game_Idle_ID", "🏰", 4}};
    World* world = &parts.node->world();
    Ref<home::HomeManager> home = *scene.home;
    float top = -30;
    for (const Game& game : games) {
        // Rows are 170 high and step by 200, leaving 30 between them; the fourth ends at -800.
        Node& row = Area(*parts.body, game.scene, {0, 1}, {1, 1}, {50, top - 170}, {-50, top});
        kit::Panel(row, "face", kit::colors::Paper, 36);
        Node& icon = Area(row, "icon", {0, 0}, {0, 1}, {20, 10}, {160, -10});
        kit::Glyph(icon, "glyph", game.emoji, 100);
        Node& name = Area(row, "name", {0, 0}, {0.5f, 1}, {160, 0}, {0, 0});
        Words(name, "text", game.key, kit::sizes::Small, kit::colors::Ink, HorizontalAlign::Left);
        Node& go = Area(row, "go", {0.5f, 0}, {1, 1}, {10, 25}, {-20, -25});
        // Read once, while building: it settles the label, the colour and whether the button can
        // be pressed.
        const bool ready = world->HasScene(game.scene);
        // Copied for the closure, since the `games` array is local and is gone by the time of a
        // press.
        const std::string id = game.scene;
        const int number = game.number;
        auto button = WordsButton(go, "button", ready ? "Button_PLAY_ID" : "Home_Coming_Soon_ID",
                                  ready ? kit::Tone::Green : kit::Tone::Grey, [world, id, number, home] {
                                      // The click is reported before the load, which may take the
                                      // home scene away. The scene is looked up again at the
                                      // press, not taken from `ready`.
                                      if (home) home->Click_moregames(number);
                                      if (world->HasScene(id)) world->LoadScene(id);
                                  });
        button.button->SetInteractable(ready);
        top -= 200;
    }
    scene.main->frame.AddPopup("more_games", popup);
}

}  // namespace

// Needs the scene's root, main and home to be set already, since the builders dereference them. It
// builds and registers the popups but shows none of them.
void BuildHomePopups(HomeScene& scene) {
    BuildSettings(scene);
    BuildRewardGranted(scene);
    BuildStore(scene);
    BuildMoreGames(scene);
}

}  // namespace zirra::homescene
