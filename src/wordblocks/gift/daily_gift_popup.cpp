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

UIAnimation& Out(UIAnimation& tween) {
    tween.style = UIAnimation::Style::EaseOut;
    tween.startOnFirstFrame = true;
    return tween;
}

bool Running(Node& node, UIAnimation::Type type) {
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
        fade.ClearFinishedCallbacks();
        fade.AddFinishedCallback([](Node& n) { n.SetActive(false); });
        fade.Play();
        co_await WaitWhile([top = Ref<Node>(*top)] { return top && Running(*top, UIAnimation::Type::Alpha); });
    }
    if (Node* content = giftContainer.get()) {
        content->SetActive(true);
        Out(UIAnimation::PositionY(*content, content->anchoredPosition().y, 300, 0.5f)).Play();
        Out(UIAnimation::Alpha(*content, 0, 1, 0.5f)).Play();
        co_await Seconds(0.15f);
    }
    if (Node* base = giftBase.get()) {
        UIAnimation& fade = Out(UIAnimation::Alpha(*base, 1, 0, 0.5f));
        fade.ClearFinishedCallbacks();
        fade.AddFinishedCallback([](Node& n) { n.SetActive(false); });
        fade.Play();
        co_await WaitWhile([base = Ref<Node>(*base)] { return base && Running(*base, UIAnimation::Type::Alpha); });
    }
}

void DailyGiftPopup::OnShowing(const PopupData& inData) {
    Popup::OnShowing(inData);
    for (const Ref<GiftBox>& box : giftBoxes)
        if (box && box->button) box->button->SetInteractable(true);
}

void DailyGiftPopup::OnGiftSelected(int index) {
    if (index < 0 || index >= int(giftBoxes.size()) || !giftBoxes[size_t(index)] || !manager) return;
    for (const Ref<GiftBox>& box : giftBoxes)
        if (box && box->button) box->button->SetInteractable(false);
    GiftBox& chosen = *giftBoxes[size_t(index)];
    if (giftAnimMarker) chosen.node().SetParent(giftAnimMarker.get(), true);
    const GiftInfo* gift = manager->PickGift();
    if (!gift) {
        Hide(false);
        return;
    }
    StartRoutine(GiftRoutine(chosen, gift->giftId, gift->giftImage, gift->giftAmount));
    if (animContainer) Out(UIAnimation::Alpha(*animContainer, 1, 0, 1)).Play();
}

Routine DailyGiftPopup::GiftRoutine(Ref<GiftBox> box, std::string giftId, std::string image, int amount) {
    if (!box) co_return;
    Node& moving = box->node();
    for (auto type : {UIAnimation::Type::PositionX, UIAnimation::Type::PositionY}) {
        const bool x = type == UIAnimation::Type::PositionX;
        UIAnimation& tween = x ? UIAnimation::PositionX(moving, moving.anchoredPosition().x, 0, 1)
                               : UIAnimation::PositionY(moving, moving.anchoredPosition().y, 0, 1);
        Out(tween).Play();
    }
    const float to = giftAnimMarker ? 1.f : moving.scale().x;
    Out(UIAnimation::ScaleX(moving, moving.scale().x, to, 1)).Play();
    Out(UIAnimation::ScaleY(moving, moving.scale().y, to, 1)).Play();
    co_await WaitWhile([held = Ref<Node>(moving)] { return held && Running(*held, UIAnimation::Type::ScaleY); });
    if (!box) co_return;
    co_await box->PlayOpenAnimation(image, amount);
    co_await Seconds(1);
    if (giftId == "coin" && box)
        if (CoinAnimationManager* flight = CoinAnimationManager::Exists() ? CoinAnimationManager::Instance() : nullptr)
            if (Node* from = box->CoinMarker()) {
                const int coins = CurrencyManager::Instance() ? CurrencyManager::Instance()->GetAmount("coins") : 0;
                flight->AnimateCoins(coins - amount, coins, *from, 200, 0);
            }
    Hide(false);
}

}  // namespace zirra::wordblocks
