/*
 * Builds the key store popup, the popup for coins earned by a video, and the button that offers
 * such a video. Both popups start from the same frame, then hand their effects and changing texts
 * to the popup component, which drives them from there. Neither gets its id or is registered with
 * a popup manager here, so that is left to the caller.
 */
#include "scenes/popups/coin_popups.h"

#include <fmt/core.h>

#include "app/reward_ad_button.h"
#include "app/store_popup.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/kit/localized.h"
#include "scenes/kit/widgets.h"
#include "scenes/overlays/dialog.h"

namespace zirra {

namespace {

// The popup's frame: a veil, a card of `size` and a close button in its corner.
template <class P>
P& Frame(Node& canvas, std::string name, Vec2 size, Node*& card) {
    Node& root = canvas.AddChild(std::move(name));
    root.Stretch();
    P& popup = root.Add<P>();
    overlays::Veil(root);
    Node& body = kit::Card(root, "card");
    body.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    body.SetSize(size);
    popup.animContainer = body;
    Node& close = body.AddChild("close");
    close.SetAnchors({1, 1}, {1, 1});
    close.SetSize({110, 110});
    close.SetAnchoredPosition({-30, -30});
    close.SetPivot({1, 1});
    // The handlers keep a Ref and ask it at press time, so a press after the popup is gone does
    // nothing. The close button passes true to Hide where the claim button passes false; keep the
    // two ways out distinct.
    Ref<P> self = popup;
    kit::RoundButton(close, "button", kit::icons::Close, kit::Tone::Grey, [self] {
        if (P* p = self.get()) p->Hide(true);
    }).node->Stretch();
    card = &body;
    return popup;
}

// An effect object that plays while active: a burst of the currency's emoji.
Node& Effect(Node& card, const char* name, const char* emoji) {
    // The effect covers 150 to 290 from the card's top, just above the store's first rate at 300.
    // The store's two effects share this one place.
    Node& effect = overlays::Row(card, name, 150, {500, 140});
    kit::Glyph(effect, "glyph", emoji, 110);
    effect.SetActive(false);
    return effect;
}

}  // namespace

StorePopup& BuildStorePopup(Node& canvas) {
    Node* card = nullptr;
    StorePopup& store = Frame<StorePopup>(canvas, "store popup", {920, 1400}, card);
    Node& title = overlays::Row(*card, "title", 50, {700, 100});
    kit::Localize(kit::Label(title, "text", "", kit::sizes::Heading, kit::colors::Ink), "Store_Title_ID");
    store.effectCoinsAttraction = Effect(*card, "coins effect", "🪙🪙🪙");
    store.effectKeysAttraction = Effect(*card, "keys effect", "🗝️🗝️🗝️");
    Ref<StorePopup> self = store;
    float top = 300;
    // The row's index is also what BuyItem receives, so the rows must keep the order of kKeyRates.
    // Each is 190 tall in steps of 210: a fifth would end at 300 + 4 * 210 + 190 = 1330, inside
    // the card's 1400, and a sixth would run past it.
    for (size_t i = 0; i < kKeyRates.size(); ++i) {
        const KeyRate& rate = kKeyRates[i];
        Node& row = overlays::Row(*card, fmt::format("rate {}", i + 1), top, {780, 190});
        kit::Panel(row, "face", kit::colors::Paper);
        Node& keys = row.AddChild("keys");
        keys.SetAnchors({0, 0}, {0.45f, 1});
        keys.SetOffsets({20, 0}, {0, 0});
        kit::Label(keys, "text", fmt::format("🗝️ x{}", rate.keys), kit::sizes::Body, kit::colors::Ink);
        Node& buy = row.AddChild("buy");
        buy.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        buy.SetSize({380, 140});
        buy.SetAnchoredPosition({170, 0});
        auto price = kit::ChunkyButton(buy, "button", fmt::format("{}", rate.coins), kit::Tone::Gold, [self, i] {
            if (StorePopup* popup = self.get()) popup->BuyItem(i);
        });
        price.node->Stretch();
        // The coin on a light disc of its own: gold on the gold face would all but vanish.
        constexpr float kCoin = 96;  // canvas units
        // The right inset of 132 is the coin's margin of 24, its 96 and a gap of 12, which keeps
        // the price clear of the coin.
        price.label->node().Stretch({24, 0}, {kCoin + 36, 0});
        Node& coin = price.face->AddChild("coin");
        coin.SetAnchors({1, 0.5f}, {1, 0.5f});
        coin.SetPivot({1, 0.5f});
        coin.SetSize({kCoin, kCoin});
        coin.SetAnchoredPosition({-24, 0});
        kit::Panel(coin, "disc", kit::colors::White, kCoin / 2).SetRaycastTarget(false);
        kit::Glyph(coin, "glyph", "🪙", kCoin * 0.72f);
        top += 210;
    }
    return store;
}

RewardAdGrantedPopup& BuildRewardGrantedPopup(Node& canvas) {
    Node* card = nullptr;
    RewardAdGrantedPopup& granted = Frame<RewardAdGrantedPopup>(canvas, "reward granted popup", {820, 760}, card);
    Node& title = overlays::Row(*card, "title", 60, {600, 100});
    kit::Localize(kit::Label(title, "text", "", kit::sizes::Heading, kit::colors::Ink), "Reward_Granted_Title_ID");
    granted.effectCoinsAttraction = Effect(*card, "coins effect", "🪙✨🪙");
    Node& amount = overlays::Row(*card, "amount", 330, {600, 130});
    granted.coinsRewardedText = kit::Label(amount, "text", "", kit::sizes::Title, kit::colors::Gold);
    Node& ok = overlays::Row(*card, "ok", 540, {420, kit::sizes::Button});
    Ref<RewardAdGrantedPopup> self = granted;
    auto claim = kit::ChunkyButton(ok, "button", "", kit::Tone::Green, [self] {
        if (RewardAdGrantedPopup* p = self.get()) p->Hide(false);
    });
    claim.node->Stretch();
    kit::Localize(*claim.label, "Button_CLAIM_ID");
    return granted;
}

// No press handler is passed: the RewardAdButton component on the same node holds what the video
// earns. `coins` goes both into the label's formatter and into coinsToReward, so changing that
// field later would leave the label on the old number; with 25 the text ends in +25.
RewardAdButton& BuildRewardAdButton(Node& parent, int coins, std::string placement) {
    auto parts = kit::ChunkyButton(parent, "free coins", "", kit::Tone::Green, {}, "");
    parts.node->Stretch();
    kit::Localize(*parts.label, "Button_FREE_COINS_ID",
                  [coins](const std::string& text) { return fmt::format("🎬 {} +{}", text, coins); });
    RewardAdButton& button = parts.node->Add<RewardAdButton>();
    button.coinsToReward = coins;
    button.placementToReward = std::move(placement);
    return button;
}

}  // namespace zirra
