/*
 * Checks a daily bundle of three offers from roll to reveal. A start drops a lapsed or unreadable
 * lock, then rolls offers or restores the saved ones; a purchase takes the gems, grants everything
 * at once and locks the bundle until the end of the day. The grants are then shown press by press,
 * so the reveal does not decide what the player owns. Offers, fix flags and the lock persist in
 * the preferences.
 */
#include "idle/shop/daily_bundle.h"

#include <gtest/gtest.h>

#include "shop_fixture.h"

namespace zirra::idle {
namespace {

struct BundleTest : ShopFixture, ::testing::Test {
    DailyBundle bundle;
    void StartAt(LocalTime now) {
        // A fresh object with the old preferences stands for a restart. BundleStart gets the time,
        // which the second call does not, so whatever depends on the lock has to be settled there
        // first.
        bundle = DailyBundle{};
        BundleStart(bundle, prefs, now);
        BundleRollOrRestore(bundle, prefs, summons, random);
    }
};

TEST_F(BundleTest, APurchaseHandsOverTheShownOffersAndLocksUntilTheEndOfTheDay) {
    StartAt(March(17, 18));
    BundleFix(bundle, prefs);
    // A copy, because StartAt replaces the bundle later and the offers are compared again after
    // the restart.
    const auto shown = bundle.index;
    wallet.GemWalletValue = float(bundle.price());
    BundleButtonCheck(bundle, prefs, March(17, 18), wallet.GemWalletValue);
    ASSERT_TRUE(bundle.interactable);
    DailyBundlePurchase(bundle, prefs, March(17, 18), battle, shop, boosts, summons, nullptr);
    EXPECT_EQ(wallet.GemWalletValue, 0);
    // Rare hero, artifact, legendary chest: 1 + 1 + 11 items, all granted already.
    ASSERT_EQ(bundle.grants.size(), 13u);
    EXPECT_EQ(bundle.grants[0].hero, summons.SubHeroRareID[size_t(shown[0])]);
    EXPECT_EQ(bundle.grants[1].artifact, shown[1]);
    EXPECT_TRUE(battle.artifacts.ArtifactActiveCollection[size_t(shown[1])]);
    EXPECT_EQ(bundle.grants.back().slot, 3);
    float cards = 0;
    for (float c : battle.heroes.SubHeroItemCount) cards += c;
    // One card for the rare hero and eleven from the chest; the artifact adds none.
    EXPECT_EQ(cards, 12);
    // The rare hero shows with counter 1, the next press the artifact with 2, the next opens the chest showing its
    // second pull; nine more presses, the last making the eleventh pull unseen and closing.
    EXPECT_EQ(bundle.grants[bundle.shown].slot, 1);
    ASSERT_TRUE(HeroCollectAcquiredBundle(bundle));
    EXPECT_EQ(bundle.grants[bundle.shown].slot, 2);
    ASSERT_TRUE(HeroCollectAcquiredBundle(bundle));
    EXPECT_EQ(bundle.grants[bundle.shown].pull, 1);
    for (int press = 0; press < 8; ++press) EXPECT_TRUE(HeroCollectAcquiredBundle(bundle)) << press;
    EXPECT_EQ(bundle.grants[bundle.shown].pull, 9);
    EXPECT_FALSE(HeroCollectAcquiredBundle(bundle));

    // The same gems open the button at midnight further down, so it is the lock, not the price,
    // that keeps it off at 23:00.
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
    // 999 lies outside the rare hero list. Since the start also clears the fix flag, this saved
    // index is passed over and one inside the list is rolled.
    prefs.SetInt("SavedFirstBundle", 999);
    StartAt(March(17));
    EXPECT_FALSE(BundleLocked(prefs, March(17)));
    EXPECT_FALSE(bundle.fixed[0]);
    EXPECT_LT(size_t(bundle.index[0]), summons.SubHeroRareID.size());

    prefs.SetInt("FirstBundleFix", 1);
    // This time the fix flag survives the start, but -3 is no valid index: a new one is rolled and
    // written back, so the preferences and the shown offer agree.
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

TEST_F(BundleTest, TheArtifactSlotWinsEveryArtifactAndEvolvesOneAlreadyOwned) {
    // Artifact 3 is not sold in the shop: the bundle's artifact slot is where it is won.
    for (const char* key : {"FirstBundleFix", "SecondBundleFix", "ThirdBundleFix"}) prefs.SetInt(key, 1);
    prefs.SetInt("SavedSecondBundle", 3);
    StartAt(March(17));
    ASSERT_EQ(bundle.kind(1), BundleCollectionType::Artifact_Chest);
    ASSERT_EQ(bundle.index[1], 3);
    // Marked as owned before the purchase, so the win adds one to the evolve count.
    battle.artifacts.ArtifactActiveCollection[3] = true;
    const float copies = battle.artifacts.ArtifactEvolveCountCollection[3];
    DailyBundlePurchase(bundle, prefs, March(17), battle, shop, boosts, summons, nullptr);
    EXPECT_EQ(battle.artifacts.ArtifactEvolveCountCollection[3], copies + 1);
}

TEST(BundleCircle, ColouredByTheHerosRarityAndHiddenForArtifactsAndBoosts) {
    using K = BundleCollectionType;
    // The kind decides first: the artifact and boost rows carry the rarity Common, like the normal
    // chest, yet have no circle. For heroes and the other chests the rarity picks the colour, with
    // epic and legendary sharing violet.
    const Color violet{28 / 255.f, 0, 128 / 255.f, 1};
    struct Case {
        K kind;
        SubHeroType rarity;
        std::optional<Color> circle;
    } cases[] = {
        {K::Normal_Chest, SubHeroType::Common, Color{0, 1, 0, 1}},
        {K::Rare_Hero, SubHeroType::Rare, Color{0, 0, 1, 1}},
        {K::Epic_Hero, SubHeroType::Epic, violet},
        {K::Legendary_Chest, SubHeroType::Legendary, violet},
        {K::Artifact_Chest, SubHeroType::Common, std::nullopt},
        {K::Boost_Chest, SubHeroType::Common, std::nullopt},
    };
    for (const Case& c : cases) {
        DailyBundle::Grant g{1, c.kind};
        g.rarity = c.rarity;
        EXPECT_EQ(BundleCircleColor(g), c.circle) << int(c.kind) << " " << int(c.rarity);
    }
}

}  // namespace
}  // namespace zirra::idle
