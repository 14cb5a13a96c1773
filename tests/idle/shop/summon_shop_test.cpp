/*
 * Checks what the gem shops take and give: the price, cards and rarity odds of hero draws, and the
 * buttons, price and copies of artifacts. Purchases act directly on the fixture's wallet and
 * battle, so the tests read the effects there. Drawn cards belong to the player from the purchase
 * on; the collect button afterwards only steps through them.
 */
#include "idle/shop/summon_shop.h"

#include <gtest/gtest.h>

#include "idle/shop/achievements.h"
#include "shop_fixture.h"

namespace zirra::idle {
namespace {

struct SummonShopTest : ShopFixture, ::testing::Test {};

TEST_F(SummonShopTest, ATenDrawPaysOnceAndGrantsAllTenAtOnce) {
    Achievements a = NewAchievements();
    wallet.GemWalletValue = 1350;
    PurchaseHero(summons, battle, &a, Summon::TenDraw);
    EXPECT_EQ(wallet.GemWalletValue, 0);
    ASSERT_EQ(summons.draws.size(), 10u);
    float cards = 0;
    for (float c : battle.heroes.SubHeroItemCount) cards += c;
    float drawn = 0;
    for (const auto& d : summons.draws) {
        drawn += float(d.cards);
        EXPECT_TRUE(battle.heroes.SubHeroActive[size_t(d.hero)]);
        if (d.rarity == SubHeroType::Epic) {
            EXPECT_EQ(d.cards, 2);
        }
        if (d.rarity == SubHeroType::Common) {
            EXPECT_TRUE(d.cards >= 4 && d.cards <= 10);
        }
    }
    EXPECT_EQ(cards, drawn);  // granted before the pop-up shows them
    EXPECT_EQ(a.record.CurrentAchievementPointsValueCollection[size_t(AchievementSlot::CollectedHeroes)], 10);
    EXPECT_EQ(summons.remaining(), 10);
    // The result tells whether another card is left to show: nine presses say yes and the tenth
    // says no.
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(PurchaseHeroCollectButton(summons));
    EXPECT_EQ(summons.remaining(), 1);
    EXPECT_FALSE(PurchaseHeroCollectButton(summons));
}

// Over the 50 rolls from 0 to 49, one is legendary, four are epic (45 to 48), twenty are rare and
// twenty-five are common.
TEST(RarityOfRoll, TwoEightFortyFifty) {
    EXPECT_EQ(RarityOfRoll(49), SubHeroType::Legendary);
    EXPECT_EQ(RarityOfRoll(45), SubHeroType::Epic);
    EXPECT_EQ(RarityOfRoll(44), SubHeroType::Rare);
    EXPECT_EQ(RarityOfRoll(25), SubHeroType::Rare);
    EXPECT_EQ(RarityOfRoll(24), SubHeroType::Common);
}

TEST_F(SummonShopTest, AnArtifactButtonWantsItsOwnPriceAndOnlySoldOnesEnable) {
    ArtifactShop shop;
    shop.ArtifactCostValueCollection = {300, 10, 10, 10, 10, 10, 10, 10, 100};
    ArtifactShopFirstCheck(shop, 150);
    EXPECT_FALSE(shop.interactable[0]);
    EXPECT_TRUE(shop.interactable[8]);
    // These cost 10, well within the 150 gems, so they are disabled for a reason other than price.
    for (int i : {1, 3, 4, 6}) EXPECT_FALSE(shop.interactable[size_t(i)]) << i;
}

TEST_F(SummonShopTest, BuyingAnOwnedArtifactAddsACopy) {
    ArtifactShop shop;
    wallet.GemWalletValue = 1e5f;
    PurchaseArtifact(shop, battle, nullptr, 0);
    EXPECT_TRUE(battle.artifacts.ArtifactActiveCollection[0]);
    // Read after the first purchase, because the rule is about the repeat: it adds exactly one
    // copy and charges the full price again.
    const float copies = battle.artifacts.ArtifactEvolveCountCollection[0];
    PurchaseArtifact(shop, battle, nullptr, 0);
    EXPECT_EQ(battle.artifacts.ArtifactEvolveCountCollection[0], copies + 1);
    EXPECT_EQ(wallet.GemWalletValue, 1e5f - 2 * shop.ArtifactCostValueCollection[0]);
}

}  // namespace
}  // namespace zirra::idle
