/*
 * Runs the daily gift popup from the choice of a box to the popup's close. OnGiftSelected locks
 * the boxes, puts the chosen one under the marker, has the manager draw and grant the gift, and
 * starts GiftRoutine. That routine moves the box, waits for PlayOpenAnimation, launches the coins
 * for a coin gift and hides the popup. Because the gift is granted before the routine starts, the
 * animations only show a result that is already settled.
 */
#include "wordblocks/gift/daily_gift_popup.h"

#include "engine/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "framework/currency/coin_animation_manager.h"
#include "framework/currency/currency_manager.h"
#include "framework/ui/ui_animation.h"
#include "wordblocks/gift/daily_gift_manager.h"

namespace zirra::wordblocks {
namespace {

// Gives the same tween back, so that Play can be chained or the tween kept for a callback.
UIAnimation& Out(UIAnimation& tween) {
    tween.style = UIAnimation::Style::EaseOut;
    tween.startOnFirstFrame = true;
    return tween;
}

// The node's scale on screen relative to the canvas: its own and every parent's.
Vec2 ScaleOnScreen(const Node& node) {
    // Multiplies each axis by itself up the tree: a node at 0.5 under parents at 2 and 3 gives 3.
    Vec2 scale = node.scale();
    for (const Node* up = node.parent(); up; up = up->parent())
        scale = {scale.x * up->scale().x, scale.y * up->scale().y};
    return scale;
}

bool Running(Node& node, UIAnimation::Type type) {
    // A missing tween counts as stopped, so a wait on it ends at once instead of hanging.
    UIAnimation* tween = UIAnimation::GetAnimation(node, type);
    return tween && tween->IsPlaying();
}

}  // namespace

Node* GiftBox::CoinMarker() const {
    return giftImage ? &giftImage->node() : nullptr;
}

Routine GiftBox::PlayOpenAnimation(std::string image, int amount) {
    if (giftImage) giftImage->SetText(image);
    if (giftAmountText) giftAmountText->SetText("x" + std::to_string(amount));
    if (Node* top = giftTop.get()) {
        Out(UIAnimation::PositionY(*top, top->anchoredPosition().y, 100, 0.5f)).Play();
        UIAnimation& fade = Out(UIAnimation::Alpha(*top, 1, 0, 0.5f));
        // Earlier callbacks are dropped first, so that the one added next is the only one left on
        // this tween when the fade ends.
        fade.ClearFinishedCallbacks();
        fade.AddFinishedCallback([](Node& n) { n.SetActive(false); });
        fade.Play();
        // Holds a Ref rather than the raw pointer, so the wait also ends when the node is gone.
        auto faded = WaitWhile([top = Ref<Node>(*top)] { return top && Running(*top, UIAnimation::Type::Alpha); });
        co_await faded;
    }
    if (Node* content = giftContainer.get()) {
        content->SetActive(true);
        Out(UIAnimation::PositionY(*content, content->anchoredPosition().y, 300, 0.5f)).Play();
        Out(UIAnimation::Alpha(*content, 0, 1, 0.5f)).Play();
        // Waits for 0.15 of the 0.5 seconds, so the contents are still rising when the base begins
        // to fade.
        co_await Seconds(0.15f);
    }
    if (Node* base = giftBase.get()) {
        UIAnimation& fade = Out(UIAnimation::Alpha(*base, 1, 0, 0.5f));
        fade.ClearFinishedCallbacks();
        fade.AddFinishedCallback([](Node& n) { n.SetActive(false); });
        fade.Play();
        auto faded = WaitWhile([base = Ref<Node>(*base)] { return base && Running(*base, UIAnimation::Type::Alpha); });
        co_await faded;
    }
}

void DailyGiftPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    // Undoes the lock that OnGiftSelected puts on the buttons, so that a popup shown again takes a
    // choice.
    for (const Ref<GiftBox>& box : giftBoxes)
        if (box && box->button) box->button->SetInteractable(true);
}

