/*
 * Pins down how large amounts are shortened for display, and how the wallet refresh limits amounts
 * before it writes its labels. The refresh changes the wallet itself, so the tests read both the
 * returned labels and the corrected fields.
 */
#include "idle/economy/large_value.h"

#include <gtest/gtest.h>

#include "idle/economy/wallet.h"

namespace zirra::idle {
namespace {

TEST(LargeValue, EachAmountFallsInTheBandJustAboveThePrevious) {
    struct Case {
        float value;
        const char* text;
    };
    // The first band ends at 999, not at 1000, so 999.4 is already divided and reads 1.00K. The
    // upper ends are inclusive: 1e9 still counts in millions and 1e12 in billions.
    for (auto [value, text] :
         {Case{0, "0"}, Case{750, "750"}, Case{999, "999"}, Case{999.4f, "1.00K"}, Case{1000, "1.00K"},
          Case{12'345, "12.35K"}, Case{999'999.5f, "1.00M"}, Case{1'234'567, "1.23M"}, Case{1e9f, "1000.00M"},
          Case{2.5e9f, "2.50B"}, Case{1e12f, "1000.00B"}, Case{3e13f, "30.00T"}, Case{1e15f, "1000.00T"}})
        EXPECT_EQ(FormatLargeValue(value), text) << value;
    EXPECT_EQ(FormatLargeValue(2e15f), std::nullopt);
    EXPECT_EQ(FormatLargeValue(4e6f, " X2"), "4.00M X2");
    EXPECT_EQ(FormatLargeValue(12'345, {}, LargeValueForm::Whole), "12K");
    EXPECT_EQ(FormatInBand(1029.97f, 999), "1030") << "the band of the chooser, not of the shown number";
}

TEST(Wallet, TheRefreshCapsEveryAmountAndWritesTheLabels) {
    Wallet wallet;
    wallet.GoldWalletValue = 2e15f;
    wallet.GemWalletValue = 12.5f;
    wallet.MainHeroTotalDPS = 6e14f;
    // Each share is below the cap, but their sum of 1.2e15 is above it.
    wallet.SubHeroTotalDPS = 6e14f;
    WalletLabels labels = RefreshWallet(wallet);
    EXPECT_EQ(wallet.GoldWalletValue, kAmountCap);
    EXPECT_EQ(wallet.DPSWalletValue, kAmountCap);
    EXPECT_EQ(labels.gold, "1000.00T");
    EXPECT_EQ(labels.gems, "12.5");
    EXPECT_EQ(labels.dps, "1000.00T");

    wallet.GemWalletValue = 1500;
    EXPECT_EQ(RefreshWallet(wallet).gems, "1.50K");

    wallet.GoldWalletValue = 50'000;
    // The factor is the share that is kept: 50,000 * 0.1 = 5,000.
    wallet.CoinPercentageReset = 0.1f;
    ResetPrestigeGold(wallet);
    EXPECT_EQ(RefreshWallet(wallet).gold, "5.00K");

    // A damaged save's negative amounts read as none.
    wallet.GoldWalletValue = -1e9f;
    wallet.GemWalletValue = -3;
    RefreshWallet(wallet);
    EXPECT_EQ(wallet.GoldWalletValue, 0);
    EXPECT_EQ(wallet.GemWalletValue, 0);
}

}  // namespace
}  // namespace zirra::idle
