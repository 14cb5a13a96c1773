#include "framework/currency/coin_animation_manager.h"

#include <cmath>
#include <string>

#include "engine/world.h"
#include "framework/currency/currency_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/ui_animation.h"
#include "framework/utilities.h"

namespace zirra {

void CoinAnimationManager::Awake() {
    SingletonComponent::Awake();
    Node& container = ObjectPool::CreatePoolContainer(node());
    coinPool_ = std::make_unique<ObjectPool>(world(), coinTemplate, 1, &container, PoolBehaviour::ObjectActive, "coin");
}

void CoinAnimationManager::SetCoinsText(int amount) {
    coinsText.Show(std::to_string(amount));
}

void CoinAnimationManager::AnimateCoins(int fromAmount, int toAmount, Node& source, float burstForce,
                                        float startDelay) {
    // A second award while coins fly goes on from the amount shown so far.
    if (numCoinsAnimating_ == 0) animCoinsAmount_ = fromAmount;
    const int n = int(std::ceil(float(toAmount - fromAmount) / float(std::max(1, amountPerCoin))));
    if (n > 0) {
        numCoinsAnimating_ += n;
        for (int i = 0; i < n; ++i) StartRoutine(AnimateCoin(Ref<Node>(source), startDelay, burstForce));
    }
    if (SoundManager* sounds = SoundManager::Exists() ? SoundManager::Instance() : nullptr)
        sounds->Play("coins-awarded", false, startDelay);
}

void CoinAnimationManager::AnimateExtraWordsCoins(int fromAmount, int toAmount) {
    if (!extraWordsMarker) return;
    AnimateCoins(fromAmount, toAmount, *extraWordsMarker, 0, delayBeforeExtraWordsCoins);
}

Routine CoinAnimationManager::AnimateCoin(Ref<Node> source, float startDelay, float burstForce) {
    if (startDelay > 0) co_await Seconds(startDelay);
    if (!animationContainer || !coinPool_) {
        IncCoinTextForAnimation();
        co_return;
    }
    Ref<Node> coin = &coinPool_->GetObject(*animationContainer);
    UIAnimation::DestroyAllAnimations(*coin);
    if (source) {
        coin->SetAnchoredPosition(Utilities::SwitchToRectTransform(*source, *animationContainer));
        coin->SetSize(source->size());
    }
    if (coin) co_await ExplodeCoinOut(*coin, burstForce);

    Random& random = world().random();
    const float d = animationDuration + random.Range(-0.1f, 0.1f);
    if (coin && animateToMarker) {
        const Vec2 target = Utilities::SwitchToRectTransform(*animateToMarker, *animationContainer);
        const Vec2 size = animateToMarker->size();
        PlayAnimation(UIAnimation::PositionX(*coin, target.x, d));
        PlayAnimation(UIAnimation::PositionY(*coin, target.y, d));
        PlayAnimation(UIAnimation::Width(*coin, size.x, d));
        PlayAnimation(UIAnimation::Height(*coin, size.y, d));
    }
    if (SoundManager* sounds = SoundManager::Exists() ? SoundManager::Instance() : nullptr)
        sounds->Play("coin", false, d - 0.1f);
    co_await Seconds(d);
    IncCoinTextForAnimation();
}

// It starts at once, while the node stands, and holds its own handle from there.
Routine CoinAnimationManager::ExplodeCoinOut(Node& coinNode, float burstForce) {
    const Ref<Node> coin(coinNode);
    Random& random = world().random();
    Vec2 direction{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
    const float length = std::hypot(direction.x, direction.y);
    direction = length > 1e-5f ? direction / length : Vec2{0, 0};
    const float distance = burstForce + random.Range(0.f, explodeForceOffset);
    const Vec2 from = coin->anchoredPosition();
    UIAnimation& x = UIAnimation::PositionX(*coin, from.x + direction.x * distance,
                                            explodeAnimationDuration + random.Range(-0.05f, 0.05f));
    UIAnimation& y = UIAnimation::PositionY(*coin, from.y + direction.y * distance,
                                            explodeAnimationDuration + random.Range(-0.05f, 0.05f));
    for (UIAnimation* tween : {&x, &y}) {
        tween->style = UIAnimation::Style::EaseOut;
        tween->Play();
    }
    // The flight's x tween takes over from a burst x tween that is still going. Polled here rather than through
    // WaitWhile: a condition that holds a handle is released twice by this compiler once the wait ends.
    auto bursting = [&] {
        UIAnimation* burst = coin ? UIAnimation::GetAnimation(*coin, UIAnimation::Type::PositionY) : nullptr;
        return burst && burst->IsPlaying();
    };
    while (bursting()) co_await NextFrame();
}

UIAnimation& CoinAnimationManager::PlayAnimation(UIAnimation& tween) {
    tween.style = UIAnimation::Style::EaseIn;
    tween.ClearFinishedCallbacks();
    tween.AddFinishedCallback([](Node& coin) {
        // The first of the four tweens to end returns the coin; the others find it back already.
        if (PoolObject* marker = coin.Get<PoolObject>(); marker && !marker->isInPool)
            ObjectPool::ReturnObjectToPool(coin);
    });
    tween.Play();
    return tween;
}

int CoinAnimationManager::StoredCoins() const {
    CurrencyManager* store = CurrencyManager::Exists() ? CurrencyManager::Instance() : nullptr;
    return store ? store->GetAmount("coins") : animCoinsAmount_;
}

void CoinAnimationManager::IncCoinTextForAnimation() {
    --numCoinsAnimating_;
    animCoinsAmount_ += amountPerCoin;
    // The text never runs ahead of the amount held, which may have been spent meanwhile.
    SetCoinsText(numCoinsAnimating_ <= 0 ? StoredCoins() : std::min(animCoinsAmount_, StoredCoins()));
}

}  // namespace zirra
