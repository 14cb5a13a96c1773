/*
 * Flies pooled coins to the counter and steps the displayed balance in time with their landings.
 * Each coin has two independent parts, a routine that sets the text and a group of tweens that
 * moves the node, kept together by sharing the same delay and duration. Only the display changes
 * here; the amounts come from the caller.
 */
#include "wordconnect/coin_controller.h"

#include "engine/ui/text.h"
#include "framework/sound/sound_manager.h"
#include "wordconnect/helpers/ui_animation.h"
#include "wordconnect/helpers/utilities.h"

namespace zirra::wordconnect {

void CoinController::Start() {
    if (animationContainer) coinPool_ = std::make_unique<ObjectPool>(coinPrefab, 1, *animationContainer, "coin");
}

void CoinController::SetCoinsText(int amount) {
    if (Text* text = coinsText.get()) text->SetText(std::to_string(amount));
}

int CoinController::AmountAt(int from, int to, int i, int n) {
    // Multiplying before dividing makes the last coin land exactly on `to`. From 100 to 200 with
    // three coins the text shows 133, 166 and 200, fractions being cut off.
    return int(double(from) + double(to - from) * double(i + 1) / double(n));
}

void CoinController::AnimateCoins(int fromCoinAmount, int toCoinAmount, const std::vector<Ref<Node>>& fromRects) {
    if (SoundManager::Exists()) SoundManager::Instance()->Play("coins-awarded");
    const int n = int(fromRects.size());
    for (int i = 0; i < n; ++i) {
        const int amount = AmountAt(fromCoinAmount, toCoinAmount, i, n);
        // A source node that is gone still gets its step at the time its coin would have landed,
        // so the count does not skip. With the default timings the third step comes at 0.16 + 0.6
        // = 0.76 seconds.
        if (Node* from = fromRects[size_t(i)].get())
            AnimateCoin(*from, delayBetweenCoins * float(i), amount);
        else
            StartRoutine(ShowAmountLater(delayBetweenCoins * float(i) + animationDuration, amount));
    }
}

void CoinController::AnimateCoin(Node& from, float delay, int amount) {
    // Started before the check below, so the balance counts up even when no coin can be shown.
    StartRoutine(ShowAmountLater(delay + animationDuration, amount));
    if (!coinPool_ || !animateTo || !animationContainer) return;
    Node& coin = coinPool_->GetObject();
    // A pooled coin may still carry tweens from its last flight, which would fight the new ones.
    UIAnimation::DestroyAllAnimations(coin);
    // Anchors and anchored position are relative to the parent, so the coin joins the source's
    // parent while it copies them and moves to the flight layer afterwards.
    if (from.parent()) coin.SetParent(from.parent());
    coin.SetAnchors(from.anchorMin(), from.anchorMax());
    coin.SetPivot(from.pivot());
    coin.SetSizeDelta(from.sizeDelta());
    coin.SetScale(from.scale());
    coin.SetAnchoredPosition(from.anchoredPosition());
    coin.SetParent(animationContainer.get(), true);
    const Vec2 target = Utilities::SwitchToRectTransform(*animateTo, *animationContainer);
    const Vec2 size = animateTo->size();
    ObjectPool* pool = coinPool_.get();
    Ref<CoinController> self(this);
    std::vector<zirra::UIAnimation*> tweens = {&UIAnimation::PositionX(coin, target.x, animationDuration),
                                               &UIAnimation::PositionY(coin, target.y, animationDuration),
                                               &UIAnimation::ScaleX(coin, 1, animationDuration),
                                               &UIAnimation::ScaleY(coin, 1, animationDuration),
                                               &UIAnimation::Width(coin, size.x, animationDuration),
                                               &UIAnimation::Height(coin, size.y, animationDuration)};
    for (zirra::UIAnimation* tween : tweens) {
        tween->style = UIAnimation::Style::EaseOut;
        tween->startDelay = delay;
        tween->startOnFirstFrame = true;
        // Callbacks are cleared before the landing callback is added below. That one goes on a
        // single tween, so the six tweens return the coin once.
        tween->ClearFinishedCallbacks();
        tween->Play();
    }
    // Back to the pool once it has landed; the pool is the counter's, so only while the counter lives.
    tweens.front()->AddFinishedCallback([self, pool](Node& landed) {
        if (self) pool->ReturnObjectToPool(landed);
    });
}

Routine CoinController::ShowAmountLater(float delay, int amount) {
    co_await Seconds(delay);
    SetCoinsText(amount);
}

}  // namespace zirra::wordconnect