void DailyGiftPopup::OnGiftSelected(int index) {
    if (index < 0 || index >= int(giftBoxes.size()) || !giftBoxes[size_t(index)] || !manager) return;
    // Locks all the boxes before the gift is drawn, so that a second press does not draw another.
    for (const Ref<GiftBox>& box : giftBoxes)
        if (box && box->button) box->button->SetInteractable(false);
    GiftBox& chosen = *giftBoxes[size_t(index)];
    if (giftAnimMarker) {
        // Under the marker it keeps its place and its size on screen; the routine then takes it to the marker's.
        const Vec2 before = ScaleOnScreen(chosen.node()), marker = ScaleOnScreen(*giftAnimMarker);
        // Has to come after `before` is read, since that value includes the scales of the old
        // parents.
        chosen.node().SetParent(giftAnimMarker.get(), true);
        // A box seen at 0.5 under a marker seen at 2 gets a scale of 0.25, because 0.25 times 2 is
        // 0.5 again. A marker scaled to zero on either axis is left out, as it would divide by
        // zero.
        if (marker.x != 0 && marker.y != 0) chosen.node().SetScale(Vec2{before.x / marker.x, before.y / marker.y});
    }
    const GiftInfo* gift = manager->PickGift();
    if (!gift) {
        Hide(false);
        return;
    }
    // The gift's fields go in by value, so the routine does not lean on the pointer into giftInfos
    // while it waits.
    StartRoutine(GiftRoutine(chosen, gift->giftId, gift->giftImage, gift->giftAmount));
    if (animContainer) Out(UIAnimation::Alpha(*animContainer, 1, 0, 1)).Play();
}

Routine DailyGiftPopup::GiftRoutine(Ref<GiftBox> box, std::string giftId, std::string image, int amount) {
    if (!box) co_return;
    Node& moving = box->node();
    // To the marker's origin, at the marker's scale (the box is its child now).
    using T = UIAnimation::Type;
    // Without a marker the goal for both axes is the box's present x scale; a box scaled evenly
    // then keeps its size.
    const float scale = giftAnimMarker ? 1.f : moving.scale().x;
    const Vec2 at = moving.anchoredPosition();
    const struct {
        T type;
        float from, to;
    } moves[] = {{T::PositionX, at.x, 0},
                 {T::PositionY, at.y, 0},
                 {T::ScaleX, moving.scale().x, scale},
                 {T::ScaleY, moving.scale().y, scale}};
    for (const auto& move : moves) {
        UIAnimation& tween = UIAnimation::CreateAnimation(move.type, moving, false, move.from, move.to, 1);
        tween.style = UIAnimation::Style::Custom;
        tween.animationCurve = giftAnimCurve;
        tween.startOnFirstFrame = true;
        tween.Play();
    }
    // Until the last of the four has stopped.
    auto arrived = WaitWhile([held = Ref<Node>(moving)] {
        if (!held) return false;
        for (T type : {T::PositionX, T::PositionY, T::ScaleX, T::ScaleY})
            if (Running(*held, type)) return true;
        return false;
    });
    co_await arrived;
    // The box may have gone during the second of travel, so the Ref is tested again before it is
    // used.
    if (!box) co_return;
    co_await box->PlayOpenAnimation(image, amount);
    co_await Seconds(1);
    if (giftId == "coin" && box)
        if (CoinAnimationManager* flight = CoinAnimationManager::Exists() ? CoinAnimationManager::Instance() : nullptr)
            if (Node* from = box->CoinMarker()) {
                const int coins = CurrencyManager::Instance() ? CurrencyManager::Instance()->GetAmount("coins") : 0;
                // The gift was granted before the animation, so the amount is taken off to find
                // the starting figure: a balance of 150 after a gift of 50 passes 100 and 150.
                flight->AnimateCoins(coins - amount, coins, *from, 200, 0);
            }
    Hide(false);
}

}  // namespace zirra::wordblocks
