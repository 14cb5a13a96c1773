#pragma once

// Shows coins being awarded: coin images burst out of a source rectangle, fly to the coin counter and land one by
// one, each landing counting the counter's text up, until it shows the amount held. The amount itself belongs to
// the currency store; the caller stores it when it starts the flight, and this only changes what the text shows
// meanwhile.

#include <memory>

#include "framework/label.h"
#include "framework/pool/object_pool.h"
#include "framework/singleton_component.h"

namespace zirra {

class UIAnimation;

class CoinAnimationManager final : public SingletonComponent<CoinAnimationManager> {
public:
    Label coinsText;
    // The flying coins' parent: every position is worked out in its space.
    Ref<Node> animationContainer;
    // The counter's coin icon: where coins fly to and the size they end at.
    Ref<Node> animateToMarker;
    Ref<Node> extraWordsMarker;
    // Builds one coin image.
    PoolTemplate coinTemplate;
    // Coins one flying image stands for; above 0.
    int amountPerCoin = 10;
    // Seconds.
    float animationDuration = 0.6f;
    float explodeAnimationDuration = 0.35f;
    float delayBeforeExtraWordsCoins = 0.5f;
    // The burst goes up to this much further, at random.
    float explodeForceOffset = 60;

    int numCoinsAnimating() const { return numCoinsAnimating_; }
    int animCoinsAmount() const { return animCoinsAmount_; }
    ObjectPool* coinPool() const { return coinPool_.get(); }

    void SetCoinsText(int amount);
    // Flies the difference from `source`, after `startDelay` seconds of game time.
    void AnimateCoins(int fromAmount, int toAmount, Node& source, float burstForce, float startDelay);
    void AnimateExtraWordsCoins(int fromAmount, int toAmount);

protected:
    void Awake() override;

private:
    Routine AnimateCoin(Ref<Node> source, float startDelay, float burstForce);
    Routine ExplodeCoinOut(Node& coin, float burstForce);
    UIAnimation& PlayAnimation(UIAnimation& tween);
    void IncCoinTextForAnimation();
    int StoredCoins() const;

    std::unique_ptr<ObjectPool> coinPool_;
    int numCoinsAnimating_ = 0;
    int animCoinsAmount_ = 0;
};

}  // namespace zirra
