#pragma once

// Prices of several hero levels at once. The price shown for a buy mode and the gold a press charges come from
// these two functions alone, so that what a button reads is what it takes.

namespace zirra::idle {

// Each hero level costs this much more than the one before, and its level damage grows by the same.
inline constexpr float kHeroLevelGrowth = 1.03f;
// The most levels one MAX press may count.
inline constexpr int kMaxLevelCount = 2'000'000'000;

// The price of `levels` levels from `first`, summed step by step in single precision as the purchase charges it:
// first + first × 1.03 + ... ; `first` itself when `levels` is 1 or less.
float BulkPrice(float first, int levels);

struct MaxPurchase {
    int levels = 0;   // consecutive levels the gold pays; 0 when not even one
    float price = 0;  // their summed price; the single-level price when `levels` is 0
};

// How many levels `gold` pays from `first`, each 1.03 times dearer. A price of 0 or less buys nothing, so that a
// count never runs away.
MaxPurchase MaxLevels(float first, float gold);

// Levels one press buys in buy mode `mode`: 1, 10, 100, or the MAX count against `gold`.
int LevelsForMode(int mode, float first, float gold);

}  // namespace zirra::idle
