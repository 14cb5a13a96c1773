/*
 * Checks the village's economy during play: prices in each buying mode, discounts, cycles that pay
 * by hand or by themselves, stages, caps and the texts shown. PurchaseCollection works out the
 * prices for a mode and the gold at hand, and PurchaseButton then charges them, so the first must
 * run before the second. Many expectations compare floats exactly, because the shown price and the
 * charged one must agree to the last digit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "idle/economy/large_value.h"
#include "idle/economy/village.h"
#include "idle/economy/village_income.h"
#include "idle/economy/village_prices.h"
#include "idle/economy/village_stages.h"
#include "idle/economy/village_texts.h"

namespace zirra::idle {
namespace {

// Every building priced 1000, paying 100 a minute, with stages ending at levels 10, 25 and 50.
class VillageRules : public ::testing::Test {
protected:
    VillageRules()
        : village(NewVillage(std::vector<BuildingInfo>(kBuildingCount, {"b", "", "🏠", 1000, 100, 60, {10, 25, 50}}))) {}

    // Sets only the count and the level; price and income stay at the table's 1000 and 100. The
    // level is limited before the cast because a count such as 2e15 does not fit an int.
    void Own(int b, float count) {
        village.MarketPurchaseCountValueCollection[b] = count;
        village.VillageUpgradeLevel[b] = int(std::min(count, 2e9f));
    }
    int Buy(int b, int mode) {
        // The prices depend on the mode and the gold, so they are refreshed before each purchase.
        PurchaseCollection(village, mode, wallet.GoldWalletValue, bonuses);
        return PurchaseButton(village, b, wallet, bonuses);
    }
    // Single-precision powers, step by step as the game grows a price.
    static float Grown(float value, int levels) {
        // One rounded product per level; a power function could round differently and fail the
        // exact comparisons.
        for (int i = 0; i < levels; ++i) value *= kLevelGrowth;
        return value;
    }

    Village village;
    Wallet wallet;
    VillageBonuses bonuses;
};

TEST_F(VillageRules, EachModeChargesWhatItShowsAndGrowsThePrice) {
    float factor = 0;  // 1 + 1.03 + … + 1.03⁹, then the one product
    // The sum is about 11.464, so ten levels cost about 11,464, while the price itself grows to
    // only about 1344.
    for (int i = 0; i < 10; ++i) factor += Grown(1, i);
    const float ten = 1000 * factor;
    struct Case {
        int mode;
        int levels;
        float charged;
    };
    for (auto [mode, levels, charged] : {Case{kBuyOne, 1, 1000}, Case{kBuyTen, 10, ten}}) {
        Village start = village;
        wallet.GoldWalletValue = 1e6f;
        PurchaseCollection(village, mode, wallet.GoldWalletValue, bonuses);
        // Read before buying, since the purchase raises the price.
        EXPECT_EQ(ShownPrice(village, 0, bonuses), charged);
        EXPECT_EQ(Buy(0, mode), levels);
        EXPECT_FLOAT_EQ(wallet.GoldWalletValue, 1e6f - charged);
        EXPECT_EQ(village.MarketPurchaseCostCountValueCollection[0], Grown(1000, levels));
        EXPECT_EQ(village.MarketIncomeValueCollection[0], Grown(100, levels));
        EXPECT_EQ(village.VillageUpgradeLevel[0], levels);
        // Puts the village back, so that the second mode also starts from a price of 1000.
        village = start;
    }
}

// The bulk price is the discounted price times the summed growth, not the sum of grown prices: the two differ by
// a float step or more, and the shown price must be the written one.
TEST(VillageBulkPrice, IsThePriceTimesTheSummedGrowth) {
    Village village = NewVillage(std::vector<BuildingInfo>(kBuildingCount, {"b", "", "🏠", 50, 1, 60, {10}}));
    const VillageBonuses none;
    // The prices of fixed amounts do not depend on the gold, so none is needed here.
    PurchaseCollection(village, kBuyTen, 0, none);
    EXPECT_EQ(village.MarketPurchaseCostCountValueCollectionTemp[0], 573.193909f);
    PurchaseCollection(village, kBuyHundred, 0, none);
    EXPECT_EQ(village.MarketPurchaseCostCountValueCollectionTemp[0], 30364.3242f);
}

TEST_F(VillageRules, TheDiscountIsAppliedTwiceAndFoldedIntoTheBasePrice) {
    bonuses.DeflationTotalValue = 0.1f;
    wallet.GoldWalletValue = 810;
    PurchaseCollection(village, kBuyOne, wallet.GoldWalletValue, bonuses);
    // 1000 × 0.9 × 0.9 = 810.
    EXPECT_FLOAT_EQ(ShownPrice(village, 0, bonuses), 810);
    EXPECT_TRUE(CanPurchase(village, 0, wallet.GoldWalletValue, bonuses));
    EXPECT_EQ(PriceText(village, 0, bonuses), "810");
    PurchaseButton(village, 0, wallet, bonuses);
    EXPECT_NEAR(wallet.GoldWalletValue, 0, 1e-3);
    // The stored price takes the discount once and then one level's growth: 1000 × 0.9 × 1.03 =
    // 927.
    EXPECT_FLOAT_EQ(village.MarketPurchaseCostCountValueCollection[0], 927);
}

TEST_F(VillageRules, APriceOfNothingChargesOneGold) {
    // A reduction of 5000 takes the price of 1000 below zero, and the purchase then costs the
    // minimum of 1.
    bonuses.TotalReduceUpgradeCost = 5000;
    wallet.GoldWalletValue = 10;
    EXPECT_EQ(Buy(0, kBuyOne), 1);
    EXPECT_EQ(wallet.GoldWalletValue, 9);
}

TEST_F(VillageRules, MaxBuysWhatTheGoldPays) {
    // 1000 + 1030 + 1060.9 = 3090.9. The 10 left over is far from the fourth level's price of
    // about 1093. Max mode adds up the grown prices one by one, unlike the fixed bulk modes.
    float three = 1000 + Grown(1000, 1) + Grown(1000, 2);
    wallet.GoldWalletValue = three + 10;
    PurchaseCollection(village, kBuyMax, wallet.GoldWalletValue, bonuses);
    EXPECT_EQ(PriceCaption(village, 0), "Count : 3");
    EXPECT_EQ(ShownPrice(village, 0, bonuses), three);
    EXPECT_EQ(PurchaseButton(village, 0, wallet, bonuses), 3);
    EXPECT_FLOAT_EQ(wallet.GoldWalletValue, 10);
    EXPECT_EQ(village.MarketPurchaseCountValueCollection[0], 3);

    bonuses.DeflationTotalValue = 0.5f;
    PurchaseCollection(village, kBuyMax, 1000, bonuses);
    // Building 1 is still unbought, so its price has not grown. The stored group cost is before
    // the discount, and the shown price applies the half twice, leaving a quarter.
    float once = village.TempMaxMarketPurchaseCostGroupValue[1];
    EXPECT_FLOAT_EQ(ShownPrice(village, 1, bonuses), once * 0.5f * 0.5f);
}

TEST_F(VillageRules, MaxWithNothingAffordableIsDisabledAndChargesNothing) {
    // Too poor for one purchase, and a reduction that makes the price 0 or less: neither counts forever.
    for (float reduction : {0.f, 2000.f}) {
        // 500 gold is short of the price of 1000, and a reduction of 2000 takes that price below
        // zero. Unlike buying a single level, max mode has no minimum of 1 gold here: it counts
        // nothing.
        bonuses.TotalReduceUpgradeCost = reduction;
        wallet.GoldWalletValue = 500;
        PurchaseCollection(village, kBuyMax, wallet.GoldWalletValue, bonuses);
        EXPECT_EQ(village.FinalTempMaxPurchaseGroupValue[0], 0);
        EXPECT_FALSE(CanPurchase(village, 0, wallet.GoldWalletValue, bonuses));
        EXPECT_EQ(PurchaseButton(village, 0, wallet, bonuses), 0);
        EXPECT_EQ(wallet.GoldWalletValue, 500);
        EXPECT_EQ(village.MarketPurchaseCostCountValueCollection[0], 1000);
    }
}

TEST_F(VillageRules, ALevelStopsAtTwoBillion) {
    Own(0, 5);
    // Has to follow Own, which also writes the level. A hundred more would make 2,000,000,050, so
    // the limit cuts the gain to 50.
    village.VillageUpgradeLevel[0] = 1'999'999'950;
    wallet.GoldWalletValue = 1e15f;
    Buy(0, kBuyHundred);
    EXPECT_EQ(village.VillageUpgradeLevel[0], 2'000'000'000);
}

TEST_F(VillageRules, TheTenthPurchaseMakesABuildingPayByItself) {
    Own(0, 9);
    // One second past the 60 s cycle: with nine levels the income waits for the player and the
    // wallet stays at 0.
    MarketCheckUpdate(village, 61, wallet, bonuses);
    EXPECT_TRUE(village.collectShown[0]);
    EXPECT_EQ(CycleTimer(village, 0).text, "COLLECT");
    EXPECT_EQ(wallet.GoldWalletValue, 0);

    wallet.GoldWalletValue = 1000;
    Buy(0, kBuyOne);
    EXPECT_EQ(MarketCheckUpdate(village, 0.016f, wallet, bonuses), village.MarketIncomeValueCollection[0])
        << "the waiting cycle is paid on the next frame";
    EXPECT_FALSE(village.collectShown[0]);
    // Paying started a new cycle, so 30 s later half of it is left and nothing more is due.
    EXPECT_EQ(MarketCheckUpdate(village, 30, wallet, bonuses), 0);
    EXPECT_EQ(CycleTimer(village, 0).text, "30");
    EXPECT_FLOAT_EQ(CycleTimer(village, 0).fill, 0.5f);
}

TEST_F(VillageRules, DoubleIncomeDoublesTheEquipmentShareButNoBonus) {
    bonuses = {
        .TotalAdditionalGoldValue = 7, .GoldenSeedsTotalValue = 11, .ActivateDoubleVillageIncomeCondition = true};
    village.InventoryVillageIncomeIncrease = 0.5f;
    Own(0, 10);
    Own(1, 3);
    MarketCheckUpdate(village, 60, wallet, bonuses);
    // The equipment share of 0.5 makes 100 into 150, doubled to 300; the 7 and 11 are left out.
    // Building 1, with a count of 3, is not paid here.
    EXPECT_EQ(wallet.GoldWalletValue, 300);
    // Collecting by hand leaves out the equipment share: 100 doubled is 200, and without doubling
    // 100 + 7 + 11 = 118.
    EXPECT_EQ(ManualCollectCoin(village, 1, wallet, bonuses), 200);

    bonuses.ActivateDoubleVillageIncomeCondition = false;
    EXPECT_EQ(ManualCollectCoin(village, 1, wallet, bonuses), 118);
    // Undoubled, the automatic payment takes everything: 100 + 50 + 7 + 11 = 168.
    EXPECT_EQ(MarketCheckUpdate(village, 60, wallet, bonuses), 168);
}

TEST_F(VillageRules, ASaturatedBuildingStopsAtTheCap) {
    Own(0, 2e15f);
    // The update pulls the count down to the cap and also lifts the income from 100 to it, after
    // which no amount of gold buys more.
    MarketCheckUpdate(village, 1, wallet, bonuses);
    EXPECT_EQ(village.MarketPurchaseCountValueCollection[0], kAmountCap);
    EXPECT_EQ(village.MarketIncomeValueCollection[0], kAmountCap);
    EXPECT_FALSE(CanPurchase(village, 0, kAmountCap, bonuses));
    EXPECT_EQ(PriceText(village, 0, bonuses), "MAX!!!");
    EXPECT_EQ(CycleTimer(village, 0).text, "MAX!!!");
}

TEST_F(VillageRules, StagesClimbOnePerPassAndStopAtTheLast) {
    // Level 30 is past the stage ends 10 and 25 but not 50, so the building stands at stage 2 and
    // 50 is its next milestone.
    Own(5, 30);
    ManualMarketValueCheckUpdate(village);
    EXPECT_EQ(village.UpgradeCurrentLevel[5], 2);
    EXPECT_EQ(village.mapSprite[5], 2);
    EXPECT_EQ(village.shopIcon[5], 7);
    EXPECT_EQ(village.MarketNextMileStoneStatus[5], 50);

    // Past 50 there is no further stage: the index stays at 2, the last of the three, and only the
    // shop icon changes.
    Own(5, 60);
    ManualMarketValueCheckUpdate(village);
    EXPECT_EQ(village.UpgradeCurrentLevel[5], 2);
    EXPECT_EQ(village.mapSprite[5], 2);
    EXPECT_EQ(village.shopIcon[5], 2);
    EXPECT_TRUE(village.pathShown[kBuildingPath[5]]);
    // Building 28 was never bought, so its path stays hidden.
    EXPECT_FALSE(village.pathShown[kBuildingPath[28]]);
}

TEST_F(VillageRules, TotalsAndTexts) {
    // The text previews the next level's income, 100 × 1.03. The doubling flag only adds X2 and
    // leaves the number alone.
    EXPECT_EQ(IncomeText(village, 0, false), " LV1: 103");
    EXPECT_EQ(IncomeText(village, 0, true), " LV1: 103 X2");
    Own(0, 1500);
    village.MarketIncomeValueCollection[0] = 2e15f;
    EXPECT_EQ(IncomeText(village, 0, true), ": 1000.00T X2");
    // Building the text also writes the capped income back into the village.
    EXPECT_EQ(village.MarketIncomeValueCollection[0], kAmountCap);
    EXPECT_EQ(LevelText(village, 0), "LV1.50K");
    Own(1, 12);
    ManualMarketValueCheckUpdate(village);
    EXPECT_EQ(village.TotalIncomeValue, kAmountCap);
    // This preview makes 102 out of an income of 100, where IncomeText above makes 103, so neither
    // can stand in for the other.
    EXPECT_FLOAT_EQ(village.MarketNextIncomeStatus[1], 102);

    village.MarketPurchaseCostCountValueCollection[1] = 1.5e6f;
    bonuses.DeflationTotalValue = 0.5f;
    MarketStatus status = MarketStatusDisplayText(village, 1, "Market");
    EXPECT_EQ(status.name, "Market LV12");
    // The status shows the stored price without the discount, unlike PriceText.
    EXPECT_EQ(status.cost, "COST: 1.50M");
    EXPECT_EQ(status.nextIncome, "102");
    EXPECT_EQ(MarketStatusDisplayText(village, 2, "Harbor").name, "Harbor LV0");
}

}  // namespace
}  // namespace zirra::idle
