/*
 * Checks how flying coins count a label up to a new amount. The fixture wires a
 * CoinAnimationManager to a currency store, a recording label and marker nodes; a test starts a
 * flight, steps frames, and compares the texts shown as coins land. The store is set separately
 * from the animation, because the amount held there limits what the label may show.
 */
#include "framework/currency/coin_animation_manager.h"

#include "../fixture.h"
#include "engine/ui/canvas.h"
#include "framework/currency/currency_manager.h"
#include "framework/save/save_manager.h"

namespace zirra {
namespace {

// Keeps every text in order, so a test can check each step of the count and not just its end.
struct FakeText : Component {
    std::vector<std::string> shown;
    void SetText(std::string t) { shown.push_back(std::move(t)); }
};

struct Coins : FrameworkFixture {
    CoinAnimationManager* coins = nullptr;
    CurrencyManager* store = nullptr;
    FakeText* counter = nullptr;
    Node *source = nullptr, *marker = nullptr, *extra = nullptr, *container = nullptr;

    Coins() {
        Node& canvas = world->activeScene().AddRoot("canvas");
        // Kept inactive until the manager's fields are filled in, so it is not switched on half
        // set up.
        canvas.SetActive(false);
        canvas.Add<Canvas>();
        canvas.Add<SaveManager>();
        store = &canvas.Add<CurrencyManager>(std::vector<CurrencyInfo>{{"coins", 0, {}}});
        container = &canvas.AddChild("flying");
        container->Stretch();
        source = &container->AddChild("button");
        source->SetAnchoredPosition({0, -600});
        marker = &container->AddChild("counter_icon");
        marker->SetAnchoredPosition({-400, 900});
        marker->SetSize({60, 60});
        extra = &container->AddChild("extra_words");
        extra->SetAnchoredPosition({400, -800});
        counter = &canvas.AddChild("counter").Add<FakeText>();
        coins = &canvas.AddChild("coins").Add<CoinAnimationManager>();
        coins->coinsText = Label::Of(*counter);
        coins->animationContainer = container;
        coins->animateToMarker = marker;
        coins->extraWordsMarker = extra;
        coins->coinTemplate = [](Node& coin) { coin.SetSize({80, 80}); };
        // A difference is split into coins of this size, rounded up: 250 makes three coins, worth
        // 100, 100 and 50.
        coins->amountPerCoin = 100;
        coins->animationDuration = 0.5f;
        coins->explodeAnimationDuration = 0.3f;
        coins->delayBeforeExtraWordsCoins = 0.4f;
        coins->explodeForceOffset = 50;
        canvas.SetActive(true);
        Frames(1);
    }
    // The coins in flight now, as children of the container taken from the pool.
    std::vector<Node*> Flying() {
        std::vector<Node*> flying;
        for (auto& child : container->children())
            if (child->Get<PoolObject>()) flying.push_back(child.get());
        return flying;
    }
};

TEST_F(Coins, EachLandingCountsUpAndTheLastShowsTheAmountHeld) {
    store->SetAmount("coins", 1250);
    coins->AnimateCoins(1000, 1250, *source, 100, 0);
    EXPECT_EQ(coins->numCoinsAnimating(), 3);
    Frames(2);
    EXPECT_EQ(Flying().size(), 3u);
    counter->shown.clear();
    Frames(80);
    EXPECT_EQ(counter->shown, (std::vector<std::string>{"1100", "1200", "1250"}));
    EXPECT_TRUE(Flying().empty());  // all back in the pool
    EXPECT_EQ(coins->numCoinsAnimating(), 0);
}

TEST_F(Coins, ASecondAwardGoesOnFromTheShownAmountAndNeverShowsMoreThanIsHeld) {
    store->SetAmount("coins", 300);
    coins->AnimateCoins(100, 300, *source, 0, 0);
    Frames(2);
    coins->AnimateCoins(900, 1000, *source, 0, 0.2f);  // starts from the running 100, not from 900
    EXPECT_EQ(coins->animCoinsAmount(), 100);
    store->SetAmount("coins", 250);  // spent meanwhile
    counter->shown.clear();
    Frames(90);
    // Two coins from the first award and one from the second land here. The count from 100 gives
    // 200, then 300 cut to the 250 held, and the last coin shows the 250 held.
    EXPECT_EQ(counter->shown, (std::vector<std::string>{"200", "250", "250"}));
}

TEST_F(Coins, ExtraWordCoinsStartLaterAtTheirMarkerAndStillBurst) {
    coins->AnimateExtraWordsCoins(0, 100);
    Frames(12);
    EXPECT_TRUE(Flying().empty());  // waiting out the delay
    Frames(14);
    ASSERT_EQ(Flying().size(), 1u);
    const Vec2 at = Flying()[0]->anchoredPosition();
    // Distance from the extra words marker at (400, -800). The burst throws a coin at most
    // explodeForceOffset, 50 units, and the extra half unit is tolerance.
    const float moved = std::hypot(at.x - 400, at.y + 800);
    EXPECT_GT(moved, 0);
    EXPECT_LE(moved, 50.5f);
}

TEST_F(Coins, ANonPositiveDifferenceFliesNothing) {
    coins->AnimateCoins(500, 500, *source, 0, 0);
    Frames(60);
    EXPECT_EQ(coins->numCoinsAnimating(), 0);
    // The label may be left alone or refreshed with the amount held, which is 0 here.
    EXPECT_TRUE(counter->shown.empty() || counter->shown.back() == "0");
}

}  // namespace
}  // namespace zirra
