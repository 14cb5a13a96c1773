#include "idle/economy/wallet.h"

#include "idle/economy/large_value.h"

namespace zirra::idle {

WalletLabels RefreshWallet(Wallet& wallet) {
    wallet.DPSWalletValue = wallet.MainHeroTotalDPS + wallet.SubHeroTotalDPS;
    if (wallet.GoldWalletValue > kAmountCap) wallet.GoldWalletValue = kAmountCap;
    if (wallet.GemWalletValue > kAmountCap) wallet.GemWalletValue = kAmountCap;
    // No spending goes below nothing; a damaged save that says otherwise is read as an empty purse.
    if (wallet.GoldWalletValue < 0) wallet.GoldWalletValue = 0;
    if (wallet.GemWalletValue < 0) wallet.GemWalletValue = 0;
    if (wallet.DPSWalletValue > kAmountCap) wallet.DPSWalletValue = kAmountCap;

    WalletLabels labels;
    labels.gold = FormatLargeValue(wallet.GoldWalletValue).value_or("");
    // Few gems are counted exactly, fractions included.
    labels.gems = wallet.GemWalletValue <= 999 ? GeneralNumber(wallet.GemWalletValue)
                                               : FormatLargeValue(wallet.GemWalletValue).value_or("");
    labels.dps = FormatLargeValue(wallet.DPSWalletValue).value_or("");
    return labels;
}

void ResetPrestigeGold(Wallet& wallet) {
    wallet.GoldWalletValue = wallet.GoldWalletValue * wallet.CoinPercentageReset;
}

}  // namespace zirra::idle
