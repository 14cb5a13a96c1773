#include "idle/shop/daily_bundle.h"

#include <gtest/gtest.h>

#include "shop_fixture.h"

namespace zirra::idle {
namespace {

struct BundleTest : ShopFixture, ::testing::Test {
    DailyBundle bundle;
    void StartAt(LocalTime now) {
        bundle = DailyBundle{};
        BundleStart(bundle, prefs, now);
        BundleRollOrRestore(bundle, prefs, summons, random);
    }
};

TEST_F(BundleTest, APurchaseHandsOverTheShownOffersAndLocksUntilTheEndOfTheDay) {
    StartAt(March(17, 18));
    BundleFix(bundle, prefs);
    const auto shown = bundle.index;
    wallet.GemWalletValue = float(bundle.price());
    BundleButtonCheck(bundle, prefs, March(17, 18), wallet.GemWalletValue);
    ASSERT_TRUE(bundle.interactable);
    DailyBundlePurchase(bundle, prefs, March(17, 18), battle, shop, boosts, summons, nullptr);
    EXPECT_EQ(wallet.GemWalletValue, 0);
    // Rare hero, boost chest, legendary chest: 1 + 1 + 11 items, all granted already.
    ASSERT_EQ(bundle.grants.size(), 13u);
    EXPECT_EQ(bundle.grants[0].hero, summons.SubHeroRareID[size_t(shown[0])]);
    EXPECT_EQ(bundle.grants[1].boost, shown[1]);
    EXPECT_EQ(bundle.grants.back().slot, 3);
    float cards = 0;
    for (float c : battle.heroes.SubHeroItemCount) cards += c;
    EXPECT_EQ(cards, 12);
    // The rare hero shows with counter 1, the next press the boost with 2, the next opens the chest showing its
    // second pull; nine more presses, the last making the eleventh pull unseen and closing.
    EXPECT_EQ(bundle.grants[bundle.shown].slot, 1);
    ASSERT_TRUE(HeroCollectAcquiredBundle(bundle));
    EXPECT_EQ(bundle.grants[bundle.shown].slot, 2);
    ASSERT_TRUE(HeroCollectAcquiredBundle(bundle));
    EXPECT_EQ(bundle.grants[bundle.shown].pull, 1);
    for (int press = 0; press < 8; ++press) EXPECT_TRUE(HeroCollectAcquiredBundle(bundle)) << press;
    EXPECT_EQ(bundle.grants[bundle.shown].pull, 9);
    EXPECT_FALSE(HeroCollectAcquiredBundle(bundle));

    wallet.GemWalletValue = 1e6f;
    BundleButtonCheck(bundle, prefs, March(17, 23), wallet.GemWalletValue);
    EXPECT_FALSE(bundle.interactable);  // locked until 23:59:59
    StartAt(March(17, 23));
    EXPECT_EQ(bundle.index, shown);  // a restart the same day keeps the offers
    BundleButtonCheck(bundle, prefs, March(18, 0), wallet.GemWalletValue);
    EXPECT_TRUE(bundle.interactable);
    StartAt(March(18, 1));
    EXPECT_FALSE(bundle.fixed[0]);  // the lock passed: new offers
    EXPECT_FALSE(prefs.HasKey("LastPurchaseTime"));
}

TEST_F(BundleTest, AnUnreadableLockIsNoLockAndABadIndexIsRolledAnew) {
    prefs.SetString("LastPurchaseTime", "soon");
    for (const char* key : {"FirstBundleFix", "SecondBundleFix", "ThirdBundleFix"}) prefs.SetInt(key, 1);
    prefs.SetInt("SavedFirstBundle", 999);
    StartAt(March(17));
    EXPECT_FALSE(BundleLocked(prefs, March(17)));
    EXPECT_FALSE(bundle.fixed[0]);
    EXPECT_LT(size_t(bundle.index[0]), summons.SubHeroRareID.size());

    prefs.SetInt("FirstBundleFix", 1);
    prefs.SetInt("SavedFirstBundle", -3);
    StartAt(March(17));
    ASSERT_TRUE(bundle.fixed[0]);
    EXPECT_GE(bundle.index[0], 0);
    EXPECT_EQ(prefs.GetInt("SavedFirstBundle"), bundle.index[0]);
}

TEST_F(BundleTest, GemsBelowThePriceLockTheButton) {
    StartAt(March(17));
    BundleButtonCheck(bundle, prefs, March(17), float(bundle.price() - 1));
    EXPECT_FALSE(bundle.interactable);
}

}  // namespace
}  // namespace zirra::idle
