#pragma once

// The idle game's two currencies and the damage per second shown beside them. A passive store: whoever changes
// an amount calls RefreshWallet, which clamps it and gives the label texts; the scene then re-checks the buy
// buttons that depend on the amounts.

#include <string>

namespace zirra::idle {

struct Wallet {
    float GoldWalletValue = 0;
    float GemWalletValue = 0;
    float DPSWalletValue = 0;  // MainHeroTotalDPS + SubHeroTotalDPS, capped
    float MainHeroTotalDPS = 0;
    float SubHeroTotalDPS = 0;
    // Gold earned in battle, toward the earned-gold achievement; not saved with the wallet.
    float AchievementGoldWalletValue = 0;
    // The share of gold a prestige keeps.
    float CoinPercentageReset = 0.1f;
};

// The first run's wallet before its file is first written.
inline constexpr float kFirstRunGold = 1000;

struct WalletLabels {
    std::string gold;
    std::string gems;
    std::string dps;
};

// Sums the damage and caps the three amounts at 1e15. Each label is empty when it keeps its present text.
WalletLabels RefreshWallet(Wallet& wallet);

// A prestige keeps CoinPercentageReset of the gold; the wallet refresh follows.
void ResetPrestigeGold(Wallet& wallet);

}  // namespace zirra::idle
