#pragma once

// The word-connect coin counter: it shows the balance and flies coins from where they were earned to its icon,
// counting the balance up as each one lands.

#include <memory>
#include <vector>

#include "wordconnect/game_views.h"
#include "wordconnect/helpers/object_pool.h"
#include "wordconnect/helpers/singleton_component.h"

namespace zirra {
class Text;
}

namespace zirra::wordconnect {

class CoinController final : public SingletonComponent<CoinController, CoinCounterView> {
public:
    Ref<Text> coinsText;
    // The counter's coin icon, where flying coins land.
    Ref<Node> animateTo;
    // The layer the coins fly in, over everything.
    Ref<Node> animationContainer;
    // Builds a flying coin.
    PoolTemplate coinPrefab;
    float animationDuration = 0.6f;   // seconds of flight
    float delayBetweenCoins = 0.08f;  // seconds between starts

    void SetCoinsText(int amount) override;
    // One coin from each of `fromRects`; the balance shown steps from `fromCoinAmount` to `toCoinAmount`.
    void AnimateCoins(int fromCoinAmount, int toCoinAmount, const std::vector<Ref<Node>>& fromRects);
    // The balance shown when coin `i` of `n` lands.
    static int AmountAt(int from, int to, int i, int n);

protected:
    void Start() override;

private:
    void AnimateCoin(Node& from, float delay, int amount);
    Routine ShowAmountLater(float delay, int amount);

    std::unique_ptr<ObjectPool> coinPool_;
};

}  // namespace zirra::wordconnect
